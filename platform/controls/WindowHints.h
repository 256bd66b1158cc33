#pragma once
// Window-manager hints that Qt has no flag for.

class QWidget;

namespace platform {

// Asks the window manager not to list the top-level window in a task bar
// (_NET_WM_STATE_SKIP_TASKBAR). Call it before the window is first shown: the hint is
// written on the unmapped window, which Qt keeps when it maps it. Returns false, and does
// nothing, where there is no X11 connection (offscreen or Wayland) or no X11 support.
bool KeepOutOfTaskbar(QWidget& window);

}  // namespace platform
