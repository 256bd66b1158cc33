#!/usr/bin/env bash
# On a real X server: whatever ends the program while the display is switched, even what no
# program can catch, leaves the screen as it was before the program started, and the display's
# guard is gone afterwards.
#   xvfb_guard_test.sh PROGRAM CASE [FRAMEBUFFER]
#   SEGV ABRT PIPE USR1 USR2 ALRM KILL   that signal sent to the program
#   group_kill     SIGKILL to the program's whole process group (a supervisor, a closing terminal)
#   server_gone    the X server goes away under the program: the guard ends all the same
#   server_replaced  the server goes, another takes its name, then the program is killed: the
#                  guard ends without touching the new server, which is not the one it guards
#   fatal_error    no database beside the program: the display is switched and set back at
#                  once, while the guard may still be connecting; the guard is told and ends
# With FRAMEBUFFER (e.g. 1100x800) the output's 1024x768 mode lies in a larger framebuffer.
program=$1 case=$2 framebuffer=${3:-}
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/xvfb_guard_lib.sh"
ulimit -c 0  # a crash's core file is not what is tested here

# A 1024 x 768 server with an 800x600 mode under the display number $1. The other tests take
# the lowest free number, so a high one stays this test's to start a server under again.
server_up() { xdpyinfo >/dev/null 2>&1; }
own_server() {
  Xvfb ":$1" -screen 0 1024x768x24 -noreset >>"$work/xvfb.log" 2>&1 &
  xpid=$!
  export DISPLAY=:$1
  wait_until "$patience" server_up || fail "Xvfb :$1 did not start"
  xrandr --newmode 800x600 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync 2>/dev/null
  xrandr --addmode screen 800x600 || fail "could not add the 800x600 mode"
}
if [ "$case" = server_replaced ]; then
  number=$(( 500 + $$ % 400 ))
  while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$(( number + 1 )); done
  own_server "$number"
  initial=$(screen_state)
else
  xvfb_start "$framebuffer"
fi
physical() { xdpyinfo 2>/dev/null | awk '/dimensions:/{sub(/\(/, "", $4); print $4}'; }
physical_before=$(physical)

if [ "$case" = fatal_error ]; then
  mkdir "$work/alone"
  cp "$program" "$(dirname "$program")/mirovaline-display-guard" "$work/alone/"
  start_program "$work/alone/$(basename "$program")"
  wait_box "the missing database"
  expect_set_back "the failure, with its message still open"
  wait_until "$patience" no_guard_left || fail "the guard still runs after the program set the display back"
  xdotool key Return
  wait_end 1 "the failure's message"
  expect_set_back "the failure"
  echo "fatal_error: $(screen_state) with the message up and after it; guard gone"
  exit 0
fi

# The job control of an interactive shell: the program leads a process group of its own.
[ "$case" = group_kill ] && set -m
start_program
set +m
running_at_800x600

# The guard: the program's child, in a session of its own, out of the program's group.
guard=$(guard_of "$ppid")
[ -n "$guard" ] || fail "no display guard runs beside the program"
[ "$(ps -o sid= -p "$guard")" -eq "$guard" ] || fail "the guard has no session of its own"

case $case in
  SEGV|ABRT|PIPE|USR1|USR2|ALRM|KILL) kill -s "$case" "$ppid";;
  group_kill) kill -KILL -- "-$ppid";;
  server_gone) kill -KILL "$xpid"; xpid=;;
  server_replaced)
    # The program is held still while its server goes and a new one, switched to 800 x 600 as
    # by another program, takes the same name; then it is killed.
    kill -STOP "$ppid"
    kill "$xpid"; wait "$xpid"
    own_server "$number"
    xrandr --output screen --mode 800x600 || fail "could not switch the new server"
    new_server_changed_at=$(changed_at)
    kill -KILL "$ppid";;
  *) fail "unknown case $case";;
esac
# Under the address sanitizer a crash is first reported, which takes a while.
wait_until "$patience" ended || fail "the program did not end after $case"
wait "$ppid"; status=$?; ppid=
[ "$status" -ne 0 ] || fail "the program ended with status 0 after $case"
wait_until "$patience" process_gone "$guard" || fail "the guard still runs after $case"
case $case in
  server_gone)
    echo "server_gone: program ended with status $status, guard gone"
    exit 0;;
  server_replaced)
    [ "$(changed_at)" = "$new_server_changed_at" ] || fail "the guard changed the new server: $(screen_state)"
    echo "server_replaced: the new server left at $(screen_state), guard gone"
    exit 0;;
esac
expect_set_back "$case"
[ "$(physical)" = "$physical_before" ] || fail "the physical size is $(physical) after $case, not $physical_before"
echo "$case: program ended with status $status; screen $(screen_state) $(physical), as at the start; guard gone"
