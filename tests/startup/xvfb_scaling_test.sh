#!/usr/bin/env bash
# On a real X server set up as a 200 % desktop (Xft.dpi 192) and with every scale variable a
# user might have set, the windows keep their size in screen pixels: the start-up window is
# 488 x 353 and the main window 800 x 600, filling the switched screen exactly.
#   xvfb_scaling_test.sh PROGRAM
program=$1
. "$(dirname "$0")/xvfb_lib.sh"
command -v xrdb >/dev/null || fail "xrdb is not installed"
xvfb_start
echo "Xft.dpi: 192" | xrdb -merge

# Width x height of the program's visible window (the one there is at each step).
window_size() {
  local id; id=$(xdotool search --onlyvisible --class mirovaline 2>/dev/null | tail -n1)
  [ -n "$id" ] && xdotool getwindowgeometry "$id" | awk '/Geometry:/{print $2}'
}
window_is() { [ "$(window_size)" = "$1" ]; }

export QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2 QT_AUTO_SCREEN_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=1 GDK_SCALE=2
launch_program
wait_program "the start-up window is not 488x353" window_is 488x353
echo "start-up window: 488x353 at Xft.dpi 192"
# The start button runs across the window, centred on the 1024 x 768 output.
xdotool mousemove 510 455 click 1
running_at_800x600
wait_program "the main window is not 800x600" window_is 800x600
echo "main window: 800x600 at Xft.dpi 192"
kill -TERM "$ppid"
wait_end 0 SIGTERM
expect_set_back SIGTERM
