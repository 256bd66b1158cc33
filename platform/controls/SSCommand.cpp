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
    if (picture_.isNull()) return;
    // Centred, and pushed one pixel down and right while the button is held, as a pressed
    // button looks.
    QRect target(QPoint(0, 0), picture_.size() / picture_.devicePixelRatio());
    target.moveCenter(area.center());
    if (isDown()) target.translate(1, 1);
    painter.setClipRect(area);
    painter.drawPixmap(target, picture_);
}

}  // namespace platform
