#pragma once
// The Qt application object, in the classic system colours. An error that escapes an event
// handler is not allowed to unwind through the event loop; it becomes the program's fatal
// error.

#include <QApplication>
#include <functional>
#include <string>

namespace startup {

// The windows are laid out in screen pixels, for an 800 x 600 screen: one layout pixel must
// be one pixel of the screen whatever scale the desktop asks for (Xft.dpi, QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS...), and fonts given in points are taken at 96 dots per inch as
// the layout's are. Must run before the application object exists, which reads these once.
void UnPixelParPixel();

class Application final : public QApplication {
public:
    Application(int& argc, char** argv);
    void SurÉchec(std::function<void(const std::string&)> gestionnaire) { gestionnaire_ = std::move(gestionnaire); }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::function<void(const std::string&)> gestionnaire_;
};

}  // namespace startup
