#!/usr/bin/env bash
# On a real X server whose 1024x768 output lies in a larger 1100x800 framebuffer, every way
# out of the program sets the screen back as it was:
#   xvfb_ways_out_test.sh PROGRAM CLOSE_REQUEST CASE
#   force_quit        the window manager's force-quit (XKillClient): Qt ends with status 1
#   sigquit           Ctrl+\ in the terminal
#   close_during_box  the window manager closes the main window while the quit question is up
program=$1 close_request=$2 case=$3
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start 1100x800

case $case in
  force_quit)
    command -v xkill >/dev/null || fail "xkill is not installed"
    start_program
    running_at_800x600
    xkill -id "$(main_id)" >/dev/null
    wait_end 1 "the force-quit"
    expect_set_back "the force-quit"
    ;;
  sigquit)
    start_program
    running_at_800x600
    kill -QUIT "$ppid"
    wait_end 0 SIGQUIT
    expect_set_back SIGQUIT
    ;;
  close_during_box)
    start_program
    running_at_800x600
    xdotool mousemove 25 576 click 1
    wait_box "the quit question"
    "$close_request" "$(main_id)" || fail "could not send the close request"
    wait_end 0 "the close during the quit question"
    expect_set_back "the close during the quit question"
    ;;
  *) fail "unknown case $case";;
esac
echo "$case: $(screen_state), as at the start"
