// Drives the program's display layer on the X display: prints the modes it enumerates and the
// size it measures, asks for WIDTH x HEIGHT, then, once a line arrives on its input, asks for
// the size it measured first, as the program does at its end. Used by the X server tests.
#include <cstdio>
#include <cstdlib>

#include "DisplaySettings.h"

namespace {

void Print(const char* what, long status, platform::DisplaySettings& display) {
    const platform::ScreenMetrics screen = display.Screen();
    std::printf("%s status %ld screen %.0fx%.0f\n", what, status, screen.widthTwips / screen.twipsPerPixelX,
                screen.heightTwips / screen.twipsPerPixelY);
    std::fflush(stdout);
}

long Ask(platform::DisplaySettings& display, std::uint32_t width, std::uint32_t height) {
    platform::DisplayModeRecord record{};
    for (std::uint32_t n = 0; display.EnumDisplaySettings(n, record); ++n) {
    }
    record.dmFields = platform::DM_PELSWIDTH | platform::DM_PELSHEIGHT;
    record.dmPelsWidth = width;
    record.dmPelsHeight = height;
    return display.ChangeDisplaySettings(record, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: display_probe WIDTH HEIGHT\n");
        return 2;
    }
    const auto display = platform::OpenSystemDisplay();
    platform::DisplayModeRecord record{};
    for (std::uint32_t n = 0; display->EnumDisplaySettings(n, record); ++n)
        std::printf("mode %u %ux%u\n", n, record.dmPelsWidth, record.dmPelsHeight);
    const platform::ScreenMetrics measured = display->Screen();
    const auto width = static_cast<std::uint32_t>(measured.widthTwips / measured.twipsPerPixelX);
    const auto height = static_cast<std::uint32_t>(measured.heightTwips / measured.twipsPerPixelY);
    Print("measured", 0, *display);

    const long switched = Ask(*display, static_cast<std::uint32_t>(std::atoi(argv[1])),
                              static_cast<std::uint32_t>(std::atoi(argv[2])));
    Print("switched", switched, *display);
    int c = 0;
    while ((c = std::getchar()) != EOF && c != '\n') {
    }
    const long restored = Ask(*display, width, height);
    Print("restored", restored, *display);
    return switched == 0 && restored == 0 ? 0 : 1;
}
