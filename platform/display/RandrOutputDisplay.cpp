// Display modes of one output over RandR 1.2 and later. The display the program runs on is
// the primary output: it is measured by its CRTC, switched by giving that CRTC another mode
// of the output, and set back to the mode, position and rotation it had, with the
// framebuffer size the screen had. Every other output stays as it is, and no mode is made up:
// only the modes the output offers are used. A guard holds that state from the switch on, and
// sets it back if the program ends without doing it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "DisplayGuard.h"
#include "OutputPlan.h"
#include "RandrDisplays.h"

namespace platform {

namespace {

using randr::Area;
using randr::Size;

constexpr float kTwipsPerPixel = 15.0f;

bool QuarterTurned(Rotation rotation) { return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0; }

const XRRModeInfo* FindMode(const XRRScreenResources& resources, RRMode id) {
    for (int i = 0; i < resources.nmode; ++i)
        if (resources.modes[i].id == id) return &resources.modes[i];
    return nullptr;
}

// A mode's size as the screen shows it under the CRTC's rotation.
Size ShownSize(const XRRModeInfo& mode, Rotation rotation) {
    Size size{static_cast<int>(mode.width), static_cast<int>(mode.height)};
    if (QuarterTurned(rotation)) std::swap(size.width, size.height);
    return size;
}

double Refresh(const XRRModeInfo& mode) {
    return randr::RefreshRate(mode.dotClock, mode.hTotal, mode.vTotal, (mode.modeFlags & RR_Interlace) != 0,
                              (mode.modeFlags & RR_DoubleScan) != 0);
}

// The part of a CRTC's state that a change sets and a restore sets back.
struct CrtcSetting {
    RRCrtc crtc = None;
    RRMode mode = None;
    int x = 0;
    int y = 0;
    Rotation rotation = RR_Rotate_0;
    std::vector<RROutput> outputs;
    bool operator==(const CrtcSetting&) const = default;
};

class OutputDisplay final : public DisplaySettings {
public:
    OutputDisplay(x11::DisplayPtr display, RROutput output, std::string guardProgram)
        : display_(std::move(display)), root_(DefaultRootWindow(display_.get())), output_(output),
          guard_(std::move(guardProgram)) {
        Display* d = display_.get();
        const int screen = DefaultScreen(d);
        connectionPixels_ = {DisplayWidth(d, screen), DisplayHeight(d, screen)};
        connectionMillimetres_ = {DisplayWidthMM(d, screen), DisplayHeightMM(d, screen)};
    }

    bool EnumDisplaySettings(std::uint32_t modeNumber, DisplayModeRecord& record) override {
        const std::optional<Present> present = Read();
        if (!present || modeNumber >= static_cast<std::uint32_t>(present->output->nmode)) return false;
        const XRRModeInfo* mode = FindMode(*present->resources, present->output->modes[modeNumber]);
        if (mode == nullptr) return false;
        const Size shown = ShownSize(*mode, present->crtc->rotation);
        record.dmSize = sizeof(DisplayModeRecord);
        record.dmBitsPerPel = static_cast<std::uint32_t>(DefaultDepth(display_.get(), DefaultScreen(display_.get())));
        record.dmPelsWidth = static_cast<std::uint32_t>(shown.width);
        record.dmPelsHeight = static_cast<std::uint32_t>(shown.height);
        record.dmDisplayFrequency = static_cast<std::uint32_t>(std::lround(Refresh(*mode)));
        record.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
        return true;
    }

    long ChangeDisplaySettings(const DisplayModeRecord& record, std::uint32_t /*flags*/) override {
        if ((record.dmFields & (DM_PELSWIDTH | DM_PELSHEIGHT)) != (DM_PELSWIDTH | DM_PELSHEIGHT))
            return DISP_CHANGE_BADMODE;
        const Size wanted{static_cast<int>(record.dmPelsWidth), static_cast<int>(record.dmPelsHeight)};
        const bool settingBack = original_ && wanted == original_->shown;
        const long status = ChangeHeld(wanted, settingBack);
        // Only with the server free again: the guard may still be making its connection, which
        // a held server does not answer, and the program waits for the guard's end.
        if (settingBack && status == DISP_CHANGE_SUCCESSFUL) guard_.Disarm();
        return status;
    }

    // Takes `saved` as the state from before the first change, as if this display had made it.
    void Remember(const SavedOutput& saved) { original_ = saved; }

