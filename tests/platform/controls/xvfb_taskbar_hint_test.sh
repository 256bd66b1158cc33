#!/usr/bin/env bash
# Runs the task-bar hint probe on an Xvfb server of its own.
#   xvfb_taskbar_hint_test.sh PROBE
set -u
probe=$1
command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is not installed"; exit 1; }
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 800x600x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=:$(head -n1 "$work/display") QT_QPA_PLATFORM=xcb "$probe"
