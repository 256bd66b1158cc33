#pragma once
// The list of pictures to render (assets/artwork.txt): one line per picture with its
// resource name, SVG source, size and colour depth. The CMake files read the same list,
// so that the build knows every file the tool writes.

#include <QList>
#include <QString>

namespace art {

enum class Depth {
    Palette256,  // bitmap with a palette of at most 256 colours
    Palette16,   // bitmap with a palette of at most 16 colours
    Icon16,      // 16-colour icon with a 32 x 32 and a 16 x 16 image
    TrueColour,  // 24-bit bitmap
};

struct Picture {
    QString name;      // resource name under :/art/
    QString source;    // SVG path relative to the assets folder
    int width = 0;
    int height = 0;
    Depth depth = Depth::Palette256;
    QString numeral;   // card faces only: what a placeholder writes when the source is missing
    QString title;
};

// Reads the list; on a malformed line, returns false and explains in *error.
bool ReadManifest(const QString& path, QList<Picture>* pictures, QString* error);

// The file name the tool writes for a picture: icons are .ico, everything else .png.
QString OutputFileName(const Picture& picture);

}  // namespace art
