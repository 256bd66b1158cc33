#include "platform/dialogs/Dialogs.h"

#include "platform/dialogs/PlainBox.h"

namespace platform {

bool QtDialogs::Question(const QString& title, const QString& text) {
    PlainBox box(title, text, QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::Notice(const QString& title, const QString& text) {
    PlainBox box(title, text, QMessageBox::Ok, parent_);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace platform
