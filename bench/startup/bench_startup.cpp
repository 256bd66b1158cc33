// Start-up as the user sees it, on a private X server: from process start to the start-up
// window on screen, and from the click on its start button to the main window on screen,
// beside a minimal Qt window, bare and with one line of text, started the same way in the same
// run.
//
//   bench_startup PROGRAM MINIMAL_WINDOW
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::string gProgram, gMinimal;
pid_t gServer = -1;
Display* gDisplay = nullptr;

std::string Run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

void StartServer() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-noreset", nullptr};
    if (posix_spawnp(&gServer, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        throw std::runtime_error("cannot start Xvfb");
    close(fds[1]);
    char number[16] = {};
    if (read(fds[0], number, sizeof number - 1) <= 0) throw std::runtime_error("Xvfb gave no display");
    close(fds[0]);
    std::string name = ":";
    name += std::to_string(std::atoi(number));
    setenv("DISPLAY", name.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Qt wants a private runtime folder; without one every start prints a warning.
    static char runtime[] = "/tmp/mirovaline-bench-XXXXXX";
    if (mkdtemp(runtime) != nullptr) setenv("XDG_RUNTIME_DIR", runtime, 0);
    Run("xrandr --newmode 800x600 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync 2>/dev/null");
    Run("xrandr --addmode screen 800x600 2>/dev/null");
    gDisplay = XOpenDisplay(name.c_str());
    if (!gDisplay) throw std::runtime_error("cannot open " + name);
    XSelectInput(gDisplay, DefaultRootWindow(gDisplay), SubstructureNotifyMask);
}

void StopServer() {
    if (gDisplay) XCloseDisplay(gDisplay);
    if (gServer > 0) {
        kill(gServer, SIGTERM);
        waitpid(gServer, nullptr, 0);
    }
}

// Waits for the next top-level window to be mapped; returns its size.
std::pair<int, int> WaitForMap() {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        while (XPending(gDisplay)) {
            XEvent event;
            XNextEvent(gDisplay, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                XWindowAttributes attributes{};
                XGetWindowAttributes(gDisplay, event.xmap.window, &attributes);
                return {attributes.width, attributes.height};
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    throw std::runtime_error("no window was mapped");
}

void Drain() {
    XSync(gDisplay, False);
    while (XPending(gDisplay)) {
        XEvent event;
        XNextEvent(gDisplay, &event);
    }
}

pid_t Spawn(const std::string& program, const char* argument = nullptr) {
    pid_t pid = -1;
    const char* argv[] = {program.c_str(), argument, nullptr};
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        throw std::runtime_error("cannot start " + program);
    return pid;
}

// Resident memory of a running program, in MiB (VmRSS), or 0 when it cannot be read.
double ResidentMiB(pid_t pid) {
    FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!status) return 0;
    char line[256];
    double kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %lf kB", &kib) == 1) break;
    std::fclose(status);
    return kib / 1024.0;
}

void End(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // A killed program cannot set the screen back; the benchmark does it for the next round.
    Run("xrandr -s 1024x768 2>/dev/null");
    Drain();
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void MinimalWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        Drain();
        const auto start = Clock::now();
        const pid_t pid = Spawn(gMinimal);
        WaitForMap();
        state.SetIterationTime(Seconds(start));
        state.counters["rss_MiB"] = ResidentMiB(pid);
        End(pid);
    }
}

void MinimalWindowWithTextShown(benchmark::State& state) {
    for (auto _ : state) {
        Drain();
        const auto start = Clock::now();
        const pid_t pid = Spawn(gMinimal, "--text");
        WaitForMap();
        state.SetIterationTime(Seconds(start));
        End(pid);
    }
}

void StartupWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        Drain();
        const auto start = Clock::now();
        const pid_t pid = Spawn(gProgram);
        WaitForMap();
        state.SetIterationTime(Seconds(start));
        End(pid);
    }
}

void MainWindowAfterStartClick(benchmark::State& state) {
    for (auto _ : state) {
        Drain();
        const pid_t pid = Spawn(gProgram);
        WaitForMap();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Drain();
        // The start button lies across the start-up window, centred on the 1024 x 768 screen.
        XTestFakeMotionEvent(gDisplay, -1, 510, 455, CurrentTime);
        XSync(gDisplay, False);
        const auto start = Clock::now();
        XTestFakeButtonEvent(gDisplay, 1, True, CurrentTime);
        XTestFakeButtonEvent(gDisplay, 1, False, CurrentTime);
        XFlush(gDisplay);
        for (;;) {
            const auto [width, height] = WaitForMap();
            if (width >= 800 && height >= 600) break;
        }
        state.SetIterationTime(Seconds(start));
        state.counters["rss_MiB"] = ResidentMiB(pid);
        End(pid);
    }
}

}  // namespace

BENCHMARK(MinimalWindowShown)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(MinimalWindowWithTextShown)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(StartupWindowShown)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(MainWindowAfterStartClick)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_startup PROGRAM MINIMAL_WINDOW\n");
        return 2;
    }
    gProgram = argv[1];
    gMinimal = argv[2];
    try {
        StartServer();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        StopServer();
        return 1;
    }
    StopServer();
    benchmark::Shutdown();
    return 0;
}