    ScreenMetrics Screen() override {
        Size size = Framebuffer();
        if (const std::optional<Present> present = Read())
            size = {static_cast<int>(present->crtc->width), static_cast<int>(present->crtc->height)};
        return {size.width * kTwipsPerPixel, size.height * kTwipsPerPixel, kTwipsPerPixel, kTwipsPerPixel};
    }

private:
    // The change itself, with the server held so that nobody changes the screen between the
    // moment it is read and the moment it is set.
    long ChangeHeld(Size wanted, bool settingBack) {
        Display* d = display_.get();
        x11::ErrorTrap trap(d);
        const x11::ServerGrab grab(d);
        const std::optional<Present> present = Read();
        if (!present) return DISP_CHANGE_FAILED;
        const XRRCrtcInfo& crtc = *present->crtc;
        const CrtcSetting now{present->output->crtc, crtc.mode, crtc.x, crtc.y, crtc.rotation,
                              std::vector<RROutput>(crtc.outputs, crtc.outputs + crtc.noutput)};
        const Size shownNow{static_cast<int>(crtc.width), static_cast<int>(crtc.height)};
        const Size framebufferNow = Framebuffer();

        CrtcSetting target = now;
        Size shownTarget = wanted;
        Size floor;
        if (settingBack) {
            // Setting back: the mode, place and turn the CRTC had, and the framebuffer size.
            target.mode = static_cast<RRMode>(original_->mode);
            target.x = original_->x;
            target.y = original_->y;
            target.rotation = static_cast<Rotation>(original_->rotation);
            floor = original_->framebuffer;
        } else {
            if (wanted == shownNow) return DISP_CHANGE_SUCCESSFUL;
            const std::optional<RRMode> mode = ChooseMode(*present, wanted);
            if (!mode) return DISP_CHANGE_BADMODE;
            target.mode = *mode;
            floor = SizeRange().first;
            if (!original_)
                original_ = SavedOutput{output_, crtc.mode, crtc.x, crtc.y, crtc.rotation, shownNow, framebufferNow,
                                        Millimetres(framebufferNow)};
            guard_.Arm({DisplayString(d), *original_});
        }
        return Apply(*present, now, target, shownTarget, floor, framebufferNow, trap);
    }

    // The screen as it is now, seen from the output.
    struct Present {
        x11::ResourcesPtr resources;
        x11::OutputInfoPtr output;
        x11::CrtcInfoPtr crtc;
    };

    std::optional<Present> Read() const {
        Display* d = display_.get();
        Present present{x11::ResourcesPtr(XRRGetScreenResourcesCurrent(d, root_)), {}, {}};
        if (!present.resources) return std::nullopt;
        present.output.reset(XRRGetOutputInfo(d, present.resources.get(), output_));
        if (!present.output || present.output->crtc == None) return std::nullopt;
        present.crtc.reset(XRRGetCrtcInfo(d, present.resources.get(), present.output->crtc));
        if (!present.crtc || present.crtc->mode == None) return std::nullopt;
        return present;
    }

    std::optional<RRMode> ChooseMode(const Present& present, Size wanted) const {
        std::vector<randr::OfferedMode> offered;
        for (int i = 0; i < present.output->nmode; ++i)
            if (const XRRModeInfo* mode = FindMode(*present.resources, present.output->modes[i]))
                offered.push_back({mode->id, ShownSize(*mode, present.crtc->rotation), Refresh(*mode)});
        const XRRModeInfo* current = FindMode(*present.resources, present.crtc->mode);
        const std::optional<std::uint64_t> chosen =
            randr::ChooseMode(offered, wanted, current != nullptr ? Refresh(*current) : 0.0);
        if (!chosen) return std::nullopt;
        return static_cast<RRMode>(*chosen);
    }

    Size Framebuffer() const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_.get(), root_, &attributes);
        return {attributes.width, attributes.height};
    }

    // The smallest and the largest framebuffer the server allows.
    std::pair<Size, Size> SizeRange() const {
        int minWidth = 1, minHeight = 1, maxWidth = 0, maxHeight = 0;
        XRRGetScreenSizeRange(display_.get(), root_, &minWidth, &minHeight, &maxWidth, &maxHeight);
        return {{minWidth, minHeight}, {maxWidth, maxHeight}};
    }

    // The physical size the server is told for a framebuffer: the one it had for a size it
    // had, else the same dots per millimetre.
    Size Millimetres(Size pixels) const {
        if (original_ && pixels == original_->framebuffer) return original_->millimetres;
        if (pixels == connectionPixels_ && connectionMillimetres_.width > 0 && connectionMillimetres_.height > 0)
            return connectionMillimetres_;
        const auto scale = [](int value, int millimetres, int reference) {
            const double perPixel = millimetres > 0 && reference > 0 ? static_cast<double>(millimetres) / reference
                                                                      : 25.4 / 96.0;
            return std::max(1, static_cast<int>(std::lround(value * perPixel)));
        };
        return {scale(pixels.width, connectionMillimetres_.width, connectionPixels_.width),
                scale(pixels.height, connectionMillimetres_.height, connectionPixels_.height)};
    }

