#pragma once
// What the program asks of the window manager beyond Qt's own flags: its windows stay out of
// the task bar, and none of them stays minimised.

class QWidget;

namespace platform {

// Asks the window manager not to list the top-level window in a task bar
// (_NET_WM_STATE_SKIP_TASKBAR). Call it before the window is first shown: the hint is
// written on the unmapped window, which Qt keeps when it maps it. Returns false, and does
// nothing, where there is no X11 connection (offscreen or Wayland) or no X11 support.
bool KeepOutOfTaskbar(QWidget& window);

// Brings the top-level window straight back, raised and active, whenever the window manager
// minimises it (a keyboard shortcut, a script): a window kept out of the task bar has nothing
// else to bring it back, as neither the task bar nor the window switcher lists it. Works on
// any platform; the watch lives as long as the window.
void NeverStayMinimised(QWidget& window);

}  // namespace platform
