#!/usr/bin/env bash
# Under a real window manager no window of the program can be lost. The start-up window and
# the board are kept out of the task bar, so nothing would bring them back: minimised by the
# manager (as its keyboard shortcut does), each comes straight back; resized by it, each keeps
# its size, the start-up window 488 x 353 and the board 800 x 600, the size its fixed size
# hints give. A message box minimised on its own, which would leave the board deaf, comes back
# as well.
#   xvfb_window_manager_test.sh PROGRAM WINDOW_MANAGER   (openbox or metacity)
program=$1 wm=$2
. "$(dirname "$0")/xvfb_lib.sh"
for tool in "$wm" wmctrl xprop xwininfo xev; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done
xvfb_start

# Metacity keeps its settings in GSettings: in memory here, with no session bus to reach.
spawn wm env GSETTINGS_BACKEND=memory "$wm"
desktops() { xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | awk -F' = ' 'NF == 2 {print $2}'; }
desktops_are() { [ "$(desktops)" = "$1" ]; }

# Returns once the window manager has handled every request sent to it so far: it handles a
# change of the number of desktops after them.
wm_sync() {
  local n=$(( $(desktops) == 2 ? 3 : 2 ))
  wmctrl -n "$n"
  wait_until "$patience" desktops_are "$n" || fail "$wm did not answer (desktops: $(desktops), not $n)"
}

# The manager is up once it answers: a window mapped while it is still starting may be lost
# (openbox drops its map request), which is no fault of the program's.
wm_up_or_ended() { [ -n "$(desktops)" ] || has_ended wm; }
wait_until "$patience" wm_up_or_ended || fail "$wm did not come up: $(output_of wm)"
has_ended wm && fail "$wm ended with status $(status_of wm): $(output_of wm)"
wm_sync

# Window $1 asks for a fixed size $2 (WIDTHxHEIGHT): the same minimum and maximum.
fixed_at() {
  local hints; hints=$(xprop -id "$1" WM_NORMAL_HINTS 2>/dev/null) || return 1
  grep -q "minimum size: ${2%x*} by ${2#*x}" <<<"$hints" && grep -q "maximum size: ${2%x*} by ${2#*x}" <<<"$hints"
}
# Window $1 is on screen, in the normal state, at size $2.
shown_at() {
  local info; info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  grep -q "Map State: IsViewable" <<<"$info" || return 1
  [ "$(awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}' <<<"$info")" = "$2" ] || return 1
  xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: Normal"
}
where() { xwininfo -id "$1" 2>/dev/null | awk '/Map State:/{m=$3} /Width:/{w=$2} /Height:/{h=$2} END{print m, w "x" h}'; }
size_of() { where "$1" | awk '{print $2}'; }
# Waits for window $1 to be shown at $2; fails with the message $3 and where the window is.
wait_shown() {
  wait_until "$patience" succeeds_or_ended shown_at "$1" "$2" || fail "$3 (after $patience s: $(where "$1"))"
  shown_at "$1" "$2" || ! ended || fail_ended "$3"
}

# What the window manager does to window $1 (unmapped, mapped, its properties changed) is
# recorded as it happens by a spy, which listens once it has reported a mark that the test
# sets on the window, set again until the spy reports it.
mark() { xprop -id "$1" -f _MIROVALINE_TEST_MARK 8s -set _MIROVALINE_TEST_MARK "$2"; }
heard() { mark "$1" listening; grep -q "(_MIROVALINE_TEST_MARK)" "$work/spy_$1.log"; }
spy_on() {
  spawn "spy_$1" xev -id "$1" -event structure -event property
  wait_until "$patience" heard "$1" || fail "the spy on window $1 reported nothing: $(output_of "spy_$1")"
}
# A minimised window is unmapped (and mapped again when it comes back).
went_iconic() { grep -q "^UnmapNotify event" "$work/spy_$1.log"; }

# The window manager minimises window $1 ($3); it comes back at its size $2.
comes_back() {
  spy_on "$1"
  xdotool windowminimize "$1"
  wait_until "$patience" went_iconic "$1" || fail "$wm did not minimise $3 ($wm printed: $(output_of wm))"
  wait_shown "$1" "$2" "$3 did not come back after $wm minimised it"
}

# Window $1 ($3), out of the task bar, cannot be lost: minimised, it comes back; resized, it
# keeps its fixed size $2.
not_lost() {
  local id=$1 size=$2 what=$3
  fixed_at "$id" "$size" || fail "$what does not ask for a fixed $size: $(xprop -id "$id" WM_NORMAL_HINTS | tr '\n\t' '  ')"
  comes_back "$id" "$size" "$what"
  wmctrl -i -r "$id" -e 0,-1,-1,400,300
  wm_sync
  wait_shown "$id" "$size" "$what did not keep its size after $wm resized it"
  xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "$what is listed in the task bar"
  echo "$wm: $what minimised came back, resized kept $size"
}

launch_program
wait_program "the start-up window did not show" splash_shown
splash=$(xdotool search --onlyvisible --class mirovaline | head -n1)
wait_shown "$splash" 488x353 "the start-up window is not shown as it should"
not_lost "$splash" 488x353 "the start-up window"

# Start, wherever the window manager put the window: the button runs across it.
xdotool mousemove --window "$splash" 242 248 click 1
running_at_800x600
not_lost "$(main_id)" 800x600 "the board"

# Quit (bottom bar, left): the question comes back after a minimise, and Yes, then OK, end
# the run.
xdotool mousemove 25 576 click 1
wait_box "the quit question"
comes_back "$box" "$(size_of "$box")" "the quit question"
echo "$wm: the quit question minimised came back"
wait_program "the quit question does not hold the keys again" box_shown
xdotool key Return
wait_program "the quit question did not close" box_gone
answer_box "the goodbye"
wait_end 0 quit
expect_set_back quit
