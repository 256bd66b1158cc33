// The button icons as the program loads them: icon files with a 32 x 32 and a 16 x 16 image
// of 16 colours each, readable by QIcon.
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <gtest/gtest.h>

#include "ArtTestSupport.h"
#include "Artwork.h"

namespace {

class IconTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { InitArtwork(); }
};

// The icon directory: per image its width, height and bits per pixel.
struct DirectoryEntry {
    int width;
    int height;
    int bitsPerPixel;
};

QList<DirectoryEntry> ReadDirectory(const char* resource) {
    QFile file(QString::fromLatin1(resource));
    QList<DirectoryEntry> entries;
    if (!file.open(QIODevice::ReadOnly)) return entries;
    const QByteArray bytes = file.readAll();
    auto byteAt = [&bytes](int i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() < 6 || byteAt(2) != 1 || byteAt(3) != 0) return entries;  // type 1: icon
    const int count = byteAt(4) | byteAt(5) << 8;
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= bytes.size(); ++i) {
        const int at = 6 + 16 * i;
        entries.append({byteAt(at), byteAt(at + 1), byteAt(at + 6) | byteAt(at + 7) << 8});
    }
    return entries;
}

TEST_P(IconTest, HoldsA32And16PixelImageOf16Colours) {
    const QList<DirectoryEntry> entries = ReadDirectory(GetParam());
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].width, 32);
    EXPECT_EQ(entries[0].height, 32);
    EXPECT_EQ(entries[1].width, 16);
    EXPECT_EQ(entries[1].height, 16);
    for (const DirectoryEntry& e : entries) EXPECT_EQ(e.bitsPerPixel, 4) << "16 colours";

    QImageReader reader(QString::fromLatin1(GetParam()));
    ASSERT_EQ(reader.imageCount(), 2) << reader.errorString().toStdString();
    QList<QSize> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        sizes.append(image.size());
        EXPECT_LE(OpaqueColourCount(image), 16);
        EXPECT_GE(OpaqueColourCount(image), 3) << "a drawing, not a blank";
    }
    EXPECT_EQ(sizes, (QList<QSize>{{32, 32}, {16, 16}}));
}

TEST_P(IconTest, QIconOffersBothSizes) {
    const QIcon icon(QString::fromLatin1(GetParam()));
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    // The small image is drawn for the small size, not the large one scaled down.
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
}

bool IsWhite(QRgb p) { return qAlpha(p) == 255 && qRed(p) > 225 && qGreen(p) > 225 && qBlue(p) > 225; }
bool IsRed(QRgb p) { return qAlpha(p) == 255 && qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; }

TEST(QuitIcon, ItsSmallImageIsAStopSignWithAWhiteBar) {
    // STOP cannot be read at 16 pixels: the small image has its own drawing, a red octagon
    // with a white rim and a white bar, not the large one shrunk to a smudge.
    InitArtwork();
    QImageReader reader(QString::fromLatin1(artwork::kQuit));
    ASSERT_TRUE(reader.jumpToImage(1));
    const QImage small = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(small.size(), QSize(16, 16));
    for (int x = 5; x <= 10; ++x)
        for (int y : {7, 8}) EXPECT_TRUE(IsWhite(small.pixel(x, y))) << "bar at " << x << "," << y;
    for (const QPoint red : {QPoint(8, 4), QPoint(8, 11), QPoint(3, 8), QPoint(12, 8)})
        EXPECT_TRUE(IsRed(small.pixel(red))) << "red face at " << red.x() << "," << red.y();
    for (const QPoint rim : {QPoint(8, 1), QPoint(8, 14), QPoint(1, 8), QPoint(14, 8)})
        EXPECT_TRUE(IsWhite(small.pixel(rim))) << "white rim at " << rim.x() << "," << rim.y();
    EXPECT_EQ(qAlpha(small.pixel(0, 0)), 0) << "see-through outside the octagon";
}

INSTANTIATE_TEST_SUITE_P(Buttons, IconTest, ::testing::Values(artwork::kQuit, artwork::kAbout, artwork::kHelp),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return QString::fromLatin1(info.param).mid(6).toStdString();
                         });

}  // namespace
