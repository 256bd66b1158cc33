# The ground of the tests that drive other processes: helpers started in the background, waits
# on conditions, and an Xvfb of the test's own. Source it; it cleans up after itself on exit.
#
# Nothing here depends on how busy the machine is. Each helper's output, pid and exit status
# lie in files of the test's own folder, which outlive the helper: no shell variable or file
# descriptor goes away when the shell reaps it. Every wait is on a condition, with a limit
# ($patience seconds) generous enough for a loaded machine: a wait that succeeds costs no more
# for it.
#   spawn NAME COMMAND...   starts COMMAND in the background; what it prints goes to
#                           $work/NAME.log and, once it ends, its exit status to NAME.status.
#                           Its input is the FIFO $work/NAME.in if the test made one.
#   xvfb_launch SIZE        starts Xvfb with one WIDTHxHEIGHT screen kept as it is set
#                           (-noreset) and exports DISPLAY once the server takes clients.
set -u
fail() { echo "FAIL: $*"; exit 1; }

patience=120
work=$(mktemp -d)
spawned=() wrappers=()

# Waits up to $1 seconds for the command that follows to succeed.
wait_until() {
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

spawn() {
  local name=$1; shift
  local input=/dev/null
  [ -p "$work/$name.in" ] && input=$work/$name.in
  rm -f "$work/$name.pid" "$work/$name.status"
  # The watching shell's own stderr would only carry its notice of a helper killed at the end.
  { "$@" <"$input" >"$work/$name.log" 2>&1 & echo $! >"$work/$name.pid"; wait $!; echo $? >"$work/$name.status"; } 2>/dev/null &
  wrappers+=($!)
  spawned+=("$name")
  wait_until "$patience" test -s "$work/$name.pid" || fail "$name could not be started"
}

pid_of() { cat "$work/$1.pid"; }
has_ended() { [ -s "$work/$1.status" ]; }
status_of() { cat "$work/$1.status"; }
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

# Ends every helper still running (the X server last and gently, so that it removes its lock),
# then waits for the shells that watch them, which would otherwise write into a removed folder.
cleanup() {
  local i name
  for ((i = ${#spawned[@]} - 1; i >= 0; i--)); do
    name=${spawned[i]}
    [ "$name" = xvfb ] || has_ended "$name" || kill -KILL "$(pid_of "$name")" 2>/dev/null
  done
  has_ended xvfb 2>/dev/null || { [ -s "$work/xvfb.pid" ] && kill -TERM "$(pid_of xvfb)" 2>/dev/null; }
  [ ${#wrappers[@]} -eq 0 ] || wait "${wrappers[@]}" 2>/dev/null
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
  export DISPLAY=:$(head -n1 "$work/display")
}
