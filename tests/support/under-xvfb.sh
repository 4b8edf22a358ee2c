#!/usr/bin/env bash
# Runs a test program on an X server of its own without a window manager (Xvfb), where
# the pointer really moves and windows really cross it. Skips (77) without xvfb-run.
# Usage: under-xvfb.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
command -v xvfb-run > /dev/null || { echo "xvfb-run is not installed"; exit 77; }
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x800x24" "$@"
