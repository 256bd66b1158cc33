#include "platform/rnd/ClockRandomSource.h"

#include <chrono>

namespace platform {

namespace {

std::uint64_t ClockSeed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace

ClockRandomSource::ClockRandomSource() : engine_(ClockSeed()) {}

ClockRandomSource::ClockRandomSource(std::uint64_t seed) : engine_(seed) {}

double ClockRandomSource::Rnd() {
    // The top 53 bits scaled by 2^-53: every value is exact and strictly below 1, which
    // std::generate_canonical does not promise on every library.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockRandomSource::Randomize() {
    engine_.seed(ClockSeed());
}

}  // namespace platform
