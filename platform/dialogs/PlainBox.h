#pragma once
// The message box every box of the program is: no icon anywhere (neither beside the text nor
// on the buttons, where some desktop themes put small ones), the text shown as written, and
// the box in the middle of its owner, or of its screen when it has none. Qt places a box
// before it takes its final size, so it is centred again once shown, and again when its
// screen changes size under it.

#include <QMessageBox>

namespace platform {

class PlainBox final : public QMessageBox {
public:
    PlainBox(const QString& title, const QString& text, StandardButtons buttons, QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Centre();
};

}  // namespace platform
