#pragma once
// What the benchmarks report of a series of measurements: the median with the quartiles and
// the extremes, since a single mean hides how much a shared machine disturbed the run.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct Spread {
    double median = 0, q1 = 0, q3 = 0, min = 0, max = 0;
};

// Quantile q (0 to 1) of sorted values, interpolated between the two nearest.
inline double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (at - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

inline Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    if (values.empty()) return {};
    return {Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75), values.front(), values.back()};
}

// "1.23  (1.20-1.26, 1.10-1.40)": median, interquartile range, extremes.
inline std::string Format(const Spread& s, const char* format = "%.2f") {
    auto one = [&](double v) {
        char text[32];
        std::snprintf(text, sizeof text, format, v);
        return std::string(text);
    };
    return one(s.median) + "  (" + one(s.q1) + "-" + one(s.q3) + ", " + one(s.min) + "-" + one(s.max) + ")";
}

// The load averages over 1, 5 and 15 minutes, as `uptime` prints them.
inline std::string LoadAverage() {
    std::string text = "unknown";
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        double one = 0, five = 0, fifteen = 0;
        if (std::fscanf(file, "%lf %lf %lf", &one, &five, &fifteen) == 3) {
            char line[64];
            std::snprintf(line, sizeof line, "%.2f, %.2f, %.2f", one, five, fifteen);
            text = line;
        }
        std::fclose(file);
    }
    return text;
}

}  // namespace bench
