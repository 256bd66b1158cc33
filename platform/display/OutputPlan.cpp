#include "OutputPlan.h"

#include <algorithm>
#include <cmath>

namespace platform::randr {

std::optional<FramebufferSteps> PlanFramebuffer(Size current, Size floor, Size maximum, std::span<const Area> others,
                                                Area ours) {
    Size after = floor;
    const auto hold = [&after](const Area& area) {
        after.width = std::max(after.width, area.x + area.width);
        after.height = std::max(after.height, area.y + area.height);
    };
    for (const Area& other : others) hold(other);
    hold(ours);
    if (after.width > maximum.width || after.height > maximum.height) return std::nullopt;
    const Size during{std::max(current.width, after.width), std::max(current.height, after.height)};
    return FramebufferSteps{during, after};
}

std::optional<std::uint64_t> ChooseMode(std::span<const OfferedMode> modes, Size wanted, double presentRefresh) {
    std::optional<std::uint64_t> chosen;
    double nearest = 0;
    for (const OfferedMode& mode : modes) {
        if (!(mode.shown == wanted)) continue;
        const double distance = std::abs(mode.refresh - presentRefresh);
        if (!chosen || distance < nearest) {
            chosen = mode.id;
            nearest = distance;
        }
    }
    return chosen;
}

double RefreshRate(std::uint64_t dotClock, unsigned hTotal, unsigned vTotal, bool interlaced, bool doubleScan) {
    double lines = vTotal;
    if (doubleScan) lines *= 2;
    if (interlaced) lines /= 2;
    if (hTotal == 0 || lines <= 0) return 0;
    return static_cast<double>(dotClock) / (static_cast<double>(hTotal) * lines);
}

}  // namespace platform::randr
