// The whole-number rule and the two generators.

#include <gtest/gtest.h>

#include "platform/rnd/ClockRandomSource.h"
#include "platform/rnd/ScriptedRandomSource.h"

using platform::RandomWhole;
using platform::ScriptedRandomSource;

namespace {

TEST(RandomWhole, IsTheIntegerPartOfRTimesNPlusOne) {
    struct Case {
        double r;
        int n;
        int expected;
    };
    const Case cases[] = {
        {0.0, 22, 1},         {0.5, 22, 12},  {1.0 / 22, 22, 2}, {0.999999999999, 22, 22},
        {0.0, 5, 1},          {0.2, 5, 2},    {0.19999, 5, 1},   {0.8, 5, 5},
        {0.9999999999999999, 5, 5},  // the largest double below 1 still gives n, never n + 1
    };
    for (const Case& c : cases) {
        ScriptedRandomSource source({c.r});
        EXPECT_EQ(RandomWhole(source, c.n), c.expected) << "r=" << c.r << " n=" << c.n;
    }
}

TEST(RandomWhole, ScriptedWholeValuesGiveBackTheirNumber) {
    for (int n : {5, 22}) {
        for (int k = 1; k <= n; ++k) {
            ScriptedRandomSource source;
            source.AddWhole(k, n);
            EXPECT_EQ(RandomWhole(source, n), k);
        }
    }
}

TEST(ScriptedRandomSource, FailsLoudlyWhenUsedUpOrGivenAValueOutsideTheRange) {
    ScriptedRandomSource source({0.25});
    EXPECT_EQ(source.Rnd(), 0.25);
    EXPECT_EQ(source.Remaining(), 0u);
    EXPECT_THROW(source.Rnd(), ScriptedRandomSource::ScriptError);

    ScriptedRandomSource outside({1.0});
    EXPECT_THROW(outside.Rnd(), ScriptedRandomSource::ScriptError);
    EXPECT_THROW(ScriptedRandomSource::Whole(6, 5), ScriptedRandomSource::ScriptError);
}

TEST(ClockRandomSource, GivesValuesInTheUnitRangeAndRepeatsForOneSeed) {
    platform::ClockRandomSource one(1234), two(1234);
    for (int i = 0; i < 10000; ++i) {
        const double r = one.Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ASSERT_EQ(r, two.Rnd());
    }
    platform::ClockRandomSource clock;
    clock.Randomize();
    const int whole = RandomWhole(clock, 22);
    EXPECT_GE(whole, 1);
    EXPECT_LE(whole, 22);
}

}  // namespace
