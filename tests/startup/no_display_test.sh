#!/usr/bin/env bash
# Without an X display the program says so plainly, naming the display it tried, and exits
# with status 1: no abort, no generic advice from Qt. It asks for Qt's X11 platform itself,
# so a Wayland session changes nothing, and a platform named on the command line wins.
#   no_display_test.sh PROGRAM
program=$1
. "$(dirname "$0")/../support/xvfb_server.sh"

# A display number that no server holds: neither its socket nor its lock file exists.
free=6000
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

# case | environment (env's arguments: -u first) | program arguments | what the message must name
cases=(
  "DISPLAY unset|-u DISPLAY -u QT_QPA_PLATFORM||DISPLAY is not set"
  "no server at the display|-u QT_QPA_PLATFORM DISPLAY=:$free||none answers at \":$free\""
  "X11 platform asked for|DISPLAY=:$free QT_QPA_PLATFORM=xcb||none answers at \":$free\""
  "a display name that names none|-u QT_QPA_PLATFORM DISPLAY=nowhere||\"nowhere\" does not name one"
  "Wayland session|-u QT_QPA_PLATFORM DISPLAY=:$free XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-$free||none answers at \":$free\""
  "-platform xcb over the variable|-u DISPLAY QT_QPA_PLATFORM=offscreen|-platform xcb|DISPLAY is not set"
  "-display over the variable|-u QT_QPA_PLATFORM DISPLAY=:0|-display :$free|none answers at \":$free\""
)
n=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name environment arguments expected <<<"$entry"
  n=$((n + 1))
  # shellcheck disable=SC2086 # the environment and the arguments are lists of words
  spawn "run$n" env $environment "$program" $arguments
  wait_until "$patience" has_ended "run$n" || fail "$name: the program is still running after $patience s"
  status=$(status_of "run$n") said=$(<"$work/run$n.log")
  [ "$status" = 1 ] || fail "$name: exit status $status, not 1; it printed: $said"
  grep -qF "needs an X11 display" <<<"$said" && grep -qF "$expected" <<<"$said" ||
    fail "$name: the message does not say that an X11 display is needed and '$expected': $said"
  ! grep -qi "reinstalling\|qt.qpa" <<<"$said" || fail "$name: Qt spoke: $said"
  echo "$name: status 1, \"$(head -n1 "$work/run$n.log")\""
done
