#include "platform/rnd/RandomSource.h"

namespace platform {

int RandomWhole(RandomSource& source, int n) {
    const double r = source.Rnd();
    const int whole = static_cast<int>(r * n) + 1;
    // r < 1 keeps r * n below n in exact arithmetic; rounding of the product must not
    // push the result one past the top.
    return whole > n ? n : whole;
}

}  // namespace platform
