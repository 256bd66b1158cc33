#pragma once
// A guard for the switched display: a small process that outlives the program and sets the
// display back when the program ends without having done it itself (a crash, a signal that
// nothing catches, kill -9). No signal handler can do that work: it would have to call into
// X from an interrupted program, and kill -9 runs no handler at all.
//
// The program and its guard share a socket pair. The guard holds the display's previous state
// from its command line, and a connection of its own to the X server, and waits on its end; the
// program's end closes when the program goes, however it goes. If the last thing the program
// said was that it set the display back, the guard leaves the display alone; otherwise it sets
// it back.

#include <sys/types.h>

#include <string>
#include <utility>

#include "SavedDisplay.h"

namespace platform {

// The guard's program, found in the program's own folder.
inline constexpr char kDisplayGuardProgram[] = "mirovaline-display-guard";

// The program's side.
class DisplayGuard {
public:
    // `program`: the guard's program; empty for a display that is never guarded.
    explicit DisplayGuard(std::string program) : program_(std::move(program)) {}
    // A guard still running is left to its work: with no notice, it sets the display back.
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // Before the display is switched: starts the guard holding `saved`, unless one runs. When
    // the guard cannot be started the program runs on unguarded, and says so on stderr.
    void Arm(const SavedDisplay& saved);
    // Once the display is set back: the guard is told, ends without touching it, and is reaped.
    // Not while this process holds the X server: the guard may still be connecting to it.
    void Disarm();
    // The running guard's process, or 0.
    pid_t Process() const { return process_; }

private:
    std::string program_;
    pid_t process_ = 0;
    int end_ = -1;  // the program's end of the socket pair
};

// The guard's side: reads the program's end of the socket pair on `socket` until the program
// closes it (or an error ends the reading), and answers whether the program said last that it
// had set the display back.
bool ProgramSetTheDisplayBack(int socket);

// The guard's own setting, in the session the program started it in: its folder the root, so
// that it holds no mount of the program's, and the signals of the terminal and of a broken
// output ignored, so that it stops only when the program is gone.
void IgnoreTheTerminal();

}  // namespace platform
