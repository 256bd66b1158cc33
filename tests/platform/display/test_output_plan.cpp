// Switching one output of a screen: the framebuffer must hold every CRTC at every step, never
// shrink below another output, and come back to the size it had; the mode chosen is one the
// output offers, of the wanted size.
#include <gtest/gtest.h>

#include <vector>

#include "OutputPlan.h"

namespace {

using platform::randr::Area;
using platform::randr::FramebufferSteps;
using platform::randr::OfferedMode;
using platform::randr::Size;

struct PlanCase {
    const char* name;
    Size current, floor, maximum;
    std::vector<Area> others;
    Area ours;
    Size during, after;
};

// Names the case in test listings, not by the bytes of its pointers.
void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.name; }

class FramebufferPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(FramebufferPlans, HoldEveryCrtcAtEveryStep) {
    const PlanCase& c = GetParam();
    const auto steps = platform::randr::PlanFramebuffer(c.current, c.floor, c.maximum, c.others, c.ours);
    ASSERT_TRUE(steps.has_value());
    EXPECT_EQ(steps->during, c.during);
    EXPECT_EQ(steps->after, c.after);
}

constexpr Size kMin{320, 200};
constexpr Size kMax{8192, 8192};
// Two monitors side by side: a 1280 x 1024 one and the program's 1024 x 768 one.
constexpr Area kLeftMonitor{0, 0, 1280, 1024};
constexpr Area kRightMonitor{1024, 0, 1280, 1024};

INSTANTIATE_TEST_SUITE_P(
    Layouts, FramebufferPlans,
    ::testing::Values(
        // One output in a framebuffer larger than its mode (xrandr --fb 1100x800).
        PlanCase{"one_output_switched", {1100, 800}, kMin, {1100, 800}, {}, {0, 0, 800, 600}, {1100, 800}, {800, 600}},
        PlanCase{"one_output_set_back", {800, 600}, {1100, 800}, {1100, 800}, {}, {0, 0, 1024, 768}, {1100, 800},
                 {1100, 800}},
        // The program's output on the left: the other keeps the framebuffer as wide as it was.
        PlanCase{"left_of_another_switched", {2304, 1024}, kMin, kMax, {kRightMonitor}, {0, 0, 800, 600}, {2304, 1024},
                 {2304, 1024}},
        // On the right: it shrinks to the new edge, and must grow back before the CRTC is set.
        PlanCase{"right_of_another_switched", {2304, 1024}, kMin, kMax, {kLeftMonitor}, {1280, 0, 800, 600},
                 {2304, 1024}, {2080, 1024}},
        PlanCase{"right_of_another_set_back", {2080, 1024}, {2304, 1024}, kMax, {kLeftMonitor}, {1280, 0, 1024, 768},
                 {2304, 1024}, {2304, 1024}},
        // Another output grew while the program ran: the size set back still holds it.
        PlanCase{"other_grew_meanwhile", {1100, 800}, {1100, 800}, kMax, {{1024, 0, 1280, 1024}}, {0, 0, 1024, 768},
                 {2304, 1024}, {2304, 1024}},
        // A screen minimum above the CRTC keeps the framebuffer at the minimum.
        PlanCase{"minimum_above_mode", {1024, 768}, {1024, 768}, kMax, {}, {0, 0, 800, 600}, {1024, 768},
                 {1024, 768}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramebufferPlan, BeyondTheScreenMaximumThereIsNoPlan) {
    EXPECT_FALSE(platform::randr::PlanFramebuffer({1024, 768}, kMin, {1024, 768}, {}, {0, 0, 1280, 1024}));
    EXPECT_FALSE(platform::randr::PlanFramebuffer({1024, 768}, {1100, 800}, {1024, 768}, {}, {0, 0, 800, 600}))
        << "a size to set back that the server no longer allows";
}

TEST(ChooseMode, TakesTheWantedSizeNearestThePresentRefresh) {
    const std::vector<OfferedMode> modes{{1, {1024, 768}, 60.0},  {2, {800, 600}, 85.1}, {3, {800, 600}, 60.3},
                                         {4, {800, 600}, 56.2},   {5, {800, 600}, 60.3}, {6, {600, 800}, 60.0},
                                         {7, {640, 480}, 59.9}};
    EXPECT_EQ(platform::randr::ChooseMode(modes, {800, 600}, 59.9), 3u) << "nearest refresh, first of a tie";
    EXPECT_EQ(platform::randr::ChooseMode(modes, {800, 600}, 75.0), 2u);
    EXPECT_EQ(platform::randr::ChooseMode(modes, {600, 800}, 60.0), 6u) << "width and height are not swapped";
    EXPECT_FALSE(platform::randr::ChooseMode(modes, {1280, 1024}, 60.0)) << "no mode is made up";
    EXPECT_FALSE(platform::randr::ChooseMode({}, {800, 600}, 60.0));
}

TEST(RefreshRate, FollowsTheTimings) {
    struct Case {
        std::uint64_t clock;
        unsigned hTotal, vTotal;
        bool interlaced, doubleScan;
        double hertz;
    };
    for (const Case& c : {Case{40'000'000, 1056, 628, false, false, 60.3165},
                          Case{63'500'000, 1328, 798, false, false, 59.9201},
                          Case{40'000'000, 1056, 628, true, false, 120.633},
                          Case{40'000'000, 1056, 628, false, true, 30.1583},
                          Case{0, 0, 0, false, false, 0.0}, Case{40'000'000, 1056, 0, false, false, 0.0}})
        EXPECT_NEAR(platform::randr::RefreshRate(c.clock, c.hTotal, c.vTotal, c.interlaced, c.doubleScan), c.hertz, 1e-3)
            << c.clock << " " << c.hTotal << "x" << c.vTotal;
}

}  // namespace
