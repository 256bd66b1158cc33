#include "PrivateXServer.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace bench {

namespace {

// Long enough for a start on a loaded machine; only a program that hangs or misses reaches it.
constexpr auto kPatience = std::chrono::seconds(60);

void RunQuietly(const std::string& command) {
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
        }
        pclose(pipe);
    }
}

std::string Ended(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return {};
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    return "was ended by signal " + std::to_string(WTERMSIG(status));
}

}  // namespace

PrivateXServer::PrivateXServer() {
    try {
        Start();
    } catch (...) {
        Stop();
        throw;
    }
}

PrivateXServer::~PrivateXServer() { Stop(); }

void PrivateXServer::Start() {
    // Qt wants a private runtime folder; without one every start prints a warning. It also
    // keeps what Xvfb prints, which is only worth showing when it fails (it tells of every
    // display number it finds taken by another server before it settles on a free one).
    char runtime[] = "/tmp/mirovaline-bench-XXXXXX";
    if (mkdtemp(runtime) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    runtimeFolder_ = runtime;
    setenv("XDG_RUNTIME_DIR", runtime, 1);
    const std::string log = runtimeFolder_ + "/xvfb.log";

    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        throw std::runtime_error("cannot start Xvfb");
    }
    char number[16] = {};
    const ssize_t got = read(fds[0], number, sizeof number - 1);
    close(fds[0]);
    if (got <= 0) {
        std::string message = "Xvfb gave no display number; it said:\n";
        if (FILE* file = std::fopen(log.c_str(), "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, file)) message += line;
            std::fclose(file);
        }
        throw std::runtime_error(message);
    }
    std::string name = ":";
    name += std::to_string(std::atoi(number));
    setenv("DISPLAY", name.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    RunQuietly("xrandr --newmode 800x600 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync");
    RunQuietly("xrandr --addmode screen 800x600");

    display_ = XOpenDisplay(name.c_str());
    if (!display_) throw std::runtime_error("cannot open the display " + name);
    root_ = DefaultRootWindow(display_);
    int damageError = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &damageError))
        throw std::runtime_error("Xvfb has no DAMAGE extension: cannot see when a window is painted");
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XDamageCreate(display_, root_, XDamageReportRawRectangles);
    Drain();
}

void PrivateXServer::Stop() {
    if (display_) XCloseDisplay(display_);
    display_ = nullptr;
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        server_ = -1;
    }
    if (!runtimeFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtimeFolder_, ignored);
    }
}

void PrivateXServer::Drain() {
    XSync(display_, False);
    while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
    }
}

bool PrivateXServer::NextEvent(XEvent& event, Clock::time_point deadline) {
    for (;;) {
        if (XPending(display_)) {
            XNextEvent(display_, &event);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        // Wakes as soon as the server sends something, or after a while to let the caller check
        // on its program.
        pollfd wait{ConnectionNumber(display_), POLLIN, 0};
        poll(&wait, 1, static_cast<int>(std::min<long long>(left, 50)));
        if (!XPending(display_)) return false;  // nothing yet: the caller looks at its program
    }
}

ShownWindow PrivateXServer::WaitShown(pid_t pid, const std::string& what, int minWidth, int minHeight) {
    const auto deadline = Clock::now() + kPatience;
    ShownWindow shown;
    Window window = 0;
    int x = 0, y = 0;
    while (Clock::now() < deadline) {
        XEvent event;
        if (!NextEvent(event, deadline)) {
            if (const std::string ended = Ended(pid); !ended.empty())
                throw std::runtime_error(what + ": the program " + ended + " before its window was " +
                                         (window ? "painted" : "shown"));
            continue;
        }
        if (!window && event.type == MapNotify && !event.xmap.override_redirect) {
            const Clock::time_point now = Clock::now();
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(display_, event.xmap.window, &attributes)) continue;
            if (attributes.width < minWidth || attributes.height < minHeight) continue;
            window = event.xmap.window;
            shown.mapped = now;
            shown.width = attributes.width;
            shown.height = attributes.height;
            x = attributes.x;
            y = attributes.y;
        } else if (window && event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            const XRectangle& a = damage.area;
            const bool inside = a.x < x + shown.width && x < a.x + a.width && a.y < y + shown.height &&
                                y < a.y + a.height && a.width > 0 && a.height > 0;
            if (inside) {
                shown.painted = Clock::now();
                return shown;
            }
        }
    }
    throw std::runtime_error(what + ": no window of at least " + std::to_string(minWidth) + " x " +
                             std::to_string(minHeight) + (window ? " was painted" : " was shown") + " within " +
                             std::to_string(kPatience.count()) + " s");
}

void PrivateXServer::Click(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}

bool PrivateXServer::AnyTopLevelViewable() {
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    bool viewable = false;
    if (XQueryTree(display_, root_, &rootReturn, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !viewable; ++i) {
            XWindowAttributes attributes{};
            viewable = XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable;
        }
        if (children) XFree(children);
    }
    return viewable;
}

void PrivateXServer::AfterEnd(const std::string& what) {
    // The server drops a dead client's windows once it notices the closed connection.
    const auto deadline = Clock::now() + kPatience;
    XEvent event;
    while (AnyTopLevelViewable()) {
        if (Clock::now() > deadline) throw std::runtime_error(what + ": its window stayed on screen after it ended");
        NextEvent(event, deadline);
    }
    if (XRRScreenConfiguration* config = XRRGetScreenInfo(display_, root_)) {
        Rotation rotation = 0;
        const SizeID current = XRRConfigCurrentConfiguration(config, &rotation);
        int sizes = 0;
        const XRRScreenSize* size = XRRConfigSizes(config, &sizes);
        for (int i = 0; i < sizes; ++i) {
            if (size[i].width == 1024 && size[i].height == 768 && i != current) {
                XRRSetScreenConfig(display_, config, root_, i, RR_Rotate_0, CurrentTime);
            }
        }
        XRRFreeScreenConfigInfo(config);
    }
    Drain();
}

}  // namespace bench
