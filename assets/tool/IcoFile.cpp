/*
 * Builds the bytes of a classic icon file from palette images and their transparency masks.
 * IcoFile checks every image first and returns an empty array if any fails, so nothing partial is
 * written. ImageRecord encodes each image as a bitmap header, a 16-entry palette, 4-bit colour
 * rows and 1-bit mask rows. IcoFile then writes the file header, one directory entry per image
 * with its byte offset, and the records in the same order.
 */
#include "IcoFile.h"

#include <QBuffer>
#include <QDataStream>

namespace art {

namespace {

constexpr int kColours = 16;

// Each row is padded to a whole number of 32-bit words, e.g. 16 pixels at 1 bit is 16 bits, which
// is stored as 4 bytes.
int RowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

bool IsSeeThrough(const QImage& transparency, int x, int y) { return qAlpha(transparency.pixel(x, y)) < 128; }

// One image as stored in the file: header, palette, colour bits, mask bits, rows bottom-up.
QByteArray ImageRecord(const QImage& image, const QImage& transparency) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const int w = image.width();
    const int h = image.height();
    const int colourRow = RowBytes(w, 4);
    const int maskRow = RowBytes(w, 1);
    // The height is doubled because the colour rows and the mask rows are stacked in one bitmap;
    // the fields are 40-byte header, 1 plane, 4 bits per pixel, no compression, then the size of
    // both pixel blocks.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(4) << quint32(0)
        << quint32((colourRow + maskRow) * h) << qint32(0) << qint32(0) << quint32(kColours) << quint32(0);
    for (int i = 0; i < kColours; ++i) {
        // An image with fewer than 16 colours has its palette padded with black, so every record
        // holds exactly 16 entries.
        const QRgb c = i < image.colorCount() ? image.color(i) : qRgb(0, 0, 0);
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < w; ++x) {
            // See-through pixels are written as index 0, whatever colour the image holds there.
            const int index = IsSeeThrough(transparency, x, y) ? 0 : image.pixelIndex(x, y);
            // Two pixels per byte: even x goes in the high nibble, odd x in the low nibble.
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.writeRawData(row.constData(), row.size());
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < w; ++x)
            if (IsSeeThrough(transparency, x, y)) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), row.size());
    }
    return bytes;
}

}  // namespace

QByteArray IcoFile(const QList<QImage>& images, const QList<QImage>& transparency) {
    // Lists of different lengths, or no images at all, give an empty array.
    if (images.isEmpty() || images.size() != transparency.size()) return {};
    QList<QByteArray> records;
    for (int i = 0; i < images.size(); ++i) {
        const QImage& image = images[i];
        if (image.format() != QImage::Format_Indexed8 || image.colorCount() > kColours || image.width() > 256 ||
            image.height() > 256 || transparency[i].size() != image.size())
            return {};
        records.append(ImageRecord(image, transparency[i]));
    }
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    // The first record starts after the 6-byte header and one 16-byte directory entry per image,
    // e.g. 6 + 2 × 16 = 38 for two images.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (int i = 0; i < images.size(); ++i) {
        // A size of 256 is written as 0 in the directory.
        out << quint8(images[i].width() & 0xff) << quint8(images[i].height() & 0xff) << quint8(kColours) << quint8(0)
            << quint16(1) << quint16(4) << quint32(records[i].size()) << offset;
        offset += static_cast<quint32>(records[i].size());
    }
    for (const QByteArray& record : records) out.writeRawData(record.constData(), record.size());
    return file;
}

}  // namespace art
