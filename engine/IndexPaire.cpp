#include "engine/IndexPaire.h"

#include <stdexcept>
#include <string>

int IndexPaire(int a, int b) {
    // A pair of one arcanum with itself, or a number outside 1..22, would silently name the
    // record of another pair: refuse it instead.
    if (a < 1 || a > 22 || b < 1 || b > 22 || a == b) {
        throw std::out_of_range("IndexPaire: no pair record for arcana " + std::to_string(a) + " and " +
                                std::to_string(b));
    }
    return b < a ? 21 * (a - 1) + b : 21 * (a - 1) + b - 1;
}
