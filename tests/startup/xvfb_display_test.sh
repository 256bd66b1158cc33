#!/usr/bin/env bash
# On a real X server: the display layer switches the output to 800 x 600 and sets it back;
# the program switches it at start and sets it back at quit and when it is sent SIGTERM; both
# of its windows are kept out of the task bar.
#   xvfb_display_test.sh DISPLAY_PROBE [PROGRAM [FRAMEBUFFER]]
# With FRAMEBUFFER (e.g. 1100x800) the output's 1024x768 mode lies in a larger framebuffer,
# which must come back as it was, as must the output's mode and place.
probe=$1 program=${2:-} framebuffer=${3:-}
. "$(dirname "$0")/xvfb_lib.sh"
command -v xprop >/dev/null || fail "xprop is not installed"
xvfb_start "$framebuffer"

# The display layer alone: switched while the probe waits, set back when it goes on. The probe
# reads its cue from a FIFO that the test holds open itself, and its answers land in its log.
mkfifo "$work/probe.in"
exec 4<>"$work/probe.in"
spawn probe "$probe" 800 600
wait_line probe switched
[ "$line" = "switched status 0 screen 800x600" ] || fail "the display layer could not switch: '$line'"
[ "$(screen_state)" = "800x600 800x600+0+0" ] || fail "screen is $(screen_state) after the switch"
echo >&4
wait_line probe restored
[ "$line" = "restored status 0 screen 1024x768" ] || fail "the display layer could not set the screen back: '$line'"
wait_until "$patience" has_ended probe || fail "the probe did not end after setting the screen back"
[ "$(status_of probe)" = 0 ] || fail "the probe ended with status $(status_of probe): $(output_of probe)"
expect_set_back "the display layer's restore"
echo "display layer: $initial -> 800x600 -> $(screen_state)"

[ -n "$program" ] || exit 0
# Every shown window of the program carries _NET_WM_STATE_SKIP_TASKBAR.
# A window that is gone by the time it is read (the start-up window closing) is skipped.
out_of_taskbar() {
  local ids id state; ids=$(xdotool search --onlyvisible --class mirovaline 2>/dev/null) || return 1
  for id in $ids; do
    state=$(xprop -id "$id" _NET_WM_STATE 2>/dev/null) || continue
    grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" || return 1
  done
}

start_program
running_at_800x600
out_of_taskbar || fail "a window of the program is listed in the task bar"
# Help (bottom bar, right) with no help file beside the program: the viewer's notice comes
# up in front, takes the keys, and Return closes it.
help_shown() { local id; id=$(xdotool search --onlyvisible --name '^Help$' 2>/dev/null | head -n1); [ -n "$id" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]; }
help_gone() { [ -z "$(xdotool search --onlyvisible --name '^Help$' 2>/dev/null)" ]; }
xdotool mousemove 659 577 click 1
wait_program "no help notice came up in front" help_shown
xdotool key Return
wait_program "the help notice did not close" help_gone
# Quit (bottom bar, left), then Yes and OK, each the default button of its box.
xdotool mousemove 25 576 click 1
answer_box "the quit question"
answer_box "the goodbye"
wait_end 0 quit
expect_set_back quit
echo "program: $initial at the start-up window, 800x600 while running, $(screen_state) after quit"

start_program
running_at_800x600
kill -TERM "$ppid"
wait_end 0 SIGTERM
expect_set_back SIGTERM
echo "program: $(screen_state) again after SIGTERM; both windows kept out of the task bar"
