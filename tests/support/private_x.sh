# Sourced by the end-to-end scripts and the start-up benchmark: a private Xvfb
# display with private settings and runtime folders, removed again on exit.
# Sets `work` (a scratch folder), DISPLAY, XDG_CONFIG_HOME and XDG_RUNTIME_DIR;
# the caller keeps the game's process id in `game_pid` so the cleanup ends it
# (with `game_stop_signal`, TERM unless set).
work=$(mktemp -d)
xvfb_pid=""
game_pid=""

private_x_cleanup() {
    [[ -n "$game_pid" ]] && kill "-${game_stop_signal:-TERM}" "$game_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap private_x_cleanup EXIT

# Starts Xvfb on a free display (1024x768); returns non-zero if it does not come up.
start_private_x() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s "$work/display" ]] && break
        sleep 0.05
    done
    exec 3>&-
    [[ -s "$work/display" ]] || return 1
    export DISPLAY=":$(head -n1 "$work/display")"

    mkdir -p "$work/config" "$work/runtime"
    chmod 700 "$work/runtime"
    export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
    export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
    unset SESSION_MANAGER
}

# Driving the game's window with xdotool. The caller sets `window` (the game
# window), `origin_x`/`origin_y` (its top-left corner), `step` (named in
# failures) and defines `fail`.
others() { # visible windows of the game besides the main one
    xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$window" | wc -l
}
wait_others() { # count
    for _ in $(seq 100); do
        [[ "$(others)" == "$1" ]] && return 0
        sleep 0.05
    done
    local w
    for w in $(xdotool search --onlyvisible --pid "$game_pid"); do
        echo "window $w: '$(xdotool getwindowname "$w")' $(xdotool getwindowgeometry "$w" | tr '\n' ' ')" >&2
    done
    fail "${step}: expected $1 other window(s), found $(others)"
}
click_at() { # x y inside the window
    # No --sync: it waits for ever when the pointer is already there.
    xdotool mousemove $((origin_x + $1)) $((origin_y + $2))
    sleep 0.1
    xdotool click 1
    sleep 0.3
}
key() {
    xdotool key --delay 30 "$@"
    sleep 0.1
}
