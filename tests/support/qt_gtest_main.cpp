// main() for GoogleTest suites that need a QApplication, in the program's own colours. Widget tests run on the offscreen
// platform unless the caller asks for another one (the X server tests set their own DISPLAY
// and QT_QPA_PLATFORM=xcb).
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/controls/SystemColours.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::UseClassicSystemColours();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
