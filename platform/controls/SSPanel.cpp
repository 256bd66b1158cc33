#include "platform/controls/SSPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/controls/Bevels.h"

namespace platform {

SSPanel::SSPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SSPanel::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void SSPanel::setBackColor(const QColor& colour) {
    backColor_ = colour;
    update();
}

void SSPanel::setForeColor(const QColor& colour) {
    foreColor_ = colour;
    update();
}

void SSPanel::setLook(const PanelLook& look) {
    look_ = look;
    update();
}

void SSPanel::setBevelOuter(Bevel bevel) {
    look_.outer = bevel;
    update();
}

void SSPanel::setAlignBottom(bool on) {
    if (alignBottom_ == on) return;
    alignBottom_ = on;
    if (QWidget* parent = parentWidget()) {
        if (on) {
            parent->installEventFilter(this);
            DockToBottom();
        } else {
            parent->removeEventFilter(this);
        }
    }
}

void SSPanel::DockToBottom() {
    const QWidget* parent = parentWidget();
    if (!parent) return;
    setGeometry(0, parent->height() - height(), parent->width(), height());
}

bool SSPanel::eventFilter(QObject* watched, QEvent* event) {
    if (alignBottom_ && watched == parentWidget() && event->type() == QEvent::Resize) DockToBottom();
    return QWidget::eventFilter(watched, event);
}

void SSPanel::Refresh() {
    repaint();
}

void SSPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = rect();
    painter.fillRect(area, backColor_);
    if (look_.outline) area = DrawFrameLine(painter, area, Qt::black);
    if (look_.outer != Bevel::None) area = DrawBevel(painter, area, look_.outer == Bevel::Raised, look_.bevelWidth);
    area.adjust(look_.borderWidth, look_.borderWidth, -look_.borderWidth, -look_.borderWidth);
    if (look_.inner != Bevel::None) DrawBevel(painter, area, look_.inner == Bevel::Raised, look_.bevelWidth);
    if (!caption_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(foreColor_);
        painter.drawText(CaptionArea(size(), look_), kCaptionFlags, caption_);
    }
}

void SSPanel::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(*event);
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void SSPanel::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
    if (clicks_.ReleaseCompletesClick(*event, rect())) emit Click();
}

}  // namespace platform
