/*
 * A picture control. Each setter stores its value and schedules a repaint. paintEvent draws the
 * frame first, then draws the picture clipped to the area inside the frame. Mouse events are
 * passed on as signals, and a Click is raised only when ClickTracker sees a left press and release
 * on the control.
 */
#include "platform/controls/Image.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/controls/Bevels.h"

namespace platform {

Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void Image::setStretch(bool on) {
    stretch_ = on;
    update();
}

void Image::setBorderStyle(int style) {
    // Any nonzero style becomes 1.
    borderStyle_ = style == 0 ? 0 : 1;
    update();
}

void Image::setFlat(bool on) {
    flat_ = on;
    update();
}

int Image::frameWidth() const {
    if (borderStyle_ == 0) return 0;
    return flat_ ? 1 : 2;
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect inside = rect();
    // The rectangle a frame function returns is inset by frameWidth(): 1 for the flat line, 2 for
    // the sunken border.
    if (borderStyle_ == 1) inside = flat_ ? DrawFrameLine(painter, inside, Qt::black) : DrawSunkenBorder(painter, inside);
    if (picture_.isNull()) return;
    // The clip stops a picture larger than the inside area from covering the frame.
    painter.setClipRect(inside);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is scaled to fill the whole inside rectangle.
        painter.drawPixmap(inside, picture_);
    } else {
        painter.drawPixmap(inside.topLeft(), picture_);
    }
}

void Image::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(*event);
    // The press is recorded before MouseDown is emitted, whatever the button.
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
    // MouseUp is emitted before Click, and the release point is tested against the control's own
    // rectangle.
    if (clicks_.ReleaseCompletesClick(*event, rect())) emit Click();
}

}  // namespace platform
