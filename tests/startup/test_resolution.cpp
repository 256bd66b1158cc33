// The display is switched to 800 x 600 only when neither dimension already matches, and the
// size measured at start is asked for again at the end, whatever happened in between, by a run
// that switched it; a run that did not switch asks for nothing at the end either.
#include <gtest/gtest.h>

#include "FakeDisplay.h"
#include "Resolution.h"
#include "platform/numeric/RoundHalfEven.h"

namespace {

struct ScreenCase {
    const char* name;
    float widthTwips, heightTwips;
    bool switches;
    std::uint32_t restoredWidth = 0, restoredHeight = 0;  // when it switches
};

// Names the case in test listings, not by the bytes of its pointers.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class ResolutionCases : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ResolutionCases, SwitchesAtStartAndRestoresMeasuredSizeOnlyIfSwitched) {
    const ScreenCase& c = GetParam();
    FakeDisplay display;
    display.screen = {c.widthTwips, c.heightTwips, 15, 15};
    startup::Resolution resolution(display);

    resolution.AdapteRésolution();
    ASSERT_EQ(display.changes.size(), c.switches ? 1u : 0u);
    if (c.switches) {
        EXPECT_EQ(display.changes[0].dmPelsWidth, 800u);
        EXPECT_EQ(display.changes[0].dmPelsHeight, 600u);
    }

    // Whatever the screen is at the end, a run that switched asks for the size measured at
    // start; one that did not asks for nothing, since what it measured may be the 800 x 600 of
    // another copy of the program, which that copy sets back.
    display.screen = {800 * 15.0f, 600 * 15.0f, 15, 15};
    display.changes.clear();
    resolution.RestaureRésolution();
    ASSERT_EQ(display.changes.size(), c.switches ? 1u : 0u);
    if (c.switches) {
        EXPECT_EQ(display.changes[0].dmPelsWidth, c.restoredWidth);
        EXPECT_EQ(display.changes[0].dmPelsHeight, c.restoredHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ResolutionCases,
    ::testing::Values(ScreenCase{"s1024x768", 1024 * 15, 768 * 15, true, 1024, 768},
                      ScreenCase{"s640x480", 640 * 15, 480 * 15, true, 640, 480},
                      // Also the screen another copy of the program has switched.
                      ScreenCase{"s800x600", 800 * 15, 600 * 15, false},
                      ScreenCase{"s800x480", 800 * 15, 480 * 15, false},
                      ScreenCase{"s1280x600", 1280 * 15, 600 * 15, false},
                      // 14 twips over 800 pixels' worth still measures 800: the quotient is truncated.
                      ScreenCase{"truncated", 800 * 15 + 14, 768 * 15, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeResolution, EnumeratesToTheEndThenWritesOnlyTheSize) {
    FakeDisplay display;
    startup::Resolution resolution(display);
    resolution.ChangeRésolution(800, 600);

    // Modes 0, 1, 2 exist; 3 is the first refused, and the enumeration stops there.
    EXPECT_EQ(display.enumerated, (std::vector<std::uint32_t>{0, 1, 2, 3}));
    ASSERT_EQ(display.changes.size(), 1u);
    const platform::DisplayModeRecord& applied = display.changes[0];
    EXPECT_EQ(display.changeFlags[0], 0u);
    EXPECT_EQ(applied.dmFields, 0x00180000u);
    EXPECT_EQ(applied.dmPelsWidth, 800u);
    EXPECT_EQ(applied.dmPelsHeight, 600u);
    // The rest of the record is the last mode enumerated.
    EXPECT_EQ(applied.dmDisplayFrequency, 62u);
    EXPECT_EQ(applied.dmBitsPerPel, 24u);
    EXPECT_EQ(applied.dmSize, sizeof(platform::DisplayModeRecord));
}

TEST(ChangeResolution, NoModeLeavesTheRecordAsItWasButTheSize) {
    FakeDisplay display;
    display.modes.clear();
    startup::Resolution resolution(display);
    resolution.ChangeRésolution(1024, 768);
    ASSERT_EQ(display.changes.size(), 1u);
    EXPECT_EQ(display.changes[0].dmSize, 0u);
    EXPECT_EQ(display.changes[0].dmFields, 0x00180000u);
    EXPECT_EQ(display.changes[0].dmPelsWidth, 1024u);
}

TEST(ChangeResolution, SizesRoundHalvesToEven) {
    const std::pair<double, long> cases[] = {{800.5, 800}, {801.5, 802}, {799.4, 799}, {599.6, 600}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(platform::RoundHalfEven(value), rounded) << value;
}

}  // namespace
