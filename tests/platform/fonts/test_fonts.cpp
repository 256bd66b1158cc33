// The layout's Windows faces must be drawn by the bundled or packaged stand-ins, at pixel
// sizes that do not depend on the screen's resolution.
#include "BundledFonts.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

struct FaceCase {
    const char* layoutFace;
    const char* expectedFamily;
};

// Names the case in test listings, not by the bytes of its pointers.
void PrintTo(const FaceCase& face, std::ostream* out) { *out << face.layoutFace; }

class FontsTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FontsTest, LayoutFaceIsDrawnByItsStandIn) {
    platform::InstallBundledFonts();
    const QFont font = platform::LayoutFont(QString::fromLatin1(GetParam().layoutFace), 12, true);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(GetParam().expectedFamily));
    EXPECT_EQ(QFontInfo(font).pixelSize(), 16);
}

INSTANTIATE_TEST_SUITE_P(Faces, FontsTest,
                         ::testing::Values(FaceCase{"Comic Sans MS", "Comic Neue"},
                                           FaceCase{"Times New Roman", "Liberation Serif"},
                                           FaceCase{"MS Sans Serif", "Liberation Sans"},
                                           FaceCase{"Arial", "Liberation Sans"}),
                         [](const auto& info) {
                             std::string name = info.param.layoutFace;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST(FontSizes, PointsBecomePixelsAt96Dpi) {
    const std::pair<double, int> cases[] = {{8.25, 11}, {9.75, 13}, {11.25, 15}, {12, 16},
                                            {14.25, 19}, {15.75, 21}, {18, 24}};
    for (const auto& [points, pixels] : cases) EXPECT_EQ(platform::PixelsForPoints(points), pixels) << points;
}

}  // namespace

