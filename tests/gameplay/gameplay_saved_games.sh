#!/usr/bin/env bash
# End to end on a real X server: start the game with a saved game named on the
# command line (a path with blanks, in quotes), see its board and marks, save it
# through the real save dialog under a typed name, replace that file through the
# game's question, then start again with the new file and find it all back.
#   gameplay_saved_games.sh <path of tessary> [folder for screenshots]
set -euo pipefail
program=$1
shots=${2:-}

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"

start_private_x || fail "Xvfb did not start"

# The example game: given 1, the player's 2, the program's 3, then cell 3 open
# with marks 4 and 8; beginner, 95 seconds in.
board="AKU4E678I4E6G8912378912C4E6B34567H9156GQI123D8I1B3456734567H9A2F78912C4591B3D567H"
marks="$(printf '%27s' '')   4   8 $(printf '%693s' '')"
mkdir -p "$work/saved games"
first="$work/saved games/my first game.tsy"
printf '%s\r\n24333\r\nbeginner\r\n95\r\n%s\r\n' "$board" "$marks" >"$first"
[[ $(stat -c %s "$first") == 835 ]] || fail "example file is not 835 bytes"

start_game() { # saved game
    "$program" "\"$1\"" >>"$work/game.log" 2>&1 &
    game_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" --name '^Tessary Sudoku$' |
        head -n1) || fail "the game window did not show"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    origin_x=$X
    origin_y=$Y
}

stop_game() {
    kill -TERM "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

# Pixels of the mark colour (11, 94, 181, within a tolerance) in a cell's mark
# labels, read from a picture of the window.
mark_pixels() { # picture cell-left cell-top
    convert "$1" -crop "39x39+$(($2 + 1))+$(($3 + 1))" +repage \
        -fuzz 20% -fill black -opaque 'rgb(11,94,181)' -fill white +opaque black \
        -negate -format '%[fx:round(mean*w*h)]' info:
}

# Lines 1 (board), 3 (difficulty) and 5 (marks) of a saved game: what saving must keep
# (the score and the clock move on while the game runs).
kept_lines() { # file
    sed -n '1p;3p;5p' "$1"
}

check_board_shown() { # name of the picture
    local picture="$work/$1.png"
    wait_until test -n "$(xdotool search --onlyvisible --pid "$game_pid" --name '^Tessary Sudoku$')" ||
        fail "${step}: no window"
    # The start cover goes a moment after the window shows; the marks then show.
    wait_until bash -c "import -window '$window' '$picture' 2>/dev/null &&
        (( \$(convert '$picture' -crop 39x39+252+65 +repage -fuzz 20% -fill black \
            -opaque 'rgb(11,94,181)' -fill white +opaque black -negate \
            -format '%[fx:round(mean*w*h)]' info:) > 10 ))" ||
        fail "${step}: the marks of cell 3 did not show"
    [[ -n "$shots" ]] && cp "$picture" "$shots/$1.png"
    # Cell 3 (at 251, 64) shows its marks; cell 5 (at 333, 64), open without marks, none.
    (($(mark_pixels "$picture" 333 64) == 0)) || fail "${step}: marks in an unmarked cell"
    return 0
}

step="start with the saved game"
start_game "$first"
settled_without_message
check_board_shown start

# Save (the third side button) opens the real save dialog; the name is typed
# without its ending, and the game adds ".tsy".
second="$work/saved games/copy of game"
step="save dialog"
click_at 68 177
wait_others 1
dialog=$(xdotool search --onlyvisible --pid "$game_pid" --name '^Save Your Tessary Game$' | head -n1)
[[ -n "$dialog" ]] || fail "${step}: no dialog titled 'Save Your Tessary Game'"
xdotool type --delay 20 "$second"
if [[ -n "$shots" ]]; then
    # A picture once the dialog has painted (a window not painted yet reads black).
    wait_until bash -c "import -window root '$work/dialog.png' 2>/dev/null &&
        (( \$(convert '$work/dialog.png' -format '%[fx:round(100*mean)]' info:) > 20 ))" || true
    cp "$work/dialog.png" "$shots/save-dialog.png"
fi
key Return
wait_others 0
step="saved"
wait_until test -s "$second.tsy" || fail "${step}: no file '$second.tsy'"
[[ "$(kept_lines "$second.tsy")" == "$(kept_lines "$first")" ]] ||
    fail "${step}: the saved game differs: $(head -c 120 "$second.tsy")"
# Five lines, each ending in CR LF.
[[ $(grep -c $'\r$' "$second.tsy") == 5 && $(wc -l <"$second.tsy") == 5 ]] ||
    fail "${step}: not five CR LF lines"

# Saving again under the same name asks first; yes (clicked) replaces the file.
printf 'old\r\n' >"$second.tsy"
step="replace question"
click_at 68 177
wait_others 1
key ctrl+a
xdotool type --delay 20 "$second"
key Return
wait_until message_up || fail "${step}: no question"
for w in $(xdotool search --onlyvisible --pid "$game_pid"); do
    [[ "$(xdotool getwindowgeometry "$w" | sed -n 's/^ *Geometry: //p')" == 392x160 ]] && box=$w
done
[[ -n "$shots" ]] && import -window "$box" "$shots/replace-question.png"
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + 204)) $((Y + 130))
xdotool click 1
wait_others 0
step="replaced"
wait_until grep -q beginner "$second.tsy" || fail "${step}: the file was not replaced"
[[ "$(kept_lines "$second.tsy")" == "$(kept_lines "$first")" ]] || fail "${step}: differs"

stop_game

# The new file on the command line brings the same board and marks back.
step="start with the new file"
start_game "$second.tsy"
settled_without_message
check_board_shown restart

kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
echo "PASS"
