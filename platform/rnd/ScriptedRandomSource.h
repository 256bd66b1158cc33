#pragma once
// A generator for tests: hands out the values it was given, in order, and fails loudly when
// a caller asks for one more, so a test knows exactly how many values a draw consumed.

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "platform/rnd/RandomSource.h"

namespace platform {

class ScriptedRandomSource final : public RandomSource {
public:
    // Thrown when the script is used up or holds a value outside [0, 1).
    class ScriptError : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    ScriptedRandomSource() = default;
    explicit ScriptedRandomSource(std::vector<double> values);

    // The value r for which RandomWhole(r, n) gives k: the middle of k's share of [0, 1).
    static double Whole(int k, int n);

    // Appends values to the script.
    void Add(double value);
    void AddWhole(int k, int n);
    void AddWholes(std::initializer_list<int> ks, int n);

    double Rnd() override;
    void Randomize() override { ++randomizeCalls_; }

    std::size_t Consumed() const { return next_; }
    std::size_t Remaining() const { return values_.size() - next_; }
    int RandomizeCalls() const { return randomizeCalls_; }

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
    int randomizeCalls_ = 0;
};

}  // namespace platform
