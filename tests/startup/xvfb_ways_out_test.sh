#!/usr/bin/env bash
# On a real X server whose 1024x768 output lies in a larger 1100x800 framebuffer, every way
# out of the program sets the screen back as it was:
#   xvfb_ways_out_test.sh PROGRAM CLOSE_REQUEST CASE
#   force_quit        the window manager's force-quit (XKillClient): Qt ends with status 1
#   sigquit           Ctrl+\ in the terminal
#   close_during_box  the window manager closes the main window while the quit question is up
#   fatal_box_signal  SIGTERM while the message of a fatal error (no database) is up: status 1
program=$1 close_request=$2 case=$3
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start 1100x800

# Whether the box $box has its middle within 2 pixels of the middle of a W x H output at 0,0;
# where it lies goes into $where.
box_centred_on() {
  local x y w h
  read -r x y w h < <(xwininfo -id "$box" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  where="$x,$y (${w}x$h)"
  local dx=$(( x + w / 2 - $1 / 2 )) dy=$(( y + h / 2 - $2 / 2 ))
  [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ]
}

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
  fatal_box_signal)
    # The program alone in a folder, without its database: Start fails at InitBD.
    mkdir "$work/alone"
    cp "$program" "$work/alone/"
    start_program "$work/alone/$(basename "$program")"
    wait_box "the missing database"
    expect_set_back "the failure, with its message still open"
    # The message comes to lie in the middle of the 1024 x 768 output the user has again.
    wait_until "$patience" box_centred_on 1024 768 || fail "the message lies at $where, not centred on 1024x768"
    kill -TERM "$ppid"
    wait_end 1 "SIGTERM during the failure's message"
    expect_set_back "SIGTERM during the failure's message"
    ;;
  *) fail "unknown case $case";;
esac
echo "$case: $(screen_state), as at the start"