    void SetFramebuffer(Size size) {
        const Size millimetres = Millimetres(size);
        XRRSetScreenSize(display_.get(), root_, size.width, size.height, millimetres.width, millimetres.height);
    }

    long Apply(const Present& present, const CrtcSetting& now, const CrtcSetting& target, Size shownTarget,
               Size floor, Size framebufferNow, x11::ErrorTrap& trap) {
        std::vector<Area> others;
        for (int i = 0; i < present.resources->ncrtc; ++i) {
            const RRCrtc other = present.resources->crtcs[i];
            if (other == now.crtc) continue;
            const x11::CrtcInfoPtr info(XRRGetCrtcInfo(display_.get(), present.resources.get(), other));
            if (info && info->mode != None)
                others.push_back({info->x, info->y, static_cast<int>(info->width), static_cast<int>(info->height)});
        }
        const std::optional<randr::FramebufferSteps> steps = randr::PlanFramebuffer(
            framebufferNow, floor, SizeRange().second, others, {target.x, target.y, shownTarget.width, shownTarget.height});
        if (!steps) return DISP_CHANGE_FAILED;
        if (target == now && steps->after == framebufferNow) return DISP_CHANGE_SUCCESSFUL;

        if (!(steps->during == framebufferNow)) SetFramebuffer(steps->during);
        bool set = !trap.Failed();
        if (set && !(target == now)) {
            const Status status = XRRSetCrtcConfig(display_.get(), present.resources.get(), target.crtc, CurrentTime,
                                                   target.x, target.y, target.mode, target.rotation,
                                                   const_cast<RROutput*>(target.outputs.data()),
                                                   static_cast<int>(target.outputs.size()));
            set = status == RRSetConfigSuccess && !trap.Failed();
        }
        if (!set) {
            // Refused: the screen goes back to the size it had, so that nothing else changes.
            if (!(Framebuffer() == framebufferNow)) SetFramebuffer(framebufferNow);
            return DISP_CHANGE_FAILED;
        }
        if (!(steps->after == steps->during)) SetFramebuffer(steps->after);
        return DISP_CHANGE_SUCCESSFUL;
    }

    x11::DisplayPtr display_;
    Window root_;
    RROutput output_;
    Size connectionPixels_;
    Size connectionMillimetres_;
    std::optional<SavedOutput> original_;  // the state before the first change, set back at the end
    DisplayGuard guard_;
};

// Whether the server has RandR 1.2 or later; `minor` is then the minor version, 3 for any later
// major one.
bool HasOutputs(Display* display, int& minor) {
    int eventBase = 0, errorBase = 0, major = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor)) return false;
    if (major > 1) minor = 3;
    return major > 1 || (major == 1 && minor >= 2);
}

bool ShowsSomething(const XRROutputInfo* info) {
    return info != nullptr && info->connection == RR_Connected && info->crtc != None;
}

// The primary output, else the first connected output that shows something.
RROutput DisplayOutput(Display* display, Window root, int minor) {
    const x11::ResourcesPtr resources(XRRGetScreenResourcesCurrent(display, root));
    if (!resources) return None;
    if (minor >= 3) {
        const RROutput primary = XRRGetOutputPrimary(display, root);
        if (primary != None && ShowsSomething(x11::OutputInfoPtr(XRRGetOutputInfo(display, resources.get(), primary)).get()))
            return primary;
    }
    for (int i = 0; i < resources->noutput; ++i)
        if (ShowsSomething(x11::OutputInfoPtr(XRRGetOutputInfo(display, resources.get(), resources->outputs[i])).get()))
            return resources->outputs[i];
    return None;
}

}  // namespace

std::unique_ptr<DisplaySettings> OpenOutputDisplay(x11::DisplayPtr& display, const std::string& guardProgram) {
    int minor = 0;
    if (!HasOutputs(display.get(), minor)) return nullptr;
    const RROutput output = DisplayOutput(display.get(), DefaultRootWindow(display.get()), minor);
    if (output == None) return nullptr;
    return std::make_unique<OutputDisplay>(std::move(display), output, guardProgram);
}

long SetOutputBack(x11::DisplayPtr& display, const SavedOutput& saved) {
    int minor = 0;
    if (!HasOutputs(display.get(), minor)) return DISP_CHANGE_FAILED;
    OutputDisplay output(std::move(display), static_cast<RROutput>(saved.output), {});
    output.Remember(saved);
    return output.ChangeDisplaySettings(AskingFor(saved.shown), 0);
}

}  // namespace platform
