#!/usr/bin/env bash
# The real program without a display it can open: without DISPLAY, and with
# DISPLAY naming a display no server runs, it says so and exits with status 1
# (the toolkit alone would abort).
#   game_no_display.sh <path of tessary>
set -uo pipefail
program=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy

# A display number with no server: neither its lock file nor its socket exists.
unused=""
for n in $(seq 4711 4811); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
        unused=$n
        break
    fi
done
[[ -n "$unused" ]] || { echo "FAIL: no free display number" >&2; exit 1; }

failed=0
check() { # name, then the environment change for env
    local name=$1
    shift
    timeout 60 env "$@" "$program" >"$work/out" 2>"$work/err"
    local status=$?
    if [[ $status != 1 ]] || ! grep -q ': cannot open the display$' "$work/err"; then
        echo "FAIL ($name): status $status, stderr:" >&2
        sed 's/^/    /' "$work/err" >&2
        failed=1
    fi
    if [[ -e "$work/runtime/tessary.lock" ]]; then
        echo "FAIL ($name): a lock file was left behind" >&2
        failed=1
    fi
}
check "DISPLAY unset" -u DISPLAY -u WAYLAND_DISPLAY
check "DISPLAY=:$unused" -u WAYLAND_DISPLAY DISPLAY=":$unused"
((failed == 0)) && echo "PASS"
exit $failed
