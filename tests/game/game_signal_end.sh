#!/usr/bin/env bash
# End to end on a real X server: SIGTERM, SIGINT and SIGHUP end the game
# cleanly, once with nothing open and then with a message box up: exit status
# 0, the single-instance lock gone and the dialogs' INI file written.
#   game_signal_end.sh <path of tessary>
set -euo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"

start_private_x || fail "Xvfb did not start"
lock="$XDG_RUNTIME_DIR/tessary.lock"
ini="$XDG_CONFIG_HOME/$(basename "$program").ini"

run() { # signal, "box" to open a message box first
    local signal=$1 box=$2
    step="$signal${box:+ with a message box}"
    rm -f "$ini"
    # A job started in the background from a script ignores SIGINT; the
    # program keeps an ignored signal ignored, as nohup expects for SIGHUP.
    env --default-signal=INT,HUP "$program" >"$work/game.log" 2>&1 &
    game_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" --name '^Tessary Sudoku$' | head -n1) ||
        fail "$step: the game window did not show"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    origin_x=$X
    origin_y=$Y
    [[ -e "$lock" ]] || fail "$step: no lock file while the game runs"
    if [[ -n "$box" ]]; then
        # Save without a puzzle answers with a message box.
        click_at 68 177
        wait_others 1
    fi

    kill "-$signal" "$game_pid"
    local status=0
    for _ in $(seq 200); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$game_pid" 2>/dev/null && fail "$step: the game did not end"
    wait "$game_pid" || status=$?
    game_pid=""
    [[ $status == 0 ]] || fail "$step: exit status $status"
    [[ ! -e "$lock" ]] || fail "$step: the lock file was left behind"
    grep -q '^LastSaveFilter=' "$ini" 2>/dev/null || fail "$step: the dialogs' INI file was not written"
    echo "ok: $step"
}

run TERM ""
run TERM box
run INT box
run HUP box
echo "PASS"
