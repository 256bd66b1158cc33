#!/usr/bin/env bash
# On a real X server: the display layer switches the screen to 800 x 600 and back; the
# program switches it at start and sets it back at quit and when it is sent SIGTERM; both of
# its windows are kept out of the task bar.
#   xvfb_display_test.sh DISPLAY_PROBE [PROGRAM]
set -u
probe=$1 program=${2:-}
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xrandr xdpyinfo xprop; do command -v $tool >/dev/null || fail "$tool is not installed"; done

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; [ -n "${ppid:-}" ] && kill $ppid 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
xrandr --newmode 800x600 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync 2>/dev/null
xrandr --addmode screen 800x600 || fail "could not add the 800x600 mode"
size() { xdpyinfo | awk '/dimensions:/{print $2}'; }

[ "$(size)" = 1024x768 ] || fail "server did not start at 1024x768"
"$probe" 800 600 || fail "the display layer could not switch to 800x600"
[ "$(size)" = 800x600 ] || fail "screen is $(size) after the switch, not 800x600"
"$probe" 1024 768 || fail "the display layer could not switch back"
[ "$(size)" = 1024x768 ] || fail "screen is $(size) after the switch back, not 1024x768"
echo "display layer: 1024x768 -> 800x600 -> 1024x768"

[ -n "$program" ] || exit 0
command -v xdotool >/dev/null || fail "xdotool is not installed"
# Every shown window of the program carries _NET_WM_STATE_SKIP_TASKBAR.
out_of_taskbar() {
  local ids; ids=$(xdotool search --onlyvisible --class mirovaline 2>/dev/null) || return 1
  for id in $ids; do xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || return 1; done
}
# Starts the program and presses the start button of its start-up window, which is centred on
# the 1024 x 768 screen with its start button across it; the screen is then 800 x 600.
start_program() {
  QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
  ppid=$!
  for _ in $(seq 100); do xdotool search --onlyvisible --class mirovaline >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 0.5
  [ "$(size)" = 1024x768 ] || fail "the start-up window is not shown at the screen's own size"
  out_of_taskbar || fail "the start-up window is listed in the task bar"
  xdotool mousemove 510 455 click 1
  for _ in $(seq 100); do [ "$(size)" = 800x600 ] && break; sleep 0.1; done
  [ "$(size)" = 800x600 ] || fail "the program did not switch the screen to 800x600 at start"
  sleep 0.5
  out_of_taskbar || fail "the main window is listed in the task bar"
}
# Waits for the program's end; its exit status goes into $status.
wait_end() {
  for _ in $(seq 100); do kill -0 $ppid 2>/dev/null || break; sleep 0.1; done
  kill -0 $ppid 2>/dev/null && fail "the program did not end after $1"
  wait $ppid; status=$?
  ppid=
  [ $status = 0 ] || fail "the program ended with status $status after $1"
}

# Answers the program's next message box (its title is the program title) with Return, the
# default button, once the box is on screen; then waits for it to go.
answer_box() {
  local id=""
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name '^Mirovaline 1\.0' 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no message box came up for $1"
  sleep 0.3
  xdotool key Return
  for _ in $(seq 150); do
    xdotool search --onlyvisible --name '^Mirovaline 1\.0' 2>/dev/null | grep -qx "$id" || return 0
    sleep 0.1
  done
  fail "the message box for $1 did not close"
}

start_program
# Quit (bottom bar, left), then Yes and OK, each the default button of its box.
xdotool mousemove 25 576 click 1
answer_box "the quit question"
answer_box "the goodbye"
wait_end quit
[ "$(size)" = 1024x768 ] || fail "screen is $(size) after quit, not 1024x768"
echo "program: 1024x768 at start-up window, 800x600 while running, 1024x768 after quit"

start_program
kill -TERM $ppid
wait_end SIGTERM
[ "$(size)" = 1024x768 ] || fail "screen is $(size) after SIGTERM, not 1024x768"
echo "program: 1024x768 again after SIGTERM; both windows kept out of the task bar"
