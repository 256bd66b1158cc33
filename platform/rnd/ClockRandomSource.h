#pragma once
// The generator the program runs with: a 64-bit Mersenne Twister reseeded from the clock.

#include <cstdint>
#include <random>

#include "platform/rnd/RandomSource.h"

namespace platform {

class ClockRandomSource final : public RandomSource {
public:
    // Seeded from the clock at construction, so a reading is never predictable even
    // before the first Randomize().
    ClockRandomSource();
    // A fixed seed: the same sequence on every run (for checks that want one).
    explicit ClockRandomSource(std::uint64_t seed);

    double Rnd() override;
    void Randomize() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
