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

# The display layer alone: switched while the probe waits, set back when it goes on.
coproc PROBE { "$probe" 800 600; }
line=
while read -r -t 10 -u "${PROBE[0]}" line; do case $line in switched*) break;; esac; done
case $line in "switched status 0 screen 800x600") ;; *) fail "the display layer could not switch: '$line'";; esac
[ "$(screen_state)" = "800x600 800x600+0+0" ] || fail "screen is $(screen_state) after the switch"
echo >&"${PROBE[1]}"
read -r -t 10 -u "${PROBE[0]}" line
[ "$line" = "restored status 0 screen 1024x768" ] || fail "the display layer could not set the screen back: '$line'"
expect_set_back "the display layer's restore"
echo "display layer: $initial -> 800x600 -> $(screen_state)"

[ -n "$program" ] || exit 0
# Every shown window of the program carries _NET_WM_STATE_SKIP_TASKBAR.
out_of_taskbar() {
  local ids; ids=$(xdotool search --onlyvisible --class mirovaline 2>/dev/null) || return 1
  for id in $ids; do xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || return 1; done
}

start_program
running_at_800x600
out_of_taskbar || fail "a window of the program is listed in the task bar"
# Help (bottom bar, right) with no help file beside the program: the viewer's notice comes
# up in front, takes the keys, and Return closes it.
help_shown() { local id; id=$(xdotool search --onlyvisible --name '^Help$' 2>/dev/null | head -n1); [ -n "$id" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]; }
help_gone() { [ -z "$(xdotool search --onlyvisible --name '^Help$' 2>/dev/null)" ]; }
xdotool mousemove 659 577 click 1
wait_until 15 help_shown || fail "no help notice came up in front"
xdotool key Return
wait_until 15 help_gone || fail "the help notice did not close"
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
