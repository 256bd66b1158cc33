#include "DisplayGuard.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// What the program sends once it has set the display back.
constexpr char kSetBack = 'B';

void SayUnguarded(const std::string& program, int error) {
    std::fprintf(stderr, "%s: not started (%s); after a crash the screen would not be set back\n", program.c_str(),
                 std::strerror(error));
}

}  // namespace

DisplayGuard::~DisplayGuard() {
    if (end_ >= 0) ::close(end_);
}

void DisplayGuard::Arm(const SavedDisplay& saved) {
    if (program_.empty() || process_ != 0) return;
    // Both ends close on exec: no other program started from this one (a help viewer) may hold
    // the program's end open, or the guard would wait for that program instead.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        SayUnguarded(program_, errno);
        return;
    }
    std::vector<std::string> words = ToWords(saved);
    std::vector<char*> arguments{program_.data()};
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // The guard starts from a clean state, its own program rather than a copy of this one:
    // this process has Qt's threads and X connections, which a fork would copy half-made.
    // posix_spawn runs nothing in the child but the steps below before the exec. The guard's
    // end becomes its input; it gets a session of its own, out of reach of what interrupts the
    // program's process group (Ctrl+C, the terminal closing), with default signal handling.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t every, none;
    sigfillset(&every);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &every);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t process = 0;
    const int error = ::posix_spawn(&process, program_.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (error != 0) {
        ::close(ends[0]);
        SayUnguarded(program_, error);
        return;
    }
    process_ = process;
    end_ = ends[0];
}

void DisplayGuard::Disarm() {
    if (process_ == 0) return;
    // A guard already gone is no matter: no SIGPIPE for a write to its closed end.
    [[maybe_unused]] const ssize_t sent = ::send(end_, &kSetBack, 1, MSG_NOSIGNAL);
    ::close(end_);
    end_ = -1;
    // The guard ends as soon as it reads the end after the notice: reaped here, it leaves no
    // zombie for the rest of the run.
    while (::waitpid(process_, nullptr, 0) < 0 && errno == EINTR) {
    }
    process_ = 0;
}

bool ProgramSetTheDisplayBack(int socket) {
    bool setBack = false;
    char received[64];
    for (;;) {
        const ssize_t count = ::read(socket, received, sizeof received);
        if (count > 0) {
            setBack = received[count - 1] == kSetBack;
        } else if (count == 0 || errno != EINTR) {
            return setBack;
        }
    }
}

void IgnoreTheTerminal() {
    [[maybe_unused]] const int root = ::chdir("/");
    for (const int signal : {SIGINT, SIGQUIT, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE}) std::signal(signal, SIG_IGN);
}

}  // namespace platform
