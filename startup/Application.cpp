#include "Application.h"

#include <exception>

namespace startup {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& échec) {
        if (gestionnaire_) gestionnaire_(échec.what());
    } catch (...) {
        if (gestionnaire_) gestionnaire_("unexpected failure");
    }
    return false;
}

}  // namespace startup
