#!/usr/bin/env bash
# End to end on a real X server: start the game, enter an own puzzle by
# keyboard, press Finish with 16 clues and get told that 17 are needed, add
# one, Finish again, and play on in the accepted puzzle.
#   gameplay_end_to_end.sh <path of tessary> [screenshot.png of entry mode]
set -euo pipefail
program=$1
screenshot=${2:-}

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"

start_private_x || fail "Xvfb did not start"

"$program" >"$work/game.log" 2>&1 &
game_pid=$!

find_game_window
[[ "$WIDTH" == 640 && "$HEIGHT" == 480 ]] || fail "window is ${WIDTH}x${HEIGHT}"

# Visible windows of the game besides the main one: message boxes and menus.
step=start
settled_without_message

# Create (the top side button) opens the difficulty menu at the pointer;
# O picks "Enter My Own Puzzle".
click_at 68 53
step="difficulty menu"
wait_others 1
key o
step="entry mode"
wait_others 0

# Sixteen clues of one solution grid, cell 0 onwards, walking right.
solution="534678912672195348198342567859761423426853791713924856961537284287419635345286179"
for i in $(seq 0 15); do
    key "${solution:$i:1}"
    key Right
done
if [[ -n "$screenshot" ]]; then
    import -window "$window" "$screenshot" || fail "no screenshot"
fi

# Finish lies where Create was: "Proper Sudoku need 17 box." comes up.
click_at 68 53
step="16 clues"
wait_others 1
key Return
wait_others 0

# Clicking Finish took the focus off the open cell, which closed it. Click
# the last clue (row 1, column 6), walk right into the next cell and add one
# more clue; Finish again: no message, the puzzle is accepted.
clue15="402 125"
click_at $clue15
key Right
key "${solution:16:1}"
click_at 68 53
step="17 clues"
settled_without_message

# Play on. The last cell of row 1 can only be 8: a 1 there is refused (the
# game judges digits now), an 8 typed next is taken.
click_at 443 125
key Right
key 1
step="wrong digit"
wait_others 1
key Return
wait_others 0
# The refused box stays open with the keyboard: the next digit goes into it.
key 8
step="right digit"
settled_without_message

kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
echo "PASS"
