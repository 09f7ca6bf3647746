#!/usr/bin/env bash
# End to end on a real X server: type in an own puzzle of 59 clues and play it with the pickers:
# auto-mark, a right and a wrong pick on the click ring, and marks toggled on the mark pad.
#   gameplay_pickers.sh <path of tessary> [ring.png] [pad.png]
set -euo pipefail
program=$1
ring_shot=${2:-}
pad_shot=${3:-}

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"

start_private_x || fail "Xvfb did not start"

"$program" >"$work/game.log" 2>&1 &
game_pid=$!

find_game_window
[[ "$WIDTH" == 640 && "$HEIGHT" == 480 ]] || fail "window is ${WIDTH}x${HEIGHT}"

step=start
settled_without_message

# Create, then O: an own puzzle, typed in from cell 0; the odd cells of rows 2 to 6 stay open.
# Its only solution is the grid the clues come from.
click_at 68 53
step="difficulty menu"
wait_others 1
key o
step="entry mode"
wait_others 0
solution="534678912672195348198342567859761423426853791713924856961537284287419635345286179"
for i in $(seq 0 80); do
    if ((i % 2 == 0 || i < 18 || i > 62)); then key "${solution:$i:1}"; fi
    ((i < 80)) && key Right
done
click_at 68 53
step="accepted"
settled_without_message

lefts=(120 161 202 251 292 333 382 423 464)
tops=(64 105 146 195 236 277 326 367 408)
# The middle of a cell's marks, and the middle of ring picture k (0..8 digits, 9 cancel) around it.
cell_middle() { # cell
    echo "$((lefts[$1 % 9] + 20)) $((tops[$1 / 9] + 20))"
}
ring_dx=(13 33 50 50 33 13 -7 -24 -24 -7)
ring_dy=(-28 -19 1 23 43 52 43 23 1 -19)
ring_middle() { # cell k
    echo "$((lefts[$1 % 9] + ring_dx[$2] + 8)) $((tops[$1 / 9] + ring_dy[$2] + 9))"
}

# Auto-mark (the strip's "auto-mark" link) writes every open cell's candidates into its marks.
click_at 590 205
step="auto-mark"
settled_without_message

# The ring around cell 41; a right pick is taken without a word.
click_at $(cell_middle 41)
if [[ -n "$ring_shot" ]]; then import -window "$window" "$ring_shot" || fail "no screenshot"; fi
click_at $(ring_middle 41 $((${solution:41:1} - 1)))
step="right pick"
settled_without_message

# A wrong pick in cell 43 is refused with a message box.
wrong=$(( ${solution:43:1} % 9 ))
click_at $(cell_middle 43)
click_at $(ring_middle 43 "$wrong")
step="wrong pick"
wait_others 1
message_up || fail "no message for a wrong pick"
key Return
wait_others 0

# The mark pad over cell 43 by a right click; 5 toggles a mark, X closes the pad.
xdotool mousemove $((origin_x + $(cell_middle 43 | cut -d' ' -f1))) \
    $((origin_y + $(cell_middle 43 | cut -d' ' -f2)))
xdotool click 3
key 5
if [[ -n "$pad_shot" ]]; then import -window "$window" "$pad_shot" || fail "no screenshot"; fi
key x
step="pad"
settled_without_message

kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
echo "PASS"
