#!/usr/bin/env bash
# End to end on a real X server against a version file served on 127.0.0.1:
# "update?" with the own version says so, a newer one shows the notice, a
# missing file says the game cannot connect, and "download!" opens the page
# and ends the game. Every click is a real pointer click.
#   game_update_end_to_end.sh <update_window> <own version in tenths> [picture folder]
set -euo pipefail
program=$1
own=$2
pictures=${3:-}

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"

mkdir -p "$work/site/tessary"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/site" >"$work/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; private_x_cleanup' EXIT
port_known() { grep -q 'port [0-9]*' "$work/server.log"; }
wait_until port_known || fail "the web server did not start"
port=$(grep -o 'port [0-9]*' "$work/server.log" | head -n1 | cut -d' ' -f2)

start_private_x || fail "Xvfb did not start"
"$program" "http://127.0.0.1:$port/tessary/tessver.txt" >"$work/game.log" 2>&1 &
game_pid=$!

find_game_window

# The one 392x160 window besides the game: the message box or the notice.
other_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$window"); do
        [[ "$(xdotool getwindowgeometry "$w" | sed -n 's/^ *Geometry: //p')" == 392x160 ]] &&
            echo "$w" && return 0
    done
    return 1
}
# Clicks at x y inside the window `w`.
click_in() { # w x y
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3))
    xdotool click 1
}
# The screen where the game window lies, with the window over it.
picture() { # name
    [[ -z "$pictures" ]] || import -window root -crop "640x480+$origin_x+$origin_y" +repage \
        "$pictures/$1.png" || fail "no picture $1"
}
# The game window's options column lists "update?" at 552, 393 (68 x 19).
click_update() {
    click_at 586 402
}
# The message box answers "okay" at 208, 116 (57 x 28).
answer_okay() {
    click_in "$1" 236 128
    wait_others 0
}

step="own version"
printf '%s\r\nhttps://www.tessary.org/download.html\r\n' "$own" >"$work/site/tessary/tessver.txt"
click_update
wait_others 1
box=$(other_window) || fail "$step: no message box"
picture update-newest
answer_okay "$box"

step="missing file"
rm "$work/site/tessary/tessver.txt"
click_update
wait_others 1
box=$(other_window) || fail "$step: no message box"
picture update-no-connect
answer_okay "$box"

step="newer version"
printf '%s,https://www.tessary.org/download.html\n' "$((own + 1))" >"$work/site/tessary/tessver.txt"
click_update
wait_others 1
notice=$(other_window) || fail "$step: no notice"
[[ "$(xdotool getwindowname "$notice")" == "   Click DOWNLOAD to begin Auto-Update." ]] ||
    fail "$step: the notice is called '$(xdotool getwindowname "$notice")'"
picture update-notice
kill -0 "$game_pid" 2>/dev/null || fail "$step: the game ended"

# "download!" at 144, 116 (185 x 25): the page goes to the browser, the game ends.
step="download"
click_in "$notice" 236 128
ended() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_until ended || fail "$step: the game still runs"
game_pid=""
grep -qx 'opened https://www.tessary.org/download.html' "$work/game.log" ||
    fail "$step: the download page was not opened"
[[ "$(grep -c '^opened' "$work/game.log")" == 1 ]] || fail "$step: more than one page opened"
grep -q 'GET /tessary/tessver.txt' "$work/server.log" || fail "the server saw no request"
echo "PASS"
