// mirovaline-display-guard: started by the program as it switches the display, with the
// display's previous state as words on its command line and the program's socket as its input
// (see DisplayGuard.h). Sets the display back when the program ends without having done so.
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "DisplayGuard.h"
#include "DisplaySettings.h"

namespace {

// Past this, a server that does not answer (stopped, or held by another client) is given up
// on: the guard must not outlive the program for long.
constexpr unsigned kSecondsToSetBack = 30;

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const std::optional<platform::SavedDisplay> saved = platform::FromWords(words);
    if (!saved) {
        std::fprintf(stderr, "%s: usage: %s display=NAME (output=... | size=...) ...\n", argv[0], argv[0]);
        return 2;
    }
    platform::IgnoreTheTerminal();
    if (platform::ProgramSetTheDisplayBack(STDIN_FILENO)) return 0;

    // SIGALRM keeps its default action here: it ends the guard.
    alarm(kSecondsToSetBack);
    if (platform::SetDisplayBack(*saved) == platform::DISP_CHANGE_SUCCESSFUL) return 0;
    std::fprintf(stderr, "%s: the screen on %s could not be set back\n", argv[0], saved->server.c_str());
    return 1;
}
