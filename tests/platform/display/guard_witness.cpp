// Stands in for the display's guard where there is no X server: started by the program's side
// of the guard like the real one, it reads its input the same way, then writes what the guard
// would do, "leave" or "set back", to the file named by $GUARD_WITNESS_VERDICT.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "DisplayGuard.h"

int main() {
    platform::IgnoreTheTerminal();
    const bool programSetItBack = platform::ProgramSetTheDisplayBack(STDIN_FILENO);
    const char* path = std::getenv("GUARD_WITNESS_VERDICT");
    std::FILE* verdict = path != nullptr ? std::fopen(path, "w") : nullptr;
    if (verdict == nullptr) return 2;
    std::fputs(programSetItBack ? "leave" : "set back", verdict);
    return std::fclose(verdict) == 0 ? 0 : 2;
}
