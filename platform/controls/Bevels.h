#pragma once
// The shading shared by the 3D controls: a raised edge is light at the top and left and
// dark at the bottom and right; an inset edge the other way round.

#include <QColor>
#include <QPainter>
#include <QRect>

#include "SystemColours.h"

namespace platform {


// Draws `width` concentric 1-pixel edges just inside `area`; returns the area left inside.
QRect DrawBevel(QPainter& painter, QRect area, bool raised, int width);

// The 2-pixel sunken border of a picture box or framed image; returns the area inside it.
QRect DrawSunkenBorder(QPainter& painter, QRect area);

// The fixed frame of a dialog window, 3 pixels: a raised edge (light grey and black, then
// white and grey) and a 1-pixel band left in the window's own colour; returns the area
// inside it.
QRect DrawDialogFrame(QPainter& painter, QRect area);
inline constexpr int kDialogFrame = 3;

// A 1-pixel line of `colour` just inside `area`; returns the area inside it.
QRect DrawFrameLine(QPainter& painter, QRect area, const QColor& colour);

}  // namespace platform
