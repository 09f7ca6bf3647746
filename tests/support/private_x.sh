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

# Ends the script with a failure, showing the logs the run left in `work`.
fail() {
    echo "FAIL: $*" >&2
    for f in "$work"/*.log; do sed "s#^#$(basename "$f"): #" "$f" >&2; done
    exit 1
}

# Runs the command until it succeeds, for at most `wait_limit` seconds (20 unless set). A loaded
# machine is slow: steps wait for what they need, never for a fixed time.
wait_until() { # command...
    local deadline=$((SECONDS + ${wait_limit:-20}))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# Starts Xvfb on a free display (1024x768); returns non-zero if it does not come up.
start_private_x() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until test -s "$work/display" || true
    exec 3>&-
    [[ -s "$work/display" ]] || return 1
    export DISPLAY=":$(head -n1 "$work/display")"

    mkdir -p "$work/config" "$work/runtime"
    chmod 700 "$work/runtime"
    export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
    export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
    unset SESSION_MANAGER
}

# Waits for the main window of the game in `game_pid` and sets `window`, its
# corner `origin_x`/`origin_y` and its WIDTH/HEIGHT.
find_game_window() {
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" --name '^Tessary Sudoku$' | head -n1) ||
        fail "the game window did not show"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    origin_x=$X
    origin_y=$Y
}
# True once process $1 is gone.
ended() { ! kill -0 "$1" 2>/dev/null; }

# Driving the game's window with xdotool. The caller sets `window` (the game
# window), `origin_x`/`origin_y` (its top-left corner) and `step` (named in
# failures).
others() { # visible windows of the game besides the main one
    xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$window" | wc -l
}
others_are() { # count
    [[ "$(others)" == "$1" ]]
}
wait_others() { # count
    wait_until others_are "$1" && return 0
    local w
    for w in $(xdotool search --onlyvisible --pid "$game_pid"); do
        echo "window $w: '$(xdotool getwindowname "$w")' $(xdotool getwindowgeometry "$w" | tr '\n' ' ')" >&2
    done
    fail "${step}: expected $1 other window(s), found $(others)"
}
# True when one of the other windows is the 392x160 message box (not a pop-up menu).
message_up() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$window"); do
        [[ "$(xdotool getwindowgeometry "$w" | sed -n 's/^ *Geometry: //p')" == 392x160 ]] && return 0
    done
    return 1
}
# The X server hands the game its events in order, so input needs no pauses between steps: a
# step that depends on a window waits for it to show.
click_at() { # x y inside the window
    # No --sync: it waits for ever when the pointer is already there.
    xdotool mousemove $((origin_x + $1)) $((origin_y + $2))
    xdotool click 1
}
key() {
    xdotool key --delay 30 "$@"
}
# Proves that the game has dealt with all input sent so far and shows no message: Create (the
# top side button while a game is played or none is) opens its menu only once everything before
# it is done, and a message box that came up first takes the click instead. The click lands away
# from the usual 68, 53, so that it never makes a double click with a click there just before.
settled_without_message() {
    # A hidden button under the pointer may still hold it until the pointer leaves.
    xdotool mousemove $((origin_x + 300)) $((origin_y + 40))
    click_at 60 45
    wait_others 1
    ! message_up || fail "${step}: a message box came up"
    key Escape
    wait_others 0
}
