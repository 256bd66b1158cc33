// The pictures as the program loads them from its resources: each at its exact size and
// colour depth, and the card faces with their white numeral and title bands.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include <string>

#include "Artwork.h"

namespace {

enum class Depth { Palette256, Palette16, TrueColour };

struct PictureCase {
    const char* resource;
    int width;
    int height;
    Depth depth;
};

std::ostream& operator<<(std::ostream& out, const PictureCase& c) { return out << c.resource; }

const PictureCase kPictures[] = {
    {artwork::kCardBack, 90, 180, Depth::Palette256},
    {artwork::kSpreadCross, 194, 108, Depth::Palette256},
    {artwork::kSpreadHouses, 194, 108, Depth::Palette256},
    {artwork::kSpreadBohemian, 191, 108, Depth::Palette256},
    {artwork::kIconHealth, 44, 32, Depth::Palette256},
    {artwork::kIconLove, 45, 32, Depth::Palette256},
    {artwork::kIconProjects, 46, 32, Depth::Palette256},
    {artwork::kIconRelations, 45, 29, Depth::Palette256},
    {artwork::kNewReading, 41, 35, Depth::Palette256},
    {artwork::House(1), 120, 109, Depth::Palette256},
    {artwork::House(2), 140, 85, Depth::Palette256},
    {artwork::House(3), 103, 120, Depth::Palette256},
    {artwork::House(4), 120, 39, Depth::Palette256},
    {artwork::House(5), 140, 80, Depth::Palette256},
    {artwork::House(6), 120, 72, Depth::Palette256},
    {artwork::House(7), 140, 116, Depth::Palette256},
    {artwork::House(8), 120, 85, Depth::Palette256},
    {artwork::House(9), 104, 120, Depth::Palette256},
    {artwork::House(10), 120, 105, Depth::Palette256},
    {artwork::kLogo, 178, 159, Depth::Palette256},
    {artwork::kWindowIcon, 32, 32, Depth::Palette16},
};

class ArtworkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitArtwork(); }
};

class PictureTest : public ArtworkTest, public ::testing::WithParamInterface<PictureCase> {};

// The PNG header says what the file really stores, whatever QImage turns it into in memory.
struct PngHeader {
    int bitDepth = -1;
    int colourType = -1;
};

PngHeader ReadPngHeader(const char* resource) {
    QFile file(QString::fromLatin1(resource));
    PngHeader header;
    if (!file.open(QIODevice::ReadOnly)) return header;
    const QByteArray start = file.read(26);
    if (start.size() < 26 || !start.startsWith("\x89PNG") || start.mid(12, 4) != "IHDR") return header;
    header.bitDepth = static_cast<unsigned char>(start[24]);
    header.colourType = static_cast<unsigned char>(start[25]);
    return header;
}

TEST_P(PictureTest, HasItsSizeAndPalette) {
    const PictureCase& c = GetParam();
    const QImage image(QString::fromLatin1(c.resource));
    ASSERT_FALSE(image.isNull()) << c.resource << " is not in the resources";
    EXPECT_EQ(image.size(), QSize(c.width, c.height));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_GE(image.colorCount(), 2);
    EXPECT_LE(image.colorCount(), c.depth == Depth::Palette16 ? 16 : 256);
    EXPECT_EQ(ReadPngHeader(c.resource).colourType, 3) << "stored with a palette";
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest, ::testing::ValuesIn(kPictures));

TEST_F(ArtworkTest, CardBackGroundIsTheExactMediumBlue) {
    // A reduced palette must not shift the one colour the layout fixes.
    const QImage back(QString::fromLatin1(artwork::kCardBack));
    ASSERT_FALSE(back.isNull());
    for (const QPoint corner : {QPoint(1, 1), QPoint(88, 1), QPoint(1, 178), QPoint(88, 178)})
        EXPECT_EQ(back.pixel(corner), qRgb(109, 155, 247)) << corner.x() << "," << corner.y();
}

TEST_F(ArtworkTest, WindowIconHasItsOnePixelFrame) {
    // Sharp edges on whole pixels: the colour reduction must not blur the frame into the navy.
    const QImage icon(QString::fromLatin1(artwork::kWindowIcon));
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int i = 1; i < 31; ++i) {
        EXPECT_EQ(icon.pixel(0, i), qRgb(255, 255, 0)) << "left side, row " << i;
        EXPECT_EQ(icon.pixel(31, i), qRgb(255, 255, 0)) << "right side, row " << i;
        EXPECT_EQ(icon.pixel(i, 0), qRgb(255, 0, 0)) << "top, column " << i;
        EXPECT_EQ(icon.pixel(i, 31), qRgb(255, 0, 0)) << "bottom, column " << i;
    }
    EXPECT_EQ(icon.pixel(1, 1), qRgb(0, 0, 128)) << "navy inside the frame";
}

