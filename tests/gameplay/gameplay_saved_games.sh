#!/usr/bin/env bash
# End to end on a real X server: start the game with a saved game named on the
# command line (a path with blanks, in quotes), see its board and marks, pick a
# digit on the click ring and set marks on the mark pad by pointer clicks, save it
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
# What the game must save after the picks below: cell 5 holds the player's 6
# (code 'O'), cell 6 the marks 2 and 7.
played="$work/played.tsy"
printf '%s\r\n24333\r\nbeginner\r\n95\r\n%s\r\n' "${board:0:5}O${board:6}" \
    "$(printf '%27s' '')   4   8 $(printf '%18s' '') 2    7  $(printf '%666s' '')" >"$played"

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

# Pixels of a colour (within a tolerance) in an area of a picture.
colour_pixels() { # picture width height left top colour
    convert "$1" -crop "${2}x${3}+$4+$5" +repage \
        -fuzz 20% -fill black -opaque "$6" -fill white +opaque black \
        -negate -format '%[fx:round(mean*w*h)]' info:
}
# Pixels of a colour inside a cell's box: the marks' colour (11, 94, 181) unless
# told, 'black' for the player's own digits.
mark_pixels() { # picture cell-left cell-top [colour]
    colour_pixels "$1" 39 39 $(($2 + 1)) $(($3 + 1)) "${4:-rgb(11,94,181)}"
}
# Takes a new picture of the window and tells whether an area of it holds at
# least `least` pixels of a colour.
window_shows() { # picture least width height left top colour
    import -window "$window" "$1" 2>/dev/null && (($(colour_pixels "$1" "${@:3}") >= $2))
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
    return 0
}

# Cells of the first row: their left edges (the top is 64 for all of them).
left_of=([3]=251 [5]=333 [6]=382)
row_top=64
step="start with the saved game"
start_game "$first"
settled_without_message
check_board_shown start
# Cells 5 and 6, open without marks, show none.
for cell in 5 6; do
    (($(mark_pixels "$work/start.png" "${left_of[$cell]}" $row_top) == 0)) ||
        fail "${step}: marks in the unmarked cell $cell"
done

# A click on cell 5 opens the click ring around it; its sixth picture (the
# digit 6, the cell's solution) is taken as the player's digit.
step="click ring"
click_at $((left_of[5] + 20)) $((row_top + 20))
# The ring's pictures are green (116, 195, 80); the sixth stands below the cell.
six_x=$((left_of[5] + 13))
six_y=$((row_top + 52))
wait_until window_shows "$work/ring.png" 100 16 16 $six_x $six_y 'rgb(116,195,80)' ||
    fail "${step}: no ring around cell 5"
[[ -n "$shots" ]] && cp "$work/ring.png" "$shots/ring.png"
click_at $((six_x + 8)) $((six_y + 9))
wait_until window_shows "$work/picked.png" 31 39 39 $((left_of[5] + 1)) $((row_top + 1)) black ||
    fail "${step}: the picked digit did not show in cell 5"
settled_without_message

# A right click on cell 6 opens the mark pad over it; the tiles of 2 and 7
# mark those digits, the close tile above the pad puts it away.
step="mark pad"
pad_tile() { # k: the middle of tile k over cell 6 (three rows of 15 px; the close tile above)
    if (($1 == 9)); then
        echo $((left_of[6] + 28 + 8)) $((row_top - 17 + 8))
    else
        echo $((left_of[6] - 2 + 15 * ($1 % 3) + 8)) $((row_top - 2 + 15 * ($1 / 3) + 8))
    fi
}
click_tile() { # k
    local x y
    read -r x y <<<"$(pad_tile "$1")"
    click_at "$x" "$y"
}
xdotool mousemove $((origin_x + left_of[6] + 20)) $((origin_y + row_top + 20))
xdotool click 3
click_tile 1
click_tile 6
# A marked tile shows its digit in the marks' colour, a blank one in pale grey.
read -r seven_x seven_y <<<"$(pad_tile 6)"
wait_until window_shows "$work/pad.png" 10 12 12 $((seven_x - 6)) $((seven_y - 6)) 'rgb(11,94,181)' ||
    fail "${step}: the tile of 7 does not show it marked"
[[ -n "$shots" ]] && cp "$work/pad.png" "$shots/pad.png"
click_tile 9
settled_without_message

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
[[ "$(kept_lines "$second.tsy")" == "$(kept_lines "$played")" ]] ||
    fail "${step}: the saved game differs: $(kept_lines "$second.tsy" | cat -A | cut -c1-200)"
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
[[ "$(kept_lines "$second.tsy")" == "$(kept_lines "$played")" ]] || fail "${step}: differs"

stop_game

# The new file on the command line brings the same board and marks back.
step="start with the new file"
start_game "$second.tsy"
settled_without_message
check_board_shown restart
# The picked digit and the pad's marks came back with the file.
(($(mark_pixels "$work/restart.png" "${left_of[5]}" $row_top black) > 30)) ||
    fail "${step}: the picked digit is not in cell 5"
(($(mark_pixels "$work/restart.png" "${left_of[6]}" $row_top) > 10)) ||
    fail "${step}: the marks of cell 6 are not shown"

kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
echo "PASS"
