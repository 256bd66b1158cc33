#pragma once
// A window manager's request to close a window (WM_DELETE_WINDOW) that arrives while a modal
// message box blocks that window is dropped by Qt, so the window would never hear of it. This
// filter takes such a request over: it closes the box, as the box's own Escape would, then
// closes the window the request was for, as if no box had been open.

#include <QAbstractNativeEventFilter>
#include <cstdint>

namespace platform {

class BlockedCloseFilter final : public QAbstractNativeEventFilter {
public:
    // Looks the two atoms up on the application's X connection; without one, it lets
    // everything through.
    BlockedCloseFilter();
    // With the atoms given, for tests that make up the events.
    BlockedCloseFilter(std::uint32_t protocolsAtom, std::uint32_t deleteWindowAtom)
        : protocols_(protocolsAtom), deleteWindow_(deleteWindowAtom) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t protocols_ = 0;
    std::uint32_t deleteWindow_ = 0;
};

}  // namespace platform
