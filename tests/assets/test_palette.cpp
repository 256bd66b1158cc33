// Colour reduction of the palette bitmaps: flat fills keep their exact colour, the palette
// never exceeds its limit, and every pixel maps to its nearest palette colour.
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <gtest/gtest.h>

#include "ArtTestSupport.h"
#include "Palette.h"

namespace {

// A drawing like the real ones: two flat fills and a soft disc whose gradient alone has
// far more than 256 colours.
QImage FlatFillsAndGradient() {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(qRgb(109, 155, 247));
    QPainter painter(&image);
    painter.fillRect(100, 0, 100, 100, QColor(255, 255, 0));
    QRadialGradient gradient(QPointF(100, 50), 45);
    gradient.setColorAt(0, QColor(250, 10, 10));
    gradient.setColorAt(0.5, QColor(20, 200, 90));
    gradient.setColorAt(1, QColor(5, 5, 120));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(100, 50), 45, 45);
    return image;
}


class PaletteLimitTest : public ::testing::TestWithParam<int> {};

TEST_P(PaletteLimitTest, ReducesToTheLimitAndKeepsFlatFillsExact) {
    const QImage source = FlatFillsAndGradient();
    ASSERT_GT(OpaqueColourCount(source), 256);
    const QImage indexed = art::ToPalette(source, GetParam());
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_LE(indexed.colorCount(), GetParam());
    EXPECT_EQ(indexed.size(), source.size());
    // Corners lie in the flat fills, far from the disc.
    EXPECT_EQ(indexed.pixel(2, 2), qRgb(109, 155, 247));
    EXPECT_EQ(indexed.pixel(2, 97), qRgb(109, 155, 247));
    EXPECT_EQ(indexed.pixel(197, 2), qRgb(255, 255, 0));
    EXPECT_EQ(indexed.pixel(197, 97), qRgb(255, 255, 0));
}

TEST_P(PaletteLimitTest, EveryPixelTakesItsNearestPaletteColour) {
    const QImage source = FlatFillsAndGradient();
    const QImage indexed = art::ToPalette(source, GetParam());
    const QList<QRgb> palette = indexed.colorTable();
    auto distance = [](QRgb a, QRgb b) {
        const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
        return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    };
    for (int y = 0; y < source.height(); y += 3)
        for (int x = 0; x < source.width(); x += 3) {
            const QRgb original = source.pixel(x, y);
            const int chosen = distance(original, indexed.pixel(x, y));
            for (QRgb candidate : palette) ASSERT_LE(chosen, distance(original, candidate)) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Limits, PaletteLimitTest, ::testing::Values(16, 256));

TEST(PaletteTest, KeepsEveryColourWhenThereAreFewEnough) {
    QImage image(4, 1, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(1, 2, 3), qRgb(200, 0, 0), qRgb(1, 2, 4), qRgb(255, 255, 255)};
    for (int x = 0; x < 4; ++x) image.setPixel(x, 0, colours[x]);
    const QImage indexed = art::ToPalette(image, 16);
    ASSERT_EQ(indexed.colorCount(), 4);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(indexed.pixel(x, 0), colours[x]) << "nearly equal colours stay apart";
}

TEST(PaletteTest, LeavesSeeThroughPixelsOutOfThePalette) {
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(5, 5, qRgb(255, 0, 0));
    EXPECT_EQ(art::ChoosePalette(image, 16), QList<QRgb>{qRgb(255, 0, 0)});
}

TEST(PaletteTest, AnAllClearImageStillGetsAPalette) {
    QImage image(3, 3, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    EXPECT_EQ(art::ChoosePalette(image, 16).size(), 1);
}

}  // namespace
