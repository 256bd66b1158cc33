#include "PlainBox.h"

#include <QAbstractButton>
#include <QIcon>
#include <QScreen>

namespace platform {

PlainBox::PlainBox(const QString& title, const QString& text, StandardButtons buttons, QWidget* owner)
    : QMessageBox(QMessageBox::NoIcon, title, text, buttons, owner) {
    setTextFormat(Qt::PlainText);
    for (QAbstractButton* button : this->buttons()) button->setIcon(QIcon());
    if (QScreen* screen = this->screen())
        connect(screen, &QScreen::geometryChanged, this, [this] {
            if (isVisible()) Centre();
        });
}

void PlainBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    Centre();
}

void PlainBox::Centre() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = owner ? owner->frameGeometry() : screen()->availableGeometry();
    const QRect frame = frameGeometry();
    move(pos() + area.center() - frame.center());
}

}  // namespace platform
