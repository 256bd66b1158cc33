#!/usr/bin/env bash
# On a real X server: whatever ends the program while the display is switched, even what no
# program can catch, leaves the screen as it was before the program started, and the display's
# guard is gone afterwards.
#   xvfb_guard_test.sh PROGRAM CASE [FRAMEBUFFER]
#   SEGV ABRT PIPE USR1 USR2 ALRM KILL   that signal sent to the program
#   group_kill     SIGKILL to the program's whole process group (a supervisor, a closing terminal)
#   server_gone    the X server goes away under the program: the guard ends all the same
# With FRAMEBUFFER (e.g. 1100x800) the output's 1024x768 mode lies in a larger framebuffer.
program=$1 case=$2 framebuffer=${3:-}
. "$(dirname "$0")/xvfb_lib.sh"
ulimit -c 0  # a crash's core file is not what is tested here
xvfb_start "$framebuffer"
physical() { xdpyinfo 2>/dev/null | awk '/dimensions:/{sub(/\(/, "", $4); print $4}'; }
physical_before=$(physical)

# The job control of an interactive shell: the program leads a process group of its own.
[ "$case" = group_kill ] && set -m
start_program
set +m
running_at_800x600

# The guard: the program's child, in a session of its own, out of the program's group.
guard=
for child in $(pgrep -P "$ppid"); do
  [ "$(basename "$(readlink "/proc/$child/exe")")" = mirovaline-display-guard ] && guard=$child
done
[ -n "$guard" ] || fail "no display guard runs beside the program"
[ "$(ps -o sid= -p "$guard")" -eq "$guard" ] || fail "the guard has no session of its own"
# Gone, or a zombie its new parent has not reaped yet: either way it holds nothing.
guard_gone() { [ ! -e "/proc/$guard" ] || grep -q '^State:[[:space:]]*Z' "/proc/$guard/status" 2>/dev/null; }

case $case in
  SEGV|ABRT|PIPE|USR1|USR2|ALRM|KILL) kill -s "$case" "$ppid";;
  group_kill) kill -KILL -- "-$ppid";;
  server_gone) kill -KILL "$xpid"; xpid=;;
  *) fail "unknown case $case";;
esac
# Under the address sanitizer a crash is first reported, which takes a while.
wait_until 60 ended || fail "the program did not end after $case"
wait "$ppid"; status=$?; ppid=
[ "$status" -ne 0 ] || fail "the program ended with status 0 after $case"
wait_until 30 guard_gone || fail "the guard still runs after $case"
if [ "$case" = server_gone ]; then
  echo "server_gone: program ended with status $status, guard gone"
  exit 0
fi
expect_set_back "$case"
[ "$(physical)" = "$physical_before" ] || fail "the physical size is $(physical) after $case, not $physical_before"
echo "$case: program ended with status $status; screen $(screen_state) $(physical), as at the start; guard gone"
