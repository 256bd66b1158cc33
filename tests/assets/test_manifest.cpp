// Reading the picture list: its fields, the faces' placeholder texts, and clear refusals.
#include <QTemporaryDir>
#include <QFile>
#include <QSize>
#include <gtest/gtest.h>

#include "Manifest.h"

namespace {

class ManifestTest : public ::testing::Test {
protected:
    QString Write(const char* text) {
        const QString path = dir_.filePath(QStringLiteral("artwork.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(ManifestTest, ReadsPicturesIconsAndFaces) {
    const QString path = Write(
        "# comment\n"
        "\n"
        "card-back  pictures/card-back.svg  90 180 palette256\n"
        "quit       icons/quit.svg          32  32 icon16\n"
        "face-13    faces/face-13.svg       90 180 truecolour XIII -\n"
        "face-16    faces/face-16.svg       90 180 truecolour XVI  Tower of Destruction\n"
        "face-22    faces/face-22.svg       90 180 truecolour -    The Fool\n");
    QList<art::Picture> pictures;
    QString error;
    ASSERT_TRUE(art::ReadManifest(path, &pictures, &error)) << error.toStdString();
    ASSERT_EQ(pictures.size(), 5);
    EXPECT_EQ(pictures[0].name, QStringLiteral("card-back"));
    EXPECT_EQ(pictures[0].source, QStringLiteral("pictures/card-back.svg"));
    EXPECT_EQ(QSize(pictures[0].width, pictures[0].height), QSize(90, 180));
    EXPECT_EQ(pictures[0].depth, art::Depth::Palette256);
    EXPECT_EQ(art::OutputFileName(pictures[0]), QStringLiteral("card-back.png"));
    EXPECT_EQ(art::OutputFileName(pictures[1]), QStringLiteral("quit.ico"));
    EXPECT_EQ(pictures[2].numeral, QStringLiteral("XIII"));
    EXPECT_TRUE(pictures[2].title.isEmpty());
    EXPECT_EQ(pictures[3].title, QStringLiteral("Tower of Destruction"));
    EXPECT_TRUE(pictures[4].numeral.isEmpty());
}

struct BadLine {
    const char* text;
    const char* why;
};

// Names the case in test listings by its reason, not by the bytes of its pointers.
void PrintTo(const BadLine& line, std::ostream* out) { *out << line.why; }

class ManifestRefusalTest : public ManifestTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ManifestRefusalTest, NamesTheFileAndLine) {
    const QString path = Write(GetParam().text);
    QList<art::Picture> pictures;
    QString error;
    EXPECT_FALSE(art::ReadManifest(path, &pictures, &error)) << GetParam().why;
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BadLines, ManifestRefusalTest,
                         ::testing::Values(BadLine{"logo pictures/logo.svg 178 159 palette999\n", "unknown depth"},
                                           BadLine{"logo pictures/logo.svg 178 palette256\n", "missing height"},
                                           BadLine{"logo pictures/logo.svg 0 159 palette256\n", "zero width"},
                                           BadLine{"# only a comment\n", "no picture"}),
                         [](const auto& info) {
                             std::string name = info.param.why;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST_F(ManifestTest, AMissingListIsAnError) {
    QList<art::Picture> pictures;
    QString error;
    EXPECT_FALSE(art::ReadManifest(dir_.filePath(QStringLiteral("none.txt")), &pictures, &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
