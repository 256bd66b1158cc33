#include "platform/controls/SSCommand.h"

#include <QPainter>

#include "platform/controls/Bevels.h"
#include "platform/controls/OleColor.h"

namespace platform {

SSCommand::SSCommand(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void SSCommand::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void SSCommand::setForeColor(const QColor& colour) {
    foreColor_ = colour;
    update();
}

void SSCommand::setBevelWidth(int width) {
    bevelWidth_ = width;
    update();
}

QSize SSCommand::sizeHint() const {
    const int frame = 2 * (1 + bevelWidth_);
    return picture_.isNull() ? QSize(32 + frame, 32 + frame) : picture_.size() + QSize(frame + 4, frame + 4);
}

void SSCommand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = rect();
    painter.fillRect(area, OleColor(kSysButtonFace));
    area = DrawFrameLine(painter, area, Qt::black);
    area = DrawBevel(painter, area, !isDown(), bevelWidth_);
    painter.setClipRect(area);
    // Centred, and pushed one pixel down and right while the button is held, as a pressed
    // button looks.
    const QPoint pressed = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    if (!picture_.isNull()) {
        QRect target(QPoint(0, 0), picture_.size() / picture_.devicePixelRatio());
        target.moveCenter(area.center());
        painter.drawPixmap(target.translated(pressed), picture_);
    }
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(foreColor_);
        painter.drawText(area.translated(pressed), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
}

}  // namespace platform
