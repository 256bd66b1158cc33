#!/usr/bin/env bash
# On a real X server, two copies of the program: the first switches the screen to 800 x 600;
# the second measures 800 x 600 and does not switch, nor start a guard; the first is closed and
# sets the screen back; the second quits and leaves the screen alone, at the size the user had.
#   xvfb_two_copies_test.sh PROGRAM CLOSE_REQUEST
program=$1 close_request=$2
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/xvfb_guard_lib.sh"
second=
trap '[ -n "$second" ] && kill -KILL "$second" 2>/dev/null; cleanup' EXIT
xvfb_start

# The visible window of process $1 that has the size $2, if any.
window_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $2\$" && { echo "$id"; return; }
  done
}
shows() { [ -n "$(window_of "$1" "$2")" ]; }
# The board of process $1: its visible window other than the 488 x 353 start-up window. It is
# looked for by that, not by its size, which follows the screen's.
board_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: 488x353\$" || { echo "$id"; return; }
  done
}

start_program
running_at_800x600
first=$ppid first_guard=$(guard_of "$first")
[ -n "$first_guard" ] || fail "the first copy runs without a display guard"

# The second copy comes up at the switched screen's size; its Start button lies 242, 248 into
# its start-up window.
QT_QPA_PLATFORM=xcb "$program" >"$work/second.log" 2>&1 &
second=$!
wait_until "$patience" shows "$second" 488x353 || fail "the second copy's start-up window did not show"
xdotool mousemove --window "$(window_of "$second" 488x353)" 242 248 click 1
wait_until "$patience" shows "$second" 800x600 || fail "the second copy's main window did not show"
[ "$(screen_state)" = "800x600 800x600+0+0" ] || fail "screen is $(screen_state) with both copies running"
[ -z "$(guard_of "$second")" ] || fail "the second copy, which switched nothing, started a guard"

# The first copy is closed, as a window manager closes it: it sets the screen back.
"$close_request" "$(board_of "$first")" || fail "could not send the close request"
wait_end 0 "the first copy's close"
expect_set_back "the first copy's close"
wait_until "$patience" process_gone "$first_guard" || fail "the first copy's guard still runs"
set_back_at=$(changed_at)

# The second copy quits by its own button, on the left of the bottom bar, 24 pixels above the
# board's lower edge; then Yes and OK.
board=$(board_of "$second")
height=$(xdotool getwindowgeometry "$board" | awk -F'[ x]+' '/Geometry:/{print $4}')
xdotool mousemove --window "$board" 25 $(( height - 24 )) click 1
answer_box "the second copy's quit question"
answer_box "the second copy's goodbye"
ppid=$second second=
wait_end 0 "the second copy's quit"
wait_until "$patience" no_guard_left || fail "a display guard still runs after both copies ended"
[ "$(changed_at)" = "$set_back_at" ] || fail "the second copy changed the screen at its end"
expect_set_back "the second copy's quit"
echo "two copies: $initial -> 800x600 (first) -> $(screen_state) after the first closes and after the second quits"
