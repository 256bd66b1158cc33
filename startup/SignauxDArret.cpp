#include "SignauxDArret.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace startup {

namespace {

constexpr int kSignaux[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// The write end is all the handler touches: write() is safe in a signal handler.
int gÉcriture = -1;
int gLecture = -1;
struct sigaction gAnciens[std::size(kSignaux)];

extern "C" void SurSignal(int numéro) {
    const int errnoAvant = errno;
    const unsigned char octet = static_cast<unsigned char>(numéro);
    [[maybe_unused]] const ssize_t écrit = ::write(gÉcriture, &octet, 1);
    errno = errnoAvant;
}

}  // namespace

SignauxDArrêt::SignauxDArrêt(std::function<void(int)> action) : action_(std::move(action)) {
    if (gÉcriture != -1) throw std::logic_error("SignauxDArrêt: one instance at a time");
    int paire[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paire) != 0)
        throw std::runtime_error("SignauxDArrêt: no socket pair for the signals");
    gÉcriture = paire[0];
    gLecture = paire[1];
    notificateur_ = new QSocketNotifier(gLecture, QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, [this] { Lit(); });
    for (std::size_t i = 0; i < std::size(kSignaux); ++i) {
        struct sigaction nouveau {};
        nouveau.sa_handler = SurSignal;
        sigemptyset(&nouveau.sa_mask);
        nouveau.sa_flags = SA_RESTART;
        ::sigaction(kSignaux[i], &nouveau, &gAnciens[i]);
    }
}

SignauxDArrêt::~SignauxDArrêt() {
    for (std::size_t i = 0; i < std::size(kSignaux); ++i) ::sigaction(kSignaux[i], &gAnciens[i], nullptr);
    delete notificateur_;
    ::close(gÉcriture);
    ::close(gLecture);
    gÉcriture = gLecture = -1;
}

void SignauxDArrêt::Lit() {
    unsigned char octet = 0;
    if (::read(gLecture, &octet, 1) == 1 && action_) action_(octet);
}

}  // namespace startup
