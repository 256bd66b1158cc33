# Shared by the X server tests of the display's guard; source it after xvfb_lib.sh.
#   guard_of PID      the display guard the program PID started, if any
#   process_gone PID  gone, or a zombie its new parent has not reaped yet: either way it holds
#                     nothing and does nothing
#   no_guard_left     no guard of the display $DISPLAY runs (a guard names it on its command line)
#   changed_at        when the output's configuration last changed, by whatever client

guard_of() {
  local child
  for child in $(pgrep -P "$1"); do
    [ "$(basename "$(readlink "/proc/$child/exe")")" = mirovaline-display-guard ] && { echo "$child"; return; }
  done
}

process_gone() { [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

no_guard_left() { ! pgrep -f "mirovaline-display-guard display=$DISPLAY( |\$)" >/dev/null; }

changed_at() { xrandr --verbose 2>/dev/null | awk '/ connected/{found=1} found && /Timestamp:/{print $2; exit}'; }
