#!/usr/bin/env bash
# Runs a test program on a real X server: a private Xvfb with the openbox
# window manager, QT_QPA_PLATFORM=xcb, private settings and runtime folders.
# Focus, activation, pointer grabs and window placement then behave as on a
# player's desktop. Exits with the program's status.
#   run_on_xcb.sh <program> [arguments...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/private_x.sh"

wm_pid=""
run_on_xcb_cleanup() {
    [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
    private_x_cleanup
}
trap run_on_xcb_cleanup EXIT

# The window manager is up once it names itself on the root window.
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# Many X servers start at once under ctest -j; one that is gone before the window manager
# reaches it is started afresh rather than failing the test it serves.
for attempt in 1 2 3; do
    start_private_x || fail "Xvfb did not start"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wait_until wm_up && break
    kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
    wait "$wm_pid" "$xvfb_pid" 2>/dev/null || true
    wm_pid="" xvfb_pid=""
    ((attempt < 3)) || fail "openbox did not start"
    echo "X server or window manager gone at start; starting again" >&2
done

status=0
"$@" || status=$?
exit "$status"
