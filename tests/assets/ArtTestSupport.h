#pragma once
// Helpers shared by the artwork tests.

#include <QImage>
#include <QSet>

// Distinct colours among the pixels that are not see-through.
inline int OpaqueColourCount(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) == 255) colours.insert(argb.pixel(x, y));
    return static_cast<int>(colours.size());
}
