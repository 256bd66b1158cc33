// The yardstick for start-up: the least a Qt Widgets program does to put a window on screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(482, 347);
    window.show();
    return QApplication::exec();
}
