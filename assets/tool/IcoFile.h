#pragma once
// Writes a classic 16-colour icon file: one 4-bit image with its own 16-colour palette per
// size, each with a 1-bit transparency mask. Qt's own icon writer only writes 32-bit images.

#include <QByteArray>
#include <QImage>
#include <QList>

namespace art {

// images: Format_Indexed8 with at most 16 colours, each no larger than 256 x 256.
// transparency: for each image, one of the same size whose pixels with alpha below 128
// are see-through in the icon.
// Returns an empty array if an image does not qualify.
QByteArray IcoFile(const QList<QImage>& images, const QList<QImage>& transparency);

}  // namespace art
