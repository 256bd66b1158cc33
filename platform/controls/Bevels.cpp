/*
 * Draws the rings that make the 3D edges. Each function draws one or more 1-pixel rings inside its
 * area and returns the smaller rectangle left inside them, so the caller can draw the next layer
 * or the content there.
 */
#include "Bevels.h"

namespace platform {

namespace {

// One ring of 1-pixel lines along the inside of `area`.
void DrawEdge(QPainter& painter, const QRect& area, const QColor& topLeft, const QColor& bottomRight) {
    // An empty area draws nothing, so a bevel wider than half the control stops drawing once the
    // area is used up.
    if (area.width() <= 0 || area.height() <= 0) return;
    painter.setPen(topLeft);
    // QRect's right() and bottom() are the last pixels inside the area, so every line stays within
    // it.
    painter.drawLine(area.left(), area.top(), area.right(), area.top());
    painter.drawLine(area.left(), area.top(), area.left(), area.bottom());
    painter.setPen(bottomRight);
    painter.drawLine(area.left(), area.bottom(), area.right(), area.bottom());
    painter.drawLine(area.right(), area.top(), area.right(), area.bottom());
}

}  // namespace

QRect DrawBevel(QPainter& painter, QRect area, bool raised, int width) {
    for (int i = 0; i < width; ++i) {
        DrawEdge(painter, area, raised ? kButtonHighlight : kButtonShadow, raised ? kButtonShadow : kButtonHighlight);
        area.adjust(1, 1, -1, -1);
    }
    return area;
}

QRect DrawSunkenBorder(QPainter& painter, QRect area) {
    DrawEdge(painter, area, kButtonShadow, kButtonHighlight);
    area.adjust(1, 1, -1, -1);
    DrawEdge(painter, area, kButtonDarkShadow, kButtonFace);
    // Two rings were drawn, so the area returned is 2 pixels smaller on each side.
    return area.adjusted(1, 1, -1, -1);
}

QRect DrawDialogFrame(QPainter& painter, QRect area) {
    DrawEdge(painter, area, kButtonFace, kButtonDarkShadow);
    area.adjust(1, 1, -1, -1);
    DrawEdge(painter, area, kButtonHighlight, kButtonShadow);
    // The area is already 1 pixel in, and 2 more makes kDialogFrame. The third band is left
    // undrawn and keeps the window's colour.
    return area.adjusted(kDialogFrame - 1, kDialogFrame - 1, 1 - kDialogFrame, 1 - kDialogFrame);
}

QRect DrawFrameLine(QPainter& painter, QRect area, const QColor& colour) {
    DrawEdge(painter, area, colour, colour);
    return area.adjusted(1, 1, -1, -1);
}

}  // namespace platform
