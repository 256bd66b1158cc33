#include "platform/rnd/ScriptedRandomSource.h"

#include <string>
#include <utility>

namespace platform {

ScriptedRandomSource::ScriptedRandomSource(std::vector<double> values) : values_(std::move(values)) {}

double ScriptedRandomSource::Whole(int k, int n) {
    if (n <= 0 || k < 1 || k > n) {
        throw ScriptError("scripted generator: no value gives " + std::to_string(k) + " of 1.." +
                          std::to_string(n));
    }
    return (k - 0.5) / n;
}

void ScriptedRandomSource::Add(double value) { values_.push_back(value); }

void ScriptedRandomSource::AddWhole(int k, int n) { values_.push_back(Whole(k, n)); }

void ScriptedRandomSource::AddWholes(std::initializer_list<int> ks, int n) {
    for (int k : ks) AddWhole(k, n);
}

double ScriptedRandomSource::Rnd() {
    if (next_ >= values_.size()) {
        throw ScriptError("scripted generator ran out after " + std::to_string(values_.size()) +
                          " values");
    }
    const double r = values_[next_];
    if (!(r >= 0.0 && r < 1.0)) {
        throw ScriptError("scripted generator: value " + std::to_string(next_ + 1) +
                          " lies outside [0, 1)");
    }
    ++next_;
    return r;
}

}  // namespace platform
