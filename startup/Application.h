#pragma once
// The Qt application object: an error that escapes an event handler is not allowed to
// unwind through the event loop; it becomes the program's fatal error.

#include <QApplication>
#include <functional>
#include <string>

namespace startup {

class Application final : public QApplication {
public:
    Application(int& argc, char** argv);
    void SurÉchec(std::function<void(const std::string&)> gestionnaire) { gestionnaire_ = std::move(gestionnaire); }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::function<void(const std::string&)> gestionnaire_;
};

}  // namespace startup
