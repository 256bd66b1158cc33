#!/usr/bin/env bash
# Runs a test program on an Xvfb of its own (1024 x 768 unless -s says otherwise), with Qt's
# X11 platform, and passes its exit status on.
#   xvfb_run.sh [-s WIDTHxHEIGHT] PROGRAM [ARG...]
size=1024x768
[ "${1:-}" = -s ] && { size=$2; shift 2; }
. "$(dirname "${BASH_SOURCE[0]}")/xvfb_server.sh"
command -v Xvfb >/dev/null || fail "Xvfb is not installed"
xvfb_launch "$size"
QT_QPA_PLATFORM=xcb "$@"
