// Start-up as the user sees it, on a private X server: from process start to the start-up
// window on screen, and from the click on its start button to the main window on screen,
// beside a minimal Qt window, bare and with one line of text.
//
// Each round starts every case once, in an order that turns from round to round, and every
// case goes through the same driver: the same spawn, the same watch on the X server, the same
// reading of memory and the same kill. Two moments are timed: the map (the window exists on
// screen) and the first paint (its first pixels arrive). The program loads its fonts before
// it maps its window while a minimal window does so after, so only the first paint compares
// like with like. Resident memory is read once it has settled after the first paint.
//
//   bench_startup PROGRAM MINIMAL_WINDOW [--rounds N]
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "PrivateXServer.h"
#include "Spread.h"

extern char** environ;

namespace {

using bench::Clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Resident memory of a running program in MiB (VmRSS), or a negative value once it is gone.
double ResidentMiB(pid_t pid) {
    FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!status) return -1;
    char line[256];
    double kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %lf kB", &kib) == 1) break;
    std::fclose(status);
    return kib / 1024.0;
}

// Resident memory once it has stopped moving: eight readings 25 ms apart within 1 % of each
// other (a program that has shown its window still loads what its first paint asked for).
double SettledResidentMiB(pid_t pid, const std::string& what) {
    std::vector<double> readings;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        const double now = ResidentMiB(pid);
        if (now < 0) throw std::runtime_error(what + ": the program ended while its memory was read");
        readings.push_back(now);
        if (readings.size() >= 8) {
            const auto last = readings.end() - 8;
            const auto [low, high] = std::minmax_element(last, readings.end());
            if (*high - *low <= 0.01 * *high) return now;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    throw std::runtime_error(what + ": its resident memory did not settle within 30 s");
}

// One started program, ended by SIGKILL whatever happens: the same way out for every case.
class Started {
public:
    Started(const std::string& program, const char* argument) {
        const char* argv[] = {program.c_str(), argument, nullptr};
        start = Clock::now();
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            throw std::runtime_error("cannot start " + program);
    }
    ~Started() {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    pid_t pid = -1;
    Clock::time_point start;
};

struct Measures {
    std::vector<double> mapped, painted, resident;  // ms, ms, MiB; one of each per round
};

// The program's start-up window, then its main window after a click on the start button.
struct ProgramMeasures {
    Measures startup, main;
};

// What every case keeps of a window: its map and first paint, timed from `from`, and the
// resident memory of its program once settled.
void Record(const bench::ShownWindow& shown, Clock::time_point from, pid_t pid, const std::string& what,
            Measures& into) {
    into.mapped.push_back(Milliseconds(from, shown.mapped));
    into.painted.push_back(Milliseconds(from, shown.painted));
    into.resident.push_back(SettledResidentMiB(pid, what));
}

// Starts `program`, waits for its window and its memory to settle, and ends it.
void MeasureWindow(bench::PrivateXServer& x, const std::string& program, const char* argument, const std::string& what,
                   Measures& into) {
    x.Drain();
    {
        Started run(program, argument);
        Record(x.WaitShown(run.pid, what, 1, 1), run.start, run.pid, what, into);
    }
    x.AfterEnd(what);
}

// The same for the program's start-up window, then for its main window after a click on the
// start button, which lies across the start-up window centred on the 1024 x 768 screen.
void MeasureProgram(bench::PrivateXServer& x, const std::string& program, ProgramMeasures& into) {
    x.Drain();
    {
        Started run(program, nullptr);
        Record(x.WaitShown(run.pid, "the start-up window", 1, 1), run.start, run.pid, "the start-up window",
               into.startup);
        x.Drain();
        const auto click = Clock::now();
        x.Click(510, 455);
        const std::string main = "the main window after the start click";
        Record(x.WaitShown(run.pid, main, 800, 600), click, run.pid, main, into.main);
    }
    x.AfterEnd("the program");
}

std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) out.push_back(a[i] / b[i]);
    return out;
}

void PrintRow(const char* name, const Measures& m) {
    std::printf("%-28s %-28s %-28s %s\n", name, bench::Format(bench::SpreadOf(m.mapped), "%.0f").c_str(),
                bench::Format(bench::SpreadOf(m.painted), "%.0f").c_str(),
                bench::Format(bench::SpreadOf(m.resident), "%.1f").c_str());
}

void PrintRatio(const char* name, const Measures& program, const Measures& yardstick) {
    auto ratio = [](const std::vector<double>& a, const std::vector<double>& b) {
        return bench::Format(bench::SpreadOf(Ratios(a, b)));
    };
    std::printf("%-28s %-28s %-28s %s\n", name, ratio(program.mapped, yardstick.mapped).c_str(),
                ratio(program.painted, yardstick.painted).c_str(), ratio(program.resident, yardstick.resident).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 40;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else {
            programs.push_back(argument);
        }
    }
    if (programs.size() != 2 || rounds < 1) {
        std::fprintf(stderr, "usage: bench_startup PROGRAM MINIMAL_WINDOW [--rounds N]\n");
        return 2;
    }
    const std::string& program = programs[0];
    const std::string& minimal = programs[1];
    try {
        bench::PrivateXServer x;
        const std::string loadBefore = bench::LoadAverage();
        constexpr int kWarmUp = 2;  // rounds run and not kept: the first starts fill the disk and font caches
        Measures bare, text, scratchBare, scratchText;
        ProgramMeasures mirovaline, scratchProgram;
        for (int round = -kWarmUp; round < rounds; ++round) {
            const bool kept = round >= 0;
            for (int c = 0; c < 3; ++c) {
                switch ((round + kWarmUp + c) % 3) {
                    case 0:
                        MeasureWindow(x, minimal, nullptr, "the minimal window", kept ? bare : scratchBare);
                        break;
                    case 1:
                        MeasureWindow(x, minimal, "--text", "the minimal window with text", kept ? text : scratchText);
                        break;
                    default:
                        MeasureProgram(x, program, kept ? mirovaline : scratchProgram);
                        break;
                }
            }
        }
        std::printf("Start-up on a private Xvfb: %d rounds, each case once a round, after %d warm-up rounds\n", rounds,
                    kWarmUp);
        std::printf("load average (1, 5, 15 min): %s before, %s after\n", loadBefore.c_str(),
                    bench::LoadAverage().c_str());
        std::printf("median  (interquartile range, min-max) over the rounds\n\n");
        std::printf("%-28s %-28s %-28s %s\n", "", "mapped, ms", "first paint, ms", "resident, MiB");
        PrintRow("minimal window", bare);
        PrintRow("minimal window with text", text);
        PrintRow("start-up window", mirovaline.startup);
        PrintRow("main window, from the click", mirovaline.main);
        std::printf("\nratios of the same round\n");
        PrintRatio("start-up / minimal", mirovaline.startup, bare);
        PrintRatio("start-up / minimal w. text", mirovaline.startup, text);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 1;
    }
    return 0;
}
