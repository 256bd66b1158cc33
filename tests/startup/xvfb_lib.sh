# Shared by the X server tests: an Xvfb of their own, the program started and driven on it,
# and the screen read back with xrandr. Source it; it cleans up after itself on exit. Every
# wait is on a condition (tests/support/xvfb_server.sh), and one that waits on the program
# fails at once, with what the program printed, if the program ends first.
#   xvfb_start [FRAMEBUFFER]   1024 x 768 output; with FRAMEBUFFER (e.g. 1100x800) the output
#                              keeps its 1024x768 mode inside a larger framebuffer, as two
#                              monitors side by side would have it. An 800x600 mode is added.
#   screen_state               "<framebuffer> <output mode+x+y>", e.g. "1100x800 1024x768+0+0"
#   launch_program [BINARY]    starts the program (default $program) on Qt's X11 platform;
#                              its pid goes into $ppid, what it prints into $work/program.log
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb_server.sh"
for tool in Xvfb xrandr xdpyinfo xdotool; do command -v $tool >/dev/null || fail "$tool is not installed"; done

ppid=

xvfb_start() {
  local fb=${1:-}
  xvfb_launch "${fb:-1024x768}"
  if [ -n "$fb" ]; then
    xrandr --newmode 1024x768 63.50 1024 1072 1176 1328 768 771 775 798 -hsync +vsync 2>/dev/null
    xrandr --addmode screen 1024x768 || fail "could not add the 1024x768 mode"
  fi
  xrandr --newmode 800x600 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync 2>/dev/null
  xrandr --addmode screen 800x600 || fail "could not add the 800x600 mode"
  if [ -n "$fb" ]; then
    xrandr --output screen --mode 1024x768 --fb "$fb" || fail "could not set 1024x768 in a $fb framebuffer"
  fi
  initial=$(screen_state)
}

screen_state() {
  xrandr 2>/dev/null | awk '/^Screen 0:/{fb=$8 "x" $10; sub(",", "", fb)} / connected/{print fb, ($3 == "primary" ? $4 : $3); exit}'
}

# The program's windows: its message boxes carry the program title; the main window is the
# one that covers the whole 800 x 600 output.
box_id() { xdotool search --onlyvisible --name '^Mirovaline 1\.0' 2>/dev/null | head -n1; }
main_id() {
  local id
  for id in $(xdotool search --onlyvisible --class mirovaline 2>/dev/null); do
    xdotool getwindowgeometry "$id" 2>/dev/null | grep -q 'Geometry: 800x600' && { echo "$id"; return; }
  done
}

launch_program() {
  spawn program env QT_QPA_PLATFORM=xcb "${1:-$program}"
  ppid=$(pid_of program)
}

# Whether the program $ppid, a background process of this shell, has ended.
ended() { ! running "$ppid"; }

# Sizes of the program's visible windows, for the messages.
windows_seen() {
  local id
  for id in $(xdotool search --onlyvisible --class mirovaline 2>/dev/null); do
    xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry:/{printf "%s ", $2}'
  done
}

# Waits for the command that follows to succeed while the program runs; fails with the message
# $1 if it does not in time, and at once if the program ends first.
wait_program() {
  local why=$1; shift
  wait_until "$patience" succeeds_or_ended "$@" ||
    fail "$why (waited $patience s; screen $(screen_state); program windows: $(windows_seen))"
  "$@" || ! ended || fail_ended "$why"
}
# Fails with the message $1, the program's exit status and what it printed.
fail_ended() {
  wait "$ppid"; local status=$?
  fail "$1: the program ended with status $status; it printed: $(output_of program)"
}
succeeds_or_ended() { "$@" || ended; }

# Starts PROGRAM (default $program) and presses Start on its start-up window, which is centred
# on the 1024 x 768 output; the output is then 800 x 600 unless the program failed to start.
splash_shown() { xdotool search --onlyvisible --class mirovaline >/dev/null 2>&1; }

start_program() {
  launch_program "${1:-$program}"
  wait_program "the start-up window did not show" splash_shown
  [ "$(screen_state)" = "$initial" ] || fail "the start-up window is not shown at the screen's own size"
  xdotool mousemove 510 455 click 1
}

output_is() { xrandr 2>/dev/null | grep -q " connected.* $1"; }
main_shown() { [ -n "$(main_id)" ]; }

running_at_800x600() {
  wait_program "the program did not switch the output to 800x600" output_is 800x600+0+0
  wait_program "the main window did not show" main_shown
}

# Waits for the program's end; fails unless it ended with status $1.
wait_end() {
  wait_until "$patience" ended || fail "the program did not end after $2 (waited $patience s)"
  wait "$ppid"; local status=$?
  ppid=
  [ "$status" = "$1" ] || fail "the program ended with status $status after $2, not $1 ($(output_of program))"
}

# Fails unless the screen is as it was before the program started.
expect_set_back() {
  [ "$(screen_state)" = "$initial" ] || fail "screen is $(screen_state) after $1, not $initial"
}

# A box is ready for keys once it holds the input focus.
box_shown() { local id; id=$(box_id); [ -n "$id" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]; }
box_gone() { ! xdotool search --onlyvisible --name '^Mirovaline 1\.0' 2>/dev/null | grep -qx "$box"; }

# Waits for the program's next message box to be on screen; its window id goes into $box.
wait_box() {
  box=
  wait_program "no message box came up for $1" box_shown
  box=$(box_id)
}

# Answers the program's next message box with Return, its default button.
answer_box() {
  wait_box "$1"
  xdotool key Return
  wait_program "the message box for $1 did not close" box_gone
}
