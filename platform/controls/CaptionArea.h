#pragma once
// Where a 3D panel draws its caption, and whether a text fits there.
//
// Seen from the outside in, a 3D panel has: an optional 1-pixel black outline, the outer
// bevel (BevelWidth pixels when there is one), the border band in the back colour
// (BorderWidth pixels), the inner bevel (BevelWidth pixels when there is one), then the face.
// The caption is drawn centred on the face, wrapped at word boundaries, across the face's whole
// width and one pixel clear of its top and bottom edges. The panel's painter and the
// text-fit checks both use this, so a text that passes the check is the text the user sees
// whole.
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform {

enum class Bevel { None = 0, Inset = 1, Raised = 2 };

struct PanelLook {
    Bevel outer = Bevel::Raised;
    Bevel inner = Bevel::None;
    int bevelWidth = 1;
    int borderWidth = 3;
    bool outline = false;
};

// Flags of the caption's text layout: centred both ways, wrapped at word boundaries.
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

inline int FrameThickness(const PanelLook& look) {
    return (look.outline ? 1 : 0) + (look.outer != Bevel::None ? look.bevelWidth : 0) + look.borderWidth +
           (look.inner != Bevel::None ? look.bevelWidth : 0);
}

inline QRect CaptionArea(QSize panelSize, const PanelLook& look) {
    const int frame = FrameThickness(look);
    return QRect(QPoint(0, 0), panelSize).adjusted(frame, frame + 1, -frame, -frame - 1);
}

// True when the text, wrapped and centred in the caption area, is shown whole. Text that
// needs several lines must have no line wider than the area and the lines together no taller
// than it. Text on a single line only needs its letters to stand on the face: a title set in
// a large font in a thin band (a 19-pixel font in a 20-pixel panel) is whole when its ink
// fits, though its line spacing would not.
inline bool CaptionFits(const QString& text, const QFont& font, QSize panelSize, const PanelLook& look) {
    const QRect area = CaptionArea(panelSize, look);
    const QFontMetrics metrics(font);
    const bool oneLine = !text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(text) <= area.width();
    if (oneLine) return metrics.tightBoundingRect(text).height() <= panelSize.height() - 2 * FrameThickness(look);
    const QRect needed = metrics.boundingRect(area, kCaptionFlags, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

}  // namespace platform
