// Display modes through the size list of RandR before 1.2: the modes are the screen sizes the
// server offers, and a change asks for one of them for the whole screen. The size and turn in
// force before the first change are set back at the end, by the program or by its guard.
#include <optional>
#include <utility>

#include "DisplayGuard.h"
#include "RandrDisplays.h"

namespace platform {

namespace {

constexpr float kTwipsPerPixel = 15.0f;

struct FreeScreenConfiguration {
    void operator()(XRRScreenConfiguration* config) const { XRRFreeScreenConfigInfo(config); }
};

class SizeListDisplay final : public DisplaySettings {
public:
    SizeListDisplay(x11::DisplayPtr display, std::string guardProgram)
        : display_(std::move(display)), guard_(std::move(guardProgram)) {}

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
        const randr::Size wanted{static_cast<int>(record.dmPelsWidth), static_cast<int>(record.dmPelsHeight)};
        Display* display = display_.get();
        const Window root = RootWindow(display, DefaultScreen(display));
        const std::unique_ptr<XRRScreenConfiguration, FreeScreenConfiguration> config(XRRGetScreenInfo(display, root));
        if (!config) return DISP_CHANGE_FAILED;
        int count = 0;
        const XRRScreenSize* sizes = XRRConfigSizes(config.get(), &count);
        Rotation rotation = 0;
        const SizeID current = XRRConfigCurrentConfiguration(config.get(), &rotation);
        const auto sizeOf = [&](int i) { return randr::Size{sizes[i].width, sizes[i].height}; };

        const bool settingBack = original_ && wanted == original_->size;
        if (settingBack) {
            rotation = static_cast<Rotation>(original_->rotation);
        } else {
            if (current < count && wanted == sizeOf(current)) return DISP_CHANGE_SUCCESSFUL;
            if (!original_ && current < count) original_ = SavedScreenSize{sizeOf(current), rotation};
            if (original_) guard_.Arm({DisplayString(display), *original_});
        }
        long status = DISP_CHANGE_BADMODE;
        for (int i = 0; i < count; ++i) {
            if (!(sizeOf(i) == wanted)) continue;
            x11::ErrorTrap trap(display);
            const Status set = XRRSetScreenConfig(display, config.get(), root, i, rotation, CurrentTime);
            status = set == RRSetConfigSuccess && !trap.Failed() ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_FAILED;
            break;
        }
        if (settingBack && status == DISP_CHANGE_SUCCESSFUL) guard_.Disarm();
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

    // Takes `saved` as the state from before the first change, as if this display had made it.
    void Remember(const SavedScreenSize& saved) { original_ = saved; }

private:
    x11::DisplayPtr display_;
    std::optional<SavedScreenSize> original_;
    DisplayGuard guard_;
};

bool HasSizeList(Display* display) {
    int eventBase = 0, errorBase = 0;
    return XRRQueryExtension(display, &eventBase, &errorBase);
}

}  // namespace

std::unique_ptr<DisplaySettings> OpenSizeListDisplay(x11::DisplayPtr& display, const std::string& guardProgram) {
    if (!HasSizeList(display.get())) return nullptr;
    return std::make_unique<SizeListDisplay>(std::move(display), guardProgram);
}

long SetScreenSizeBack(x11::DisplayPtr& display, const SavedScreenSize& saved) {
    if (!HasSizeList(display.get())) return DISP_CHANGE_FAILED;
    SizeListDisplay screen(std::move(display), {});
    screen.Remember(saved);
    return screen.ChangeDisplaySettings(AskingFor(saved.size), 0);
}

}  // namespace platform
