#pragma once
// Colour reduction for the palette bitmaps. Qt's own conversion to Format_Indexed8 dithers
// against a fixed palette, which turns the flat fills of the drawings into speckle. Here the
// palette is built from the picture itself: every colour is kept when there are few enough;
// otherwise the colours that cover a large area are kept exactly and the rest (mostly the
// antialiased edges) are shared out by median cut. Pixels map to the nearest palette colour,
// without dithering, so a flat area stays one colour.

#include <QImage>
#include <QList>
#include <QRgb>

namespace art {

// The palette chosen for an image: at most maxColours entries, most used first. Pixels with
// alpha below 128 are see-through and left out; the others count as opaque.
QList<QRgb> ChoosePalette(const QImage& image, int maxColours);

// The image as Format_Indexed8 with a palette of at most maxColours entries (2 to 256).
// Alpha is dropped: flatten a picture onto its ground first.
QImage ToPalette(const QImage& image, int maxColours);

// The image's pixels mapped onto the given palette (nearest colour, no dithering).
QImage MapToPalette(const QImage& image, const QList<QRgb>& palette);

}  // namespace art
