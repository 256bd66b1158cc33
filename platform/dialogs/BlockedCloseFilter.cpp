#include "platform/dialogs/BlockedCloseFilter.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

[[maybe_unused]] std::uint32_t InternAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return 0;
    const std::uint32_t atom = reply->atom;
    std::free(reply);
    return atom;
}

}  // namespace

BlockedCloseFilter::BlockedCloseFilter() {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    protocols_ = InternAtom(x11->connection(), "WM_PROTOCOLS");
    deleteWindow_ = InternAtom(x11->connection(), "WM_DELETE_WINDOW");
#endif
}

bool BlockedCloseFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (protocols_ == 0 || deleteWindow_ == 0 || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    if (request->format != 32 || request->type != protocols_ || request->data.data32[0] != deleteWindow_) return false;

    QWidget* window = QWidget::find(static_cast<WId>(request->window));
    QWidget* box = QApplication::activeModalWidget();
    // Without a box, or for the box itself, Qt's own handling is the right one.
    if (window == nullptr || !window->isWindow() || box == nullptr || box == window) return false;
    box->close();
    window->close();
    return true;
}

}  // namespace platform