TEST_F(ArtworkTest, UnknownNamesGiveNoPicture) {
    EXPECT_EQ(artwork::Face(0), nullptr);
    EXPECT_EQ(artwork::Face(23), nullptr);
    EXPECT_EQ(artwork::House(11), nullptr);
    EXPECT_TRUE(QImage(QStringLiteral(":/art/face-23")).isNull());
}

class FaceTest : public ArtworkTest, public ::testing::WithParamInterface<int> {
protected:
    QImage Face() const { return QImage(QString::fromLatin1(artwork::Face(GetParam()))); }
};

bool ColumnsAreWhite(const QImage& image, int firstRow, int lastRow) {
    for (int y = firstRow; y <= lastRow; ++y)
        for (int x : {0, image.width() - 1})
            if ((image.pixel(x, y) & 0xffffff) != 0xffffff) return false;
    return true;
}

bool RowsAreWhite(const QImage& image, int firstRow, int lastRow) {
    for (int y = firstRow; y <= lastRow; ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0xffffff) return false;
    return true;
}

// A band carrying text is white apart from the text, and the text is black (antialiased).
bool BandIsWhiteWithDarkText(const QImage& image, int firstRow, int lastRow, bool* hasText) {
    *hasText = false;
    for (int y = firstRow; y <= lastRow; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if ((p & 0xffffff) == 0xffffff) continue;
            *hasText = true;
            // Grey from antialiasing is fine; a colour is not.
            if (std::abs(qRed(p) - qGreen(p)) > 40 || std::abs(qGreen(p) - qBlue(p)) > 40) return false;
        }
    return true;
}

TEST_P(FaceTest, Is24BitAt90By180) {
    const QImage face = Face();
    ASSERT_FALSE(face.isNull());
    EXPECT_EQ(face.size(), QSize(90, 180));
    EXPECT_FALSE(face.hasAlphaChannel());
    const PngHeader header = ReadPngHeader(artwork::Face(GetParam()));
    EXPECT_EQ(header.colourType, 2) << "stored as truecolour";
    EXPECT_EQ(header.bitDepth, 8);
}

TEST_P(FaceTest, NumeralBandIsWhiteWithBlackNumeral) {
    const QImage face = Face();
    ASSERT_FALSE(face.isNull());
    // White from edge to edge, with the numeral in the middle.
    EXPECT_TRUE(ColumnsAreWhite(face, 0, 11));
    bool hasText = false;
    EXPECT_TRUE(BandIsWhiteWithDarkText(face, 0, 11, &hasText));
    EXPECT_EQ(hasText, GetParam() != 22) << "only the Fool has an empty numeral band";
    EXPECT_FALSE(RowsAreWhite(face, 12, 12)) << "the picture starts right below the band";
}

TEST_P(FaceTest, TitleBandIsWhiteExceptOnXIII) {
    const QImage face = Face();
    ASSERT_FALSE(face.isNull());
    bool hasText = false;
    if (GetParam() == 13) {
        EXPECT_FALSE(RowsAreWhite(face, 168, 179)) << "XIII's picture runs to the bottom edge";
        EXPECT_FALSE(RowsAreWhite(face, 179, 179));
        return;
    }
    EXPECT_TRUE(ColumnsAreWhite(face, 168, 179));
    EXPECT_TRUE(BandIsWhiteWithDarkText(face, 168, 179, &hasText));
    EXPECT_TRUE(hasText) << "the title is written in the band";
    EXPECT_FALSE(RowsAreWhite(face, 167, 167)) << "the picture ends right above the band";
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceTest, ::testing::Range(1, artwork::kArcanes + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Arcanum" + std::to_string(info.param); });

TEST_F(ArtworkTest, TheTwentyTwoFacesDiffer) {
    QList<QImage> faces;
    for (const char* name : artwork::kFaces) faces.append(QImage(QString::fromLatin1(name)));
    for (int i = 0; i < faces.size(); ++i)
        for (int j = i + 1; j < faces.size(); ++j)
            EXPECT_NE(faces[i], faces[j]) << "faces " << i + 1 << " and " << j + 1 << " are the same picture";
}

}  // namespace
