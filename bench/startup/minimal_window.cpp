// The yardsticks for start-up: the least a Qt Widgets program does to put a window on screen
// and, with --text, to put one with a line of text on it (the first text a program shows
// pays for the font system's start: fontconfig and the first face loaded).
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(482, 347);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* label = new QLabel(QStringLiteral("Version 1.0"), &window);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(16);
        font.setBold(true);
        label->setFont(font);
        label->adjustSize();
    }
    window.show();
    return QApplication::exec();
}
