# Shared by the X server tests: an Xvfb of their own, the program started and driven on it,
# and the screen read back with xrandr. Source it; it cleans up after itself on exit.
#   xvfb_start [FRAMEBUFFER]   1024 x 768 output; with FRAMEBUFFER (e.g. 1100x800) the output
#                              keeps its 1024x768 mode inside a larger framebuffer, as two
#                              monitors side by side would have it. An 800x600 mode is added.
#   screen_state               "<framebuffer> <output mode+x+y>", e.g. "1100x800 1024x768+0+0"
set -u
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xrandr xdpyinfo xdotool; do command -v $tool >/dev/null || fail "$tool is not installed"; done

work=$(mktemp -d)
xpid= ppid=
cleanup() {
  [ -n "$ppid" ] && kill -KILL "$ppid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $1 seconds for the command that follows to succeed.
wait_until() {
  local limit=$(( $1 * 10 )); shift
  for _ in $(seq "$limit"); do "$@" && return 0; sleep 0.1; done
  return 1
}

xvfb_start() {
  local fb=${1:-}
  Xvfb -displayfd 3 -screen 0 "${fb:-1024x768}x24" -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xpid=$!
  wait_until 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$(head -n1 "$work/display")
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

# Starts PROGRAM (default $program) and presses Start on its start-up window, which is centred
# on the 1024 x 768 output; the output is then 800 x 600 unless the program failed to start.
splash_shown() { xdotool search --onlyvisible --class mirovaline >/dev/null 2>&1; }

start_program() {
  local binary=${1:-$program}
  QT_QPA_PLATFORM=xcb "$binary" >"$work/program.log" 2>&1 &
  ppid=$!
  wait_until 10 splash_shown || fail "the start-up window did not show"
  [ "$(screen_state)" = "$initial" ] || fail "the start-up window is not shown at the screen's own size"
  xdotool mousemove 510 455 click 1
}

output_is() { xrandr 2>/dev/null | grep -q " connected.* $1"; }
main_shown() { [ -n "$(main_id)" ]; }

running_at_800x600() {
  wait_until 10 output_is 800x600+0+0 || fail "the program did not switch the output to 800x600 ($(screen_state))"
  wait_until 10 main_shown || fail "the main window did not show"
}

ended() { ! kill -0 "$ppid" 2>/dev/null; }

# Waits for the program's end; fails unless it ended with status $1.
wait_end() {
  wait_until 15 ended || fail "the program did not end after $2"
  wait "$ppid"; local status=$?
  ppid=
  [ "$status" = "$1" ] || fail "the program ended with status $status after $2, not $1 ($(tail -n3 "$work/program.log"))"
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
  wait_until 15 box_shown || fail "no message box came up for $1"
  box=$(box_id)
}

# Answers the program's next message box with Return, its default button.
answer_box() {
  wait_box "$1"
  xdotool key Return
  wait_until 15 box_gone || fail "the message box for $1 did not close"
}
