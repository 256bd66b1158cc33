// The display's guard: the state it holds survives the trip through its command line; it sets
// the display back exactly when the program's end closes without the notice; and, started as a
// process, it lives in a session of its own, ignores the terminal's signals, and ends when the
// program's end closes, whoever else the program has started.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DisplayGuard.h"
#include "SavedDisplay.h"

extern char** environ;

namespace {

using platform::SavedDisplay;
using platform::SavedOutput;
using platform::SavedScreenSize;

const SavedDisplay kBesideAnother{":7", SavedOutput{66, 80, 1024, 0, 2, {768, 1024}, {1792, 1024}, {474, 271}}};

TEST(SavedDisplay, ComesBackWholeFromItsWords) {
    const SavedDisplay cases[] = {
        kBesideAnother,
        {"localhost:10.0", SavedOutput{0x4000001, 0x4000002, 0, 0, 1, {1024, 768}, {1100, 800}, {291, 212}}},
        {":0", SavedScreenSize{{1024, 768}, 8}},
    };
    for (const SavedDisplay& saved : cases) {
        const std::vector<std::string> words = platform::ToWords(saved);
        EXPECT_EQ(platform::FromWords(words), saved) << ::testing::PrintToString(words);
    }
}

TEST(SavedDisplay, RefusesWordsItCannotTrust) {
    std::vector<std::string> good = platform::ToWords(kBesideAnother);
    const auto with = [&good](std::size_t index, std::string word) {
        std::vector<std::string> words = good;
        if (index < words.size()) words[index] = std::move(word); else words.push_back(std::move(word));
        return words;
    };
    const auto without = [&good](std::size_t index) {
        std::vector<std::string> words = good;
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(index));
        return words;
    };
    const std::vector<std::vector<std::string>> cases = {
        {},
        without(0),                       // no display
        without(2),                       // no mode
        with(99, "size=800x600"),         // both kinds at once
        with(99, "colour=blue"),          // a word this layer does not know
        with(99, good[1]),                // a word twice
        with(0, "display="),
        with(1, "output=sixty-six"),
        with(1, "output=-66"),
        with(3, "at=0;0"),
        with(5, "shown=0x600"),
        with(6, "framebuffer=1792x"),
        with(7, "millimetres"),
        {"display=:0", "size=1024x768"},  // no rotation
    };
    for (const auto& words : cases) EXPECT_EQ(platform::FromWords(words), std::nullopt) << ::testing::PrintToString(words);
}

// What the program sends before it closes its end, and what the guard makes of it.
TEST(GuardDecision, SetsBackUnlessTheLastWordWasTheNotice) {
    const struct {
        std::string sent;
        bool programSetItBack;
    } cases[] = {{"", false}, {"B", true}, {"BB", true}, {"x", false}, {"Bx", false}, {std::string(200, 'B'), true}};
    for (const auto& c : cases) {
        int ends[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        ASSERT_EQ(::write(ends[0], c.sent.data(), c.sent.size()), static_cast<ssize_t>(c.sent.size()));
        ::close(ends[0]);
        EXPECT_EQ(platform::ProgramSetTheDisplayBack(ends[1]), c.programSetItBack) << '"' << c.sent << '"';
        ::close(ends[1]);
    }
}

// The program's side with a witness in the guard's place: the verdict it writes is what the
// guard would do.
class GuardProcess : public ::testing::Test {
protected:
    GuardProcess() { ::setenv("GUARD_WITNESS_VERDICT", verdictPath_.c_str(), 1); }
    ~GuardProcess() override {
        ::unsetenv("GUARD_WITNESS_VERDICT");
        std::remove(verdictPath_.c_str());
    }

    std::string Verdict() const {
        std::ifstream file(verdictPath_);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    const std::string verdictPath_ = ::testing::TempDir() + "guard-verdict-" + std::to_string(::getpid());
};

bool IgnoresTheTerminal(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigIgn:", 0) != 0) continue;
        const unsigned long long ignored = std::stoull(line.substr(7), nullptr, 16);
        const auto bit = [](int signal) { return 1ULL << (signal - 1); };
        const unsigned long long wanted = bit(SIGINT) | bit(SIGQUIT) | bit(SIGHUP) | bit(SIGTSTP) | bit(SIGPIPE);
        return (ignored & wanted) == wanted;
    }
    return false;
}

// Whether `condition` comes true within half a minute, however busy the machine.
bool Eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The status of `process` once it has ended; nothing if it does not end.
std::optional<int> StatusAtItsEnd(pid_t process) {
    int status = 0;
    if (Eventually([&] { return ::waitpid(process, &status, WNOHANG) == process; })) return status;
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
    return std::nullopt;
}

TEST_F(GuardProcess, OutlivesTheTerminalAndSetsBackWhenLeftUnannounced) {
    std::optional<platform::DisplayGuard> guard(std::in_place, GUARD_WITNESS);
    guard->Arm(kBesideAnother);
    const pid_t process = guard->Process();
    ASSERT_GT(process, 0);
    EXPECT_EQ(::getsid(process), process) << "a session of its own";
    EXPECT_EQ(::getpgid(process), process) << "a process group of its own";
    // Ready once it ignores the terminal's signals; these then do nothing to it.
    ASSERT_TRUE(Eventually([&] { return IgnoresTheTerminal(process); }));
    for (const int signal : {SIGINT, SIGQUIT, SIGHUP, SIGTSTP, SIGPIPE}) ::kill(process, signal);
    // Another program started meanwhile, as a help viewer is, and still running at the end.
    char sleepName[] = "sleep", forLong[] = "3600";
    char* sleepArguments[] = {sleepName, forLong, nullptr};
    pid_t other = 0;
    ASSERT_EQ(::posix_spawnp(&other, "sleep", nullptr, nullptr, sleepArguments, environ), 0);

    guard.reset();  // no notice, as on a crash
    const std::optional<int> status = StatusAtItsEnd(process);
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    ASSERT_TRUE(status) << "the guard did not end when the program's end closed";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(Verdict(), "set back");
}

TEST_F(GuardProcess, LeavesTheDisplayAtTheNoticeAndIsReaped) {
    platform::DisplayGuard guard(GUARD_WITNESS);
    guard.Arm(kBesideAnother);
    const pid_t process = guard.Process();
    ASSERT_GT(process, 0);
    guard.Arm(kBesideAnother);
    EXPECT_EQ(guard.Process(), process) << "one guard at a time";
    guard.Disarm();
    EXPECT_EQ(guard.Process(), 0);
    EXPECT_EQ(::waitpid(process, nullptr, WNOHANG), -1) << "the guard was not reaped";
    EXPECT_EQ(Verdict(), "leave");
    guard.Disarm();  // a second notice has no one to go to, and does nothing
}

TEST_F(GuardProcess, NoGuardProgramLeavesTheProgramRunningUnguarded) {
    for (const char* program : {"", "/nonexistent/mirovaline-display-guard"}) {
        platform::DisplayGuard guard(program);
        guard.Arm(kBesideAnother);
        EXPECT_EQ(guard.Process(), 0) << program;
        guard.Disarm();
    }
}

}  // namespace
