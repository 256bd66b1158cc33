#!/usr/bin/env bash
# Runs a test program on an Xvfb of its own (1024 x 768 unless -s says otherwise), with Qt's
# X11 platform, and passes its exit status on.
#   xvfb_run.sh [-s WIDTHxHEIGHT] PROGRAM [ARG...]
set -u
size=1024x768
[ "${1:-}" = -s ] && { size=$2; shift 2; }
command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is not installed"; exit 1; }
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${size}x24" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=:$(head -n1 "$work/display") QT_QPA_PLATFORM=xcb "$@"
