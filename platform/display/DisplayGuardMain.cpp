// mirovaline-display-guard: started by the program as it switches the display, with the
// display's previous state as words on its command line and the program's socket as its input
// (see DisplayGuard.h). Sets the display back when the program ends without having done so.
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "DisplayGuard.h"
#include "RandrDisplays.h"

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
    // The connection is made now and kept: the display set back at the end is the one of the
    // server the program switched, never another server that has since taken the same name.
    // Should that server go away, the first request at the end ends the guard. (Made before the
    // guard leaves the program's folder, where a relative XAUTHORITY is found.)
    platform::x11::DisplayPtr display(XOpenDisplay(saved->server.c_str()));
    if (!display) {
        std::fprintf(stderr, "%s: cannot reach the X display %s; the screen is not guarded\n", argv[0],
                     saved->server.c_str());
        return 1;
    }
    platform::IgnoreTheTerminal();
    // Nothing to set back: the guard ends at once, without the round trip that closing the
    // connection makes, which a server held by another client would not answer.
    if (platform::ProgramSetTheDisplayBack(STDIN_FILENO)) _exit(0);

    // SIGALRM keeps its default action here: it ends the guard.
    alarm(kSecondsToSetBack);
    if (platform::SetDisplayBack(display, *saved) == platform::DISP_CHANGE_SUCCESSFUL) return 0;
    std::fprintf(stderr, "%s: the screen on %s could not be set back\n", argv[0], saved->server.c_str());
    return 1;
}
