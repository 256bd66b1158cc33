#pragma once
// What the program asks of the window manager beyond Qt's own flags: its windows stay out of
// the task bar, and none of them stays minimised.

class QCoreApplication;
class QWidget;

namespace platform {

// Asks the window manager not to list the top-level window in a task bar
// (_NET_WM_STATE_SKIP_TASKBAR). Call it before the window is first shown: the hint is
// written on the unmapped window, which Qt keeps when it maps it. Returns false, and does
// nothing, where there is no X11 connection (offscreen or Wayland) or no X11 support.
bool KeepOutOfTaskbar(QWidget& window);

// Brings every top-level window of the application straight back, raised and active, whenever
// the window manager minimises it (a keyboard shortcut, a script). Windows kept out of the
// task bar have nothing else to bring them back, as neither the task bar nor the window
// switcher lists them; and a message box minimised on its own would leave the window under it
// on screen but deaf to every click. Works on any platform; the watch lives as long as the
// application.
void NeverStayMinimised(QCoreApplication& application);

}  // namespace platform
