#pragma once
// The program's one uniform generator of values in [0, 1).

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next value r, 0 <= r < 1.
    virtual double Rnd() = 0;
    // Reseeds the generator from the clock.
    virtual void Randomize() = 0;
};

// A whole number from 1 to n: the integer part of r * n, plus 1.
int RandomWhole(RandomSource& source, int n);

}  // namespace platform
