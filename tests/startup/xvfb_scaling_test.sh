#!/usr/bin/env bash
# On a real X server set up as a 200 % desktop (Xft.dpi 192) and with every scale variable a
# user might have set, the windows keep their size in screen pixels: the start-up window is
# 488 x 353 and the main window 800 x 600, filling the switched screen exactly.
#   xvfb_scaling_test.sh PROGRAM
set -u
program=$1
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xrandr xdpyinfo xdotool xrdb; do command -v $tool >/dev/null || fail "$tool is not installed"; done

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; [ -n "${ppid:-}" ] && kill $ppid 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
xrandr --newmode 800x600 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync 2>/dev/null
xrandr --addmode screen 800x600 || fail "could not add the 800x600 mode"
echo "Xft.dpi: 192" | xrdb -merge
size() { xdpyinfo | awk '/dimensions:/{print $2}'; }
# Width x height of the program's visible window (the one there is at each step).
window_size() {
  local id; id=$(xdotool search --onlyvisible --class mirovaline 2>/dev/null | tail -n1)
  [ -n "$id" ] && xdotool getwindowgeometry "$id" | awk '/Geometry:/{print $2}'
}
wait_window_size() {
  for _ in $(seq 100); do [ "$(window_size)" = "$1" ] && return 0; sleep 0.1; done
  return 1
}

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2 QT_AUTO_SCREEN_SCALE_FACTOR=1 \
  QT_ENABLE_HIGHDPI_SCALING=1 GDK_SCALE=2 "$program" >"$work/program.log" 2>&1 &
ppid=$!
wait_window_size 488x353 || fail "the start-up window is $(window_size), not 488x353"
echo "start-up window: 488x353 at Xft.dpi 192"
# The start button runs across the centred window, 455 pixels down the 1024 x 768 screen.
xdotool mousemove 510 455 click 1
for _ in $(seq 100); do [ "$(size)" = 800x600 ] && break; sleep 0.1; done
[ "$(size)" = 800x600 ] || fail "the screen was not switched to 800x600"
wait_window_size 800x600 || fail "the main window is $(window_size), not 800x600"
echo "main window: 800x600 at Xft.dpi 192"
kill -TERM $ppid
for _ in $(seq 100); do kill -0 $ppid 2>/dev/null || break; sleep 0.1; done
wait $ppid
status=$? ppid=
[ $status = 0 ] || fail "the program ended with status $status"
[ "$(size)" = 1024x768 ] || fail "screen is $(size) at the end, not 1024x768"
