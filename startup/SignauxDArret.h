#pragma once
// The system's requests to end the program (SIGINT and SIGQUIT from a terminal's Ctrl+C and
// Ctrl+\, SIGTERM, SIGHUP when the session goes), handed to the event loop as a call like any
// other event, so that the program ends its usual way and sets the display back.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace startup {

class SignauxDArrêt final : public QObject {
public:
    // `action` runs on the event loop's thread with the signal's number. One instance at a
    // time; the former handlers come back when it is destroyed.
    explicit SignauxDArrêt(std::function<void(int)> action);
    ~SignauxDArrêt() override;
    SignauxDArrêt(const SignauxDArrêt&) = delete;
    SignauxDArrêt& operator=(const SignauxDArrêt&) = delete;

private:
    void Lit();

    std::function<void(int)> action_;
    QSocketNotifier* notificateur_ = nullptr;
};

}  // namespace startup
