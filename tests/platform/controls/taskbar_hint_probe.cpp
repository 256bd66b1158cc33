// On a real X server: a window given the task-bar hint before it is shown still carries
// _NET_WM_STATE_SKIP_TASKBAR once Qt has mapped it. Exit status 0 when it does.
#include <QApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/controls/WindowHints.h"

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::puts("FAIL: not running on X11");
        return 1;
    }
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    if (!platform::KeepOutOfTaskbar(window)) {
        std::puts("FAIL: the hint was not written");
        return 1;
    }
    window.setGeometry(0, 0, 320, 200);
    window.show();
    QApplication::processEvents();

    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    auto* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), state, XCB_ATOM_ATOM, 0, 64),
        nullptr);
    bool found = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) found |= atoms[i] == skip;
    }
    std::free(reply);
    std::puts(found ? "window kept out of the task bar" : "FAIL: _NET_WM_STATE_SKIP_TASKBAR missing after show");
    return found ? 0 : 1;
}
