// The display of this session: RandR on the X display named by $DISPLAY, by output where the
// server has RandR 1.2, by the old size list where it has only that; where there is no X
// display at all, a display of one fixed mode that changes nothing.
#include <cstdlib>

#include "RandrDisplays.h"

namespace platform {

namespace {

constexpr float kTwipsPerPixel = 15.0f;

// No X display: the screen keeps its size; 800 x 600 is assumed so that nothing is asked for.
class FixedDisplay final : public DisplaySettings {
public:
    bool EnumDisplaySettings(std::uint32_t modeNumber, DisplayModeRecord& record) override {
        if (modeNumber > 0) return false;
        record.dmSize = sizeof(DisplayModeRecord);
        record.dmPelsWidth = 800;
        record.dmPelsHeight = 600;
        return true;
    }
    long ChangeDisplaySettings(const DisplayModeRecord&, std::uint32_t) override { return DISP_CHANGE_SUCCESSFUL; }
    ScreenMetrics Screen() override { return {800 * kTwipsPerPixel, 600 * kTwipsPerPixel, kTwipsPerPixel, kTwipsPerPixel}; }
};

}  // namespace

std::unique_ptr<DisplaySettings> OpenSystemDisplay(const std::string& guardProgram) {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return std::make_unique<FixedDisplay>();
    x11::DisplayPtr display(XOpenDisplay(name));
    if (!display) return std::make_unique<FixedDisplay>();
    if (auto byOutput = OpenOutputDisplay(display, guardProgram)) return byOutput;
    if (auto bySizes = OpenSizeListDisplay(display, guardProgram)) return bySizes;
    return std::make_unique<FixedDisplay>();
}

long SetDisplayBack(x11::DisplayPtr& display, const SavedDisplay& saved) {
    if (const auto* output = std::get_if<SavedOutput>(&saved.state)) return SetOutputBack(display, *output);
    return SetScreenSizeBack(display, std::get<SavedScreenSize>(saved.state));
}

}  // namespace platform
