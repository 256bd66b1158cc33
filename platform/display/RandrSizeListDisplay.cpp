// Display modes through the size list of RandR before 1.2: the modes are the screen sizes the
// server offers, and a change asks for one of them for the whole screen.
#include <utility>

#include "RandrDisplays.h"

namespace platform {

namespace {

constexpr float kTwipsPerPixel = 15.0f;

class SizeListDisplay final : public DisplaySettings {
public:
    explicit SizeListDisplay(x11::DisplayPtr display) : display_(std::move(display)) {}

    bool EnumDisplaySettings(std::uint32_t modeNumber, DisplayModeRecord& record) override {
        Display* display = display_.get();
        int count = 0;
        const XRRScreenSize* sizes = XRRSizes(display, DefaultScreen(display), &count);
        if (sizes == nullptr || modeNumber >= static_cast<std::uint32_t>(count)) return false;
        record.dmSize = sizeof(DisplayModeRecord);
        record.dmBitsPerPel = static_cast<std::uint32_t>(DefaultDepth(display, DefaultScreen(display)));
        record.dmPelsWidth = static_cast<std::uint32_t>(sizes[modeNumber].width);
        record.dmPelsHeight = static_cast<std::uint32_t>(sizes[modeNumber].height);
        record.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
        return true;
    }

    long ChangeDisplaySettings(const DisplayModeRecord& record, std::uint32_t /*flags*/) override {
        if ((record.dmFields & (DM_PELSWIDTH | DM_PELSHEIGHT)) != (DM_PELSWIDTH | DM_PELSHEIGHT))
            return DISP_CHANGE_BADMODE;
        Display* display = display_.get();
        const Window root = RootWindow(display, DefaultScreen(display));
        XRRScreenConfiguration* config = XRRGetScreenInfo(display, root);
        if (config == nullptr) return DISP_CHANGE_FAILED;
        int count = 0;
        const XRRScreenSize* sizes = XRRConfigSizes(config, &count);
        long status = DISP_CHANGE_BADMODE;
        for (int i = 0; i < count; ++i) {
            if (static_cast<std::uint32_t>(sizes[i].width) != record.dmPelsWidth ||
                static_cast<std::uint32_t>(sizes[i].height) != record.dmPelsHeight)
                continue;
            Rotation rotation = 0;
            XRRConfigCurrentConfiguration(config, &rotation);
            x11::ErrorTrap trap(display);
            const Status set = XRRSetScreenConfig(display, config, root, i, rotation, CurrentTime);
            status = set == RRSetConfigSuccess && !trap.Failed() ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_FAILED;
            break;
        }
        XRRFreeScreenConfigInfo(config);
        return status;
    }

    ScreenMetrics Screen() override {
        // The root window's size follows the size in force, whatever set it.
        XWindowAttributes attributes{};
        Display* display = display_.get();
        XGetWindowAttributes(display, RootWindow(display, DefaultScreen(display)), &attributes);
        return {attributes.width * kTwipsPerPixel, attributes.height * kTwipsPerPixel, kTwipsPerPixel,
                kTwipsPerPixel};
    }

private:
    x11::DisplayPtr display_;
};

}  // namespace

std::unique_ptr<DisplaySettings> OpenSizeListDisplay(x11::DisplayPtr& display) {
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(display.get(), &eventBase, &errorBase)) return nullptr;
    return std::make_unique<SizeListDisplay>(std::move(display));
}

}  // namespace platform
