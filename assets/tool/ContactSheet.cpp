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

// One cell: the name above, the picture at 1:1 and at 3:1 side by side below it.
QSize CellSize(const SheetEntry& entry, int labelHeight) {
    const QSize s = entry.image.size();
    const int labelWidth = QFontMetrics(LabelFont()).horizontalAdvance(entry.label);
    const int width = std::max(labelWidth, s.width() + kGap + s.width() * kScale);
    return {width, labelHeight + kGap / 2 + s.height() * kScale};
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
        const QImage image = entry.image.convertToFormat(QImage::Format_ARGB32);
        const int top = at.y() + labelHeight + kGap / 2;
        painter.drawImage(at.x(), top, image);
        painter.drawImage(QRect(at.x() + image.width() + kGap, top, image.width() * kScale, image.height() * kScale),
                          image);
    }
    return sheet;
}

}  // namespace art
