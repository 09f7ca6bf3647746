#!/usr/bin/env bash
# End to end on Xvfb with real pointer and keys: drag the window by its
# background, play a digit, Alt keys, print (no printer: nothing happens),
# the full-display mode (Xvfb has no 640x480 mode: the window fills the screen
# on black) and back, close with "Save puzzle before exit?" answered "no" by a
# click, and start again at the place the window was left.
#   game_chrome.sh <path of tessary>
set -euo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"

start_private_x || fail "Xvfb did not start"
ini="$XDG_CONFIG_HOME/Tessary/Tessary.ini"
dialogs_ini="$XDG_CONFIG_HOME/$(basename "$program").ini"
stored() { # key path ("ScreenPos/Left", or an option's key): its value in the settings file
    local section=Options key=$1
    [[ "$1" == */* ]] && section=${1%%/*} key=${1#*/}
    awk -F= -v s="[$section]" -v k="$key" '/^\[/ { in_s = ($0 == s) } in_s && $1 == k { print substr($0, length(k) + 2) }' "$ini" | tr -d '\r'
}

start_game() {
    "$program" >>"$work/game.log" 2>&1 &
    game_pid=$!
    find_game_window
}
place_is() { # x y
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ "$X" == "$1" && "$Y" == "$2" ]]
}
# Colour of one screen pixel as "r,g,b".
pixel() { # x y
    import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- | sed -n 2p | sed 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/'
}

start_game
[[ "$origin_x" == 192 && "$origin_y" == 144 ]] || fail "first start not centred: $origin_x,$origin_y"

# Drag by the background above the board: the point pressed stays under the pointer.
step="drag"
xdotool mousemove $((origin_x + 300)) $((origin_y + 30))
xdotool mousedown 1
xdotool mousemove $((origin_x + 320)) $((origin_y + 40))
xdotool mousemove $((origin_x + 350)) $((origin_y + 70))
xdotool mouseup 1
wait_until place_is $((origin_x + 50)) $((origin_y + 40)) || fail "window at $X,$Y after the drag"
origin_x=$X
origin_y=$Y
dragged_x=$X
dragged_y=$Y
# A right press does not drag.
xdotool mousemove $((origin_x + 300)) $((origin_y + 30))
xdotool mousedown 3
xdotool mousemove $((origin_x + 340)) $((origin_y + 60))
xdotool mouseup 3
settled_without_message
place_is "$origin_x" "$origin_y" || fail "a right drag moved the window to $X,$Y"

# A new easy game: Alt+C opens the difficulty menu, E picks Easy.
step="Alt+C"
key alt+c
wait_others 1
key e
wait_others 0

# Alt+A walks to the first open cell; digits go in until one fits (a refused
# digit leaves the box open for the next).
step="play"
key alt+a
fitted=0
for digit in 1 2 3 4 5 6 7 8 9; do
    key "$digit"
    if wait_limit=2 wait_until message_up; then
        key Return
        wait_others 0
    else
        fitted=1
        break
    fi
done
((fitted == 1)) || fail "no digit fitted the first open cell"
settled_without_message

# Alt+E pauses (the cover comes over the board) and resumes.
step="Alt+E"
board_pixel() { pixel $((origin_x + 200)) $((origin_y + 150)); }
# Each try reads the screen again.
board_is() { [[ "$(board_pixel)" == "$1" ]]; }
before=$(board_pixel)
key alt+e
wait_until eval '! board_is "$before"' || fail "Alt+E showed no cover"
key alt+e
wait_until board_is "$before" || fail "Alt+E did not resume"

# Print with no printer installed: nothing happens, no message.
step="print"
key alt+p
settled_without_message
click_at 68 212 # side button 3
settled_without_message

# Maximise: Xvfb has no 640x480 mode, so the window fills the screen, the
# face centred on black.
step="full display"
click_at 569 8
full_screen() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
        [[ "$(xdotool getwindowgeometry "$w" | sed -n 's/^ *Geometry: //p')" == 1024x768 ]] && return 0
    done
    return 1
}
wait_until full_screen || { import -window root /tmp/chrome-shots/nofull.png; xdotool search --pid "$game_pid" 2>/dev/null | while read -r w; do xdotool getwindowgeometry "$w" | tr "\n" " "; echo; done >&2; fail "no full-screen window"; }
corner_black() { [[ "$(pixel 5 5)" == "0,0,0" ]]; }
wait_until corner_black || fail "corner is $(pixel 5 5), not black"
import -window root "$work/full.png"
[[ "$(stored ScreenPos/Maximized)" == True ]] || fail "Maximized not stored as True"
# Restore (the same place, relative to the centred face) brings the window
# back to where it was dragged.
origin_x=192
origin_y=144
click_at 569 8
not_full_screen() { ! full_screen; }
wait_until not_full_screen || fail "still full screen"
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" --name '^Tessary Sudoku$' | head -n1)
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$WIDTH" == 640 && "$HEIGHT" == 480 ]] || fail "restored window is ${WIDTH}x${HEIGHT}"
[[ "$X" == "$dragged_x" && "$Y" == "$dragged_y" ]] || fail "restored to $X,$Y, not $dragged_x,$dragged_y"
origin_x=$X
origin_y=$Y
[[ "$(stored ScreenPos/Maximized)" == False ]] || fail "Maximized not stored as False"

# Close: the changed game asks; "no" is clicked with the pointer.
step="close"
click_at 604 8
wait_until message_up || fail "no question on closing"
box=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$window" | head -n1)
eval "$(xdotool getwindowgeometry --shell "$box")"
import -window root "$work/question.png"
xdotool mousemove $((X + 276)) $((Y + 130))
xdotool click 1
wait_until ended "$game_pid" || fail "the game did not end after no"
game_pid=""
[[ "$(stored ScreenPos/Maximized)" == False ]] || fail "Maximized after close: $(stored ScreenPos/Maximized)"
[[ "$(stored ShowOptions)" == True ]] || fail "ShowOptions after close: $(stored ShowOptions)"
[[ "$(stored Volume)" == 75 ]] || fail "Volume after close: $(stored Volume)"
[[ "$(stored ScreenPos/Left)" == $((origin_x * 15)) ]] || fail "Left after close: $(stored ScreenPos/Left)"
[[ -f "$dialogs_ini" ]] || fail "the dialogs' INI file was not written"

# Start again: the window comes back where it was left.
step="restart"
left_x=$origin_x
left_y=$origin_y
start_game
[[ "$origin_x" == "$left_x" && "$origin_y" == "$left_y" ]] || fail "restarted at $origin_x,$origin_y, not $left_x,$left_y"
click_at 604 8 # no game: closes without a question
wait_until ended "$game_pid" || fail "the game did not end"
game_pid=""
[[ -n "${CHROME_SHOTS:-}" ]] && cp "$work"/*.png "$CHROME_SHOTS"/
echo "PASS: dragged, played, printed, full screen and back, closed and started again"
