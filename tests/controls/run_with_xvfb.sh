#!/bin/sh
# Runs a test program against a private Xvfb display of its own, so it needs no desktop.
set -u
exec 3>&1
tmp=$(mktemp -d)
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$tmp/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT INT TERM
# Waits for the display number, 20 s at most: a loaded machine starts Xvfb slowly.
for _ in $(seq 400); do
    [ -s "$tmp/display" ] && break
    sleep 0.05
done
if [ ! -s "$tmp/display" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$(cat "$tmp/display")" QT_QPA_PLATFORM=xcb "$@"
