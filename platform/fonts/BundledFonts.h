#pragma once
// The faces the layout names are Windows faces. Comic Neue is bundled with the program as
// the Comic Sans MS stand-in; Liberation Serif and Liberation Sans (fonts-liberation2)
// stand in for Times New Roman, Arial and MS Sans Serif.
//
// Sizes are given in points as the layout writes them and turned into pixels at 96 dots per
// inch (8.25 pt = 11 px), so that the 800 x 600 board looks the same on any screen.

#include <QFont>
#include <QString>

namespace platform {

// Registers the bundled faces and the substitutions once; later calls do nothing.
// Needs a QGuiApplication.
void InstallBundledFonts();

// The family that really draws a face of the layout ("Comic Sans MS" -> "Comic Neue", ...).
QString SubstituteFamily(const QString& layoutFace);

// Pixel size of a point size at 96 dots per inch, rounded to the nearest pixel.
int PixelsForPoints(double points);

// A font of the layout: face, size in points, bold, underline.
QFont LayoutFont(const QString& face, double points, bool bold = false, bool underline = false);

}  // namespace platform
