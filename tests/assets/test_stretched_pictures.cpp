// Pictures that a control stretches to its own size, whatever their proportions: each house
// symbol in the chosen house's image (146 x 124; house 4's 120 x 39 picture grows more than
// three times in height there) and the logo in the start-up window's box (117 x 112). They
// are drawn squeezed so that the stretch gives them back their true shape. Stretched as the
// program shows them, a feature drawn round must come out round, and one drawn with a given
// width-to-height ratio must keep it.
#include <QImage>
#include <QRect>
#include <QSize>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Artwork.h"

namespace {

constexpr QSize kHouseImage(146, 124);
constexpr QSize kLogoBox(117, 112);

struct Feature {
    const char* resource;
    QSize shownAs;
    const char* what;
    QPoint seed;   // a pixel of the feature's flat colour in the stretched picture
    double ratio;  // the width-to-height ratio it is drawn with, inside its outline
    int across;    // at least this many pixels wide and high once stretched: the right region was found
};

std::ostream& operator<<(std::ostream& out, const Feature& f) { return out << f.resource << ": " << f.what; }

const Feature kFeatures[] = {
    {artwork::House(1), kHouseImage, "the green cross, arms of one length", {73, 62}, 1.0, 80},
    {artwork::House(2), kHouseImage, "the head of the second paper doll", {57, 18}, 1.0, 18},
    {artwork::House(3), kHouseImage, "the head of the taller relative", {45, 14}, 1.0, 14},
    {artwork::House(3), kHouseImage, "the head of the smaller relative", {102, 25}, 1.0, 12},
    {artwork::House(4), kHouseImage, "the circle of the dollar sign", {20, 82}, 1.0, 40},
    {artwork::House(4), kHouseImage, "the circle of the smiling face", {73, 14}, 1.0, 40},
    {artwork::House(4), kHouseImage, "the circle of the exclamation mark", {92, 89}, 1.0, 40},
    {artwork::House(5), kHouseImage, "the yellow of the iris", {55, 62}, 1.0, 35},
    {artwork::House(5), kHouseImage, "the almond of the eye", {30, 62}, 2.3, 40},
    {artwork::House(6), kHouseImage, "the square wall of the house", {28, 58}, 1.0, 28},
    {artwork::House(7), kHouseImage, "the pale circle round the hand", {50, 30}, 1.0, 90},
    {artwork::House(8), kHouseImage, "the yellow ring", {40, 60}, 1.0, 70},
    {artwork::House(8), kHouseImage, "the hole in the ring", {73, 60}, 1.0, 45},
    {artwork::House(9), kHouseImage, "the head, nape to nose and crown to neck", {75, 70}, 0.9, 80},
    {artwork::House(10), kHouseImage, "the heart", {73, 60}, 1.12, 80},
    {artwork::kLogo, kLogoBox, "the blue roundel behind the letter", {58, 18}, 1.0, 80},
};

// The picture as the control paints it: smoothly stretched to the control's size.
QImage Shown(const Feature& f) {
    const QImage stored(QString::fromLatin1(f.resource));
    if (stored.isNull()) return stored;
    return stored.convertToFormat(QImage::Format_RGB32).scaled(f.shownAs, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation);
}

constexpr QRgb kInk = 0xff141414;  // the black of the carved lines

int SquaredDistance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// The bounds of the pixels joined to the seed (side by side or one above the other) that are
// nearer the seed's colour than the ink: one flat-coloured area up to the middle of its carved
// outline, where a stretch that blurs more in one direction than the other still puts it.
QRect AreaAround(const QImage& image, QPoint seed) {
    const QRgb colour = image.pixel(seed);
    std::vector<bool> seen(static_cast<size_t>(image.width() * image.height()), false);
    std::vector<QPoint> todo{seed};
    QRect bounds(seed, seed);
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!image.rect().contains(p)) continue;
        const size_t at = static_cast<size_t>(p.y() * image.width() + p.x());
        const QRgb pixel = image.pixel(p);
        if (seen[at] || SquaredDistance(pixel, colour) >= SquaredDistance(pixel, kInk)) continue;
        seen[at] = true;
        bounds |= QRect(p, p);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) todo.push_back(p + step);
    }
    return bounds;
}

class StretchedPictureTest : public ::testing::TestWithParam<Feature> {
protected:
    static void SetUpTestSuite() { InitArtwork(); }
};

TEST_P(StretchedPictureTest, KeepsTheProportionsItIsDrawnWith) {
    const Feature& f = GetParam();
    const QImage shown = Shown(f);
    ASSERT_FALSE(shown.isNull()) << f.resource << " is not in the resources";
    const QRect area = AreaAround(shown, f.seed);
    ASSERT_GE(area.width(), f.across) << "found " << area.width() << " x " << area.height();
    ASSERT_GE(area.height(), f.across) << "found " << area.width() << " x " << area.height();
    // Within 3 per cent, and a pixel for where an edge falls between two.
    EXPECT_NEAR(area.width(), f.ratio * area.height(), 0.03 * area.width() + 1.0)
        << "found " << area.width() << " x " << area.height() << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Stretched, StretchedPictureTest, ::testing::ValuesIn(kFeatures));

}  // namespace
