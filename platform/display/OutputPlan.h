#pragma once
// The arithmetic of switching one output of a RandR 1.2 screen, kept apart from the X calls
// so that layouts no test server can show (two monitors side by side, an output on the right)
// are checked too.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::randr {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// Where a CRTC shows on the screen, in screen pixels.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The framebuffer sizes of one CRTC change. Every CRTC must fit in the framebuffer at every
// moment, and the framebuffer cannot shrink below any CRTC: so it first grows to hold both
// the present and the coming layout (`during`), the CRTC is set, and only then does it take
// its final size (`after`).
struct FramebufferSteps {
    Size during;
    Size after;
};

// `others`: the CRTCs left as they are; `ours`: the changed CRTC where it will be. The final
// framebuffer is the smallest that holds every CRTC, never below `floor` (the screen's
// minimum when switching, the size the screen had when setting it back). No plan when that
// exceeds the screen's maximum.
std::optional<FramebufferSteps> PlanFramebuffer(Size current, Size floor, Size maximum, std::span<const Area> others,
                                                Area ours);

// A mode an output offers, as it shows on the screen (width and height already swapped for a
// CRTC turned a quarter).
struct OfferedMode {
    std::uint64_t id = 0;
    Size shown;
    double refresh = 0;  // Hz; 0 where the server gives no timings
};

// The mode of the wanted size whose refresh rate is nearest the present one (the first such
// in the server's order on a tie); none when the output offers no mode of that size.
std::optional<std::uint64_t> ChooseMode(std::span<const OfferedMode> modes, Size wanted, double presentRefresh);

// The refresh rate of a mode from its timings; 0 when they are not given.
double RefreshRate(std::uint64_t dotClock, unsigned hTotal, unsigned vTotal, bool interlaced, bool doubleScan);

}  // namespace platform::randr
