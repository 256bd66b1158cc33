#pragma once
// Turns one entry of the picture list into the bitmap file the program embeds.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include "Manifest.h"

namespace art {

struct Rendered {
    QByteArray file;        // the bytes to write (PNG or icon file)
    QList<QImage> images;   // what the file holds, for the review sheet
    bool placeholder = false;
};

// Renders `picture` from its SVG source under assetsDir. A missing card face gets a plain
// placeholder so the build goes on while the faces are painted; any other missing or
// unreadable source is an error (returns false and explains in *error). An icon's 16 x 16
// image is drawn from "<source>-16.svg" when that file exists, else from the source itself.
bool RenderPicture(const Picture& picture, const QString& assetsDir, Rendered* rendered, QString* error);

}  // namespace art
