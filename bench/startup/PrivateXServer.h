#pragma once
// A private Xvfb for the start-up benchmark, watched from outside the programs it runs: which
// top-level window is mapped, and when the first pixels are drawn inside it (the X Damage
// extension on the root window reports every drawing on the screen, so no drawing can slip
// past before the benchmark has seen the window).

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <string>

namespace bench {

using Clock = std::chrono::steady_clock;

// A top-level window as the benchmark saw it appear.
struct ShownWindow {
    Clock::time_point mapped;   // when its MapNotify came
    Clock::time_point painted;  // when the first drawing inside it came
    int width = 0, height = 0;
};

class PrivateXServer {
public:
    // Starts Xvfb at 1024 x 768 with an 800 x 600 mode that programs can switch to, and points
    // DISPLAY (and Qt) at it for the programs started afterwards.
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Forgets every event so far: the next wait sees only what happens after this call.
    void Drain();

    // Waits for program `pid` to map a top-level window of at least minWidth x minHeight and to
    // draw inside it. Throws, naming `what`, when the program ends first or nothing comes in
    // time.
    ShownWindow WaitShown(pid_t pid, const std::string& what, int minWidth, int minHeight);

    // Clicks the first button at (x, y) on the screen.
    void Click(int x, int y);

    // Once `pid` has been killed and reaped: waits until none of its windows is left on the
    // screen and sets the screen back to 1024 x 768 (a killed program cannot), then drains.
    void AfterEnd(const std::string& what);

private:
    void Start();
    void Stop();  // also after a Start that failed part-way
    // The next event, or false when `deadline` passes first.
    bool NextEvent(XEvent& event, Clock::time_point deadline);
    bool AnyTopLevelViewable();

    pid_t server_ = -1;
    Display* display_ = nullptr;
    Window root_ = 0;
    int damageEvent_ = 0;
    std::string runtimeFolder_;
};

}  // namespace bench
