// The 16-colour icon writer: what it writes, Qt reads back pixel for pixel, with the
// see-through pixels where the mask put them.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include "IcoFile.h"

namespace {

QImage Indexed(int size, int colours) {
    QImage image(size, size, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) table.append(qRgb(i * 15, 255 - i * 15, (i * 77) % 256));
    image.setColorTable(table);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image.setPixel(x, y, static_cast<uint>((x + 3 * y) % colours));
    return image;
}

// See-through in the top-left corner triangle.
QImage CornerMask(int size) {
    QImage mask(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) mask.setPixel(x, y, x + y < size / 2 ? 0u : 0xff000000u);
    return mask;
}

QList<QImage> ReadBack(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        images.append(reader.read().convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}

TEST(IcoFileTest, RoundTripsBothSizesWithTheirMasks) {
    const QList<QImage> images = {Indexed(32, 16), Indexed(16, 7)};
    const QList<QImage> masks = {CornerMask(32), CornerMask(16)};
    const QList<QImage> back = ReadBack(art::IcoFile(images, masks));
    ASSERT_EQ(back.size(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(back[i].size(), images[i].size());
        for (int y = 0; y < images[i].height(); ++y)
            for (int x = 0; x < images[i].width(); ++x) {
                const bool clear = qAlpha(masks[i].pixel(x, y)) < 128;
                const QRgb got = back[i].pixel(x, y);
                if (clear)
                    ASSERT_EQ(qAlpha(got), 0) << "image " << i << " at " << x << "," << y;
                else
                    ASSERT_EQ(got, images[i].pixel(x, y)) << "image " << i << " at " << x << "," << y;
            }
    }
}

TEST(IcoFileTest, RefusesWhatA16ColourIconCannotHold) {
    const QImage mask = CornerMask(32);
    EXPECT_TRUE(art::IcoFile({Indexed(32, 17)}, {mask}).isEmpty()) << "17 colours";
    EXPECT_TRUE(art::IcoFile({Indexed(32, 16).convertToFormat(QImage::Format_RGB32)}, {mask}).isEmpty());
    EXPECT_TRUE(art::IcoFile({Indexed(32, 16)}, {CornerMask(16)}).isEmpty()) << "mask of another size";
    EXPECT_TRUE(art::IcoFile({}, {}).isEmpty());
}

}  // namespace
