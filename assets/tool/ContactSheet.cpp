#include "ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace art {

namespace {

constexpr int kSheetWidth = 1800;
constexpr int kMargin = 12;
constexpr int kScale = 3;
constexpr int kGap = 8;
constexpr QRgb kGround = 0xff808080;  // mid grey: neither white bands nor dark fills vanish on it

QFont LabelFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    return font;
}

// The picture as a stretching control paints it: smoothly scaled, proportions ignored.
QImage StretchedAsShown(const QImage& image, QSize size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The images of one cell, left to right: the picture at 1:1 and 3:1, then, for a picture a
// control stretches, the stretched picture at 1:1 and 3:1.
QList<QImage> CellImages(const SheetEntry& entry) {
    const QImage image = entry.image.convertToFormat(QImage::Format_ARGB32);
    if (entry.shownAs.isEmpty()) return {image};
    return {image, StretchedAsShown(image, entry.shownAs)};
}

int StripWidth(const QImage& image) { return image.width() + kGap + image.width() * kScale; }

// One cell: the name above, the images side by side below it.
QSize CellSize(const SheetEntry& entry, int labelHeight) {
    int width = -2 * kGap;
    int height = 0;
    for (const QImage& image : CellImages(entry)) {
        width += StripWidth(image) + 2 * kGap;
        height = std::max(height, image.height() * kScale);
    }
    const int labelWidth = QFontMetrics(LabelFont()).horizontalAdvance(entry.label);
    return {std::max(labelWidth, width), labelHeight + kGap / 2 + height};
}

}  // namespace

QImage ContactSheet(const QList<SheetEntry>& entries) {
    const int labelHeight = QFontMetrics(LabelFont()).height();
    // First pass: lay the cells out in rows; second: paint them.
    QList<QPoint> origins;
    int x = kMargin;
    int y = kMargin;
    int rowHeight = 0;
    for (const SheetEntry& entry : entries) {
        const QSize cell = CellSize(entry, labelHeight);
        if (x > kMargin && x + cell.width() > kSheetWidth - kMargin) {
            x = kMargin;
            y += rowHeight + 2 * kMargin;
            rowHeight = 0;
        }
        origins.append(QPoint(x, y));
        x += cell.width() + 2 * kMargin;
        rowHeight = std::max(rowHeight, cell.height());
    }
    QImage sheet(kSheetWidth, y + rowHeight + kMargin, QImage::Format_RGB32);
    sheet.fill(kGround);
    QPainter painter(&sheet);
    painter.setFont(LabelFont());
    painter.setPen(Qt::white);
    for (int i = 0; i < entries.size(); ++i) {
        const SheetEntry& entry = entries[i];
        const QPoint at = origins[i];
        painter.drawText(QRect(at.x(), at.y(), kSheetWidth, labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         entry.label);
        const int top = at.y() + labelHeight + kGap / 2;
        int left = at.x();
        for (const QImage& image : CellImages(entry)) {
            painter.drawImage(left, top, image);
            painter.drawImage(QRect(left + image.width() + kGap, top, image.width() * kScale, image.height() * kScale),
                              image);
            left += StripWidth(image) + 2 * kGap;
        }
    }
    return sheet;
}

}  // namespace art
