// Asks the X display, through the program's display layer, for a size; prints the modes it
// enumerated and the size of the screen afterwards. Used by the X server test.
#include <cstdio>
#include <cstdlib>

#include "DisplaySettings.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: display_probe WIDTH HEIGHT\n");
        return 2;
    }
    const auto display = platform::OpenSystemDisplay();
    platform::DisplayModeRecord record{};
    std::uint32_t n = 0;
    while (display->EnumDisplaySettings(n, record)) {
        std::printf("mode %u %ux%u\n", n, record.dmPelsWidth, record.dmPelsHeight);
        ++n;
    }
    record.dmFields = platform::DM_PELSWIDTH | platform::DM_PELSHEIGHT;
    record.dmPelsWidth = static_cast<std::uint32_t>(std::atoi(argv[1]));
    record.dmPelsHeight = static_cast<std::uint32_t>(std::atoi(argv[2]));
    const long status = display->ChangeDisplaySettings(record, 0);
    const platform::ScreenMetrics screen = display->Screen();
    std::printf("status %ld screen %.0fx%.0f\n", status, screen.widthTwips / screen.twipsPerPixelX,
                screen.heightTwips / screen.twipsPerPixelY);
    return status == 0 ? 0 : 1;
}
