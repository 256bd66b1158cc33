// Display modes over the X Resize and Rotate extension. The modes are the screen sizes the
// server offers; changing the mode asks the server for one of them. Where there is no X
// display (or no RandR), the display has the single mode it has and nothing changes.
#include "DisplaySettings.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdlib>

namespace platform {

namespace {

constexpr float kTwipsPerPixel = 15.0f;

class XRandrDisplay final : public DisplaySettings {
public:
    explicit XRandrDisplay(Display* display) : display_(display) {}
    ~XRandrDisplay() override { XCloseDisplay(display_); }
    XRandrDisplay(const XRandrDisplay&) = delete;
    XRandrDisplay& operator=(const XRandrDisplay&) = delete;

    bool EnumDisplaySettings(std::uint32_t modeNumber, DisplayModeRecord& record) override {
        int count = 0;
        const XRRScreenSize* sizes = XRRSizes(display_, DefaultScreen(display_), &count);
        if (sizes == nullptr || modeNumber >= static_cast<std::uint32_t>(count)) return false;
        record.dmSize = sizeof(DisplayModeRecord);
        record.dmBitsPerPel = static_cast<std::uint32_t>(DefaultDepth(display_, DefaultScreen(display_)));
        record.dmPelsWidth = static_cast<std::uint32_t>(sizes[modeNumber].width);
        record.dmPelsHeight = static_cast<std::uint32_t>(sizes[modeNumber].height);
        record.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
        return true;
    }

    long ChangeDisplaySettings(const DisplayModeRecord& record, std::uint32_t /*flags*/) override {
        if ((record.dmFields & (DM_PELSWIDTH | DM_PELSHEIGHT)) != (DM_PELSWIDTH | DM_PELSHEIGHT)) return -1;
        const Window root = RootWindow(display_, DefaultScreen(display_));
        XRRScreenConfiguration* config = XRRGetScreenInfo(display_, root);
        if (config == nullptr) return -1;
        int count = 0;
        const XRRScreenSize* sizes = XRRConfigSizes(config, &count);
        long status = -1;
        for (int i = 0; i < count; ++i) {
            if (static_cast<std::uint32_t>(sizes[i].width) != record.dmPelsWidth ||
                static_cast<std::uint32_t>(sizes[i].height) != record.dmPelsHeight)
                continue;
            Rotation rotation = 0;
            XRRConfigCurrentConfiguration(config, &rotation);
            status = XRRSetScreenConfig(display_, config, root, i, rotation, CurrentTime) == Success ? 0 : -1;
            break;
        }
        XRRFreeScreenConfigInfo(config);
        XSync(display_, False);
        return status;
    }

    ScreenMetrics Screen() override {
        // The root window's size follows the mode in force, whatever set it.
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, RootWindow(display_, DefaultScreen(display_)), &attributes);
        return {attributes.width * kTwipsPerPixel, attributes.height * kTwipsPerPixel, kTwipsPerPixel,
                kTwipsPerPixel};
    }

private:
    Display* display_;
};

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
    long ChangeDisplaySettings(const DisplayModeRecord&, std::uint32_t) override { return 0; }
    ScreenMetrics Screen() override { return {800 * kTwipsPerPixel, 600 * kTwipsPerPixel, kTwipsPerPixel, kTwipsPerPixel}; }
};

}  // namespace

std::unique_ptr<DisplaySettings> OpenSystemDisplay() {
    const char* name = std::getenv("DISPLAY");
    if (name != nullptr && *name != '\0') {
        if (Display* display = XOpenDisplay(name)) {
            int eventBase = 0, errorBase = 0;
            if (XRRQueryExtension(display, &eventBase, &errorBase)) return std::make_unique<XRandrDisplay>(display);
            XCloseDisplay(display);
        }
    }
    return std::make_unique<FixedDisplay>();
}

}  // namespace platform
