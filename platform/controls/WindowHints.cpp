#include "platform/controls/WindowHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#if defined(MIROVALINE_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace platform {

#if defined(MIROVALINE_HAVE_XCB) && QT_CONFIG(xcb)

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

}  // namespace

bool KeepOutOfTaskbar(QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t state = InternAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) return false;
    const auto id = static_cast<xcb_window_t>(window.winId());  // creates the native window
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
    return true;
}

#else

bool KeepOutOfTaskbar(QWidget&) {
    return false;
}

#endif

namespace {

// Watches every window of the application: a minimised state, whoever set it, is undone from
// the event loop, once Qt has taken the window manager's change in.
class Unminimiser final : public QObject {
public:
    explicit Unminimiser(QCoreApplication& application) : QObject(&application) {
        application.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange) return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && window->isWindow() && window->isMinimized())
            QMetaObject::invokeMethod(this, [window = QPointer<QWidget>(window)] { Restore(window); },
                                      Qt::QueuedConnection);
        return false;
    }

private:
    static void Restore(QWidget* window) {
        if (!window || !window->isVisible() || !window->isMinimized()) return;
        // On X11, leaving the minimised state maps the window again, which asks the window
        // manager to show it.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    }
};

}  // namespace

void NeverStayMinimised(QCoreApplication& application) {
    new Unminimiser(application);
}

}  // namespace platform
