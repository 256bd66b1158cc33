#include "Application.h"

#include <exception>

#include "platform/controls/SystemColours.h"

namespace startup {

void UnPixelParPixel() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    for (const char* échelle : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                                "QT_DEVICE_PIXEL_RATIO", "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(échelle);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    platform::UseClassicSystemColours();
}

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
