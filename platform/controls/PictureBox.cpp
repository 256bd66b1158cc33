#include "platform/controls/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/controls/Bevels.h"

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::setBackColor(const QColor& colour) {
    backColor_ = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    const QRect inside = DrawSunkenBorder(painter, rect());
    if (picture_.isNull()) return;
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) { clicks_.Press(*event); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.ReleaseCompletesClick(*event, rect())) emit Click();
}

}  // namespace platform
