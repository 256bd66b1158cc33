#pragma once
// The run-time's conversion of a real number to a whole number: the nearest whole number,
// a half going to the even neighbour (0.5 -> 0, 1.5 -> 2, 800.5 -> 800). Written out rather
// than left to the floating-point rounding mode, so that it holds whatever that mode is.

#include <cmath>

namespace platform {

inline long RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    const long whole = static_cast<long>(below);
    if (fraction > 0.5) return whole + 1;
    if (fraction < 0.5) return whole;
    return whole % 2 == 0 ? whole : whole + 1;
}

}  // namespace platform
