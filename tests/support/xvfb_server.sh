# The ground of the tests that drive other processes: helpers started in the background, waits
# on conditions, and an Xvfb of the test's own. Source it; it cleans up after itself on exit.
#
# Nothing here depends on how busy the machine is. A helper's output lies in a file of the
# test's own folder, which outlives it; whether it still runs is read from the shell's own
# table of its jobs (a pid there cannot be another process's, as kill -0 on a reaped pid may
# be), and its exit status is kept by the shell until the test asks for it: no variable or
# descriptor goes away when the helper ends. Every wait is on a condition, with a limit
# ($patience seconds) generous enough for a loaded machine: a wait that succeeds costs no
# more for it.
#   spawn NAME COMMAND...   starts COMMAND in the background; what it prints goes to
#                           $work/NAME.log. Its input is the FIFO $work/NAME.in if the test
#                           made one. pid_of NAME gives its pid.
#   has_ended NAME          whether it has ended; from then on status_of NAME gives its exit
#                           status. Call it in the test's own shell, not inside $(...).
#   running PID             whether the background process PID of this shell still runs
#   xvfb_launch SIZE        starts Xvfb with one WIDTHxHEIGHT screen kept as it is set
#                           (-noreset), puts its pid into $xpid and exports DISPLAY once the
#                           server takes clients.
set -u
fail() { echo "FAIL: $*"; exit 1; }

patience=120
work=$(mktemp -d)
declare -A helper_pid=() helper_status=()
xpid=

# Waits up to $1 seconds for the command that follows to succeed.
wait_until() {
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

running() {
  [ -n "$1" ] || return 1
  jobs -rp >"$work/.running"
  grep -qx "$1" "$work/.running"
}

spawn() {
  local name=$1; shift
  local input=/dev/null
  [ -p "$work/$name.in" ] && input=$work/$name.in
  "$@" <"$input" >"$work/$name.log" 2>&1 &
  helper_pid[$name]=$!
  unset "helper_status[$name]"
}

pid_of() { echo "${helper_pid[$1]}"; }
has_ended() {
  [ -n "${helper_status[$1]+kept}" ] && return 0
  running "${helper_pid[$1]}" && return 1
  wait "${helper_pid[$1]}"
  helper_status[$1]=$?
}
status_of() { echo "${helper_status[$1]-unknown}"; }
# The last lines that helper NAME printed, on one line.
output_of() { tail -n 5 "$work/$1.log" | tr '\n' ' '; }

printed_or_ended() { grep -q "^$2" "$work/$1.log" || has_ended "$1"; }

# Waits for helper $1 to print a line that starts with $2 and puts that line into $line; fails,
# naming what the helper printed, if it ends first or stays silent.
wait_line() {
  wait_until "$patience" printed_or_ended "$1" "$2" || fail "$1 printed no line '$2...' in $patience s; it printed: $(output_of "$1")"
  line=$(grep -m1 "^$2" "$work/$1.log") ||
    fail "$1 ended with status $(status_of "$1") before a line '$2...'; it printed: $(output_of "$1")"
}

# Ends every background process of the test still running, the X server ($xpid) last and
# gently, so that it removes its lock; then waits for them all, so that none writes into the
# folder once it is removed.
# (The shell's notices of the processes it killed are not the test's output.)
cleanup() {
  local pid
  {
    jobs -rp >"$work/.running"
    while read -r pid; do [ "$pid" = "$xpid" ] || kill -KILL "$pid"; done <"$work/.running"
    running "$xpid" && kill -TERM "$xpid"
    wait
  } 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

display_known() { grep -q '^[0-9][0-9]*$' "$work/display" || has_ended xvfb; }

xvfb_launch() {
  # Xvfb writes its display number on descriptor 3 once it takes clients.
  exec 3>"$work/display"
  spawn xvfb Xvfb -displayfd 3 -screen 0 "$1x24" -noreset
  exec 3>&-
  wait_until "$patience" display_known || fail "Xvfb gave no display number in $patience s: $(output_of xvfb)"
  grep -q '^[0-9][0-9]*$' "$work/display" || fail "Xvfb ended with status $(status_of xvfb): $(output_of xvfb)"
  xpid=$(pid_of xvfb)
  export DISPLAY=:$(head -n1 "$work/display")
}
