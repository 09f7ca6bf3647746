#!/usr/bin/env bash
# End to end on a real X server: start the game, check its 640x480 window,
# refuse a second instance, start an easy game through the difficulty menu,
# type digits into a cell until the game refuses one and accepts another,
# keep typing into a box a refusal left open, see that the Enter choosing a
# menu item does not answer the question it opens, and end the program.
#   game_end_to_end.sh <path of tessary>
set -euo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"

start_private_x || fail "Xvfb did not start"

"$program" >"$work/game.log" 2>&1 &
game_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" --name '^Tessary Sudoku$' | head -n1) ||
    fail "the game window did not show"
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$WIDTH" == 640 && "$HEIGHT" == 480 ]] || fail "window is ${WIDTH}x${HEIGHT}"
# First start: centred on the 1024x768 display.
[[ "$X" == 192 && "$Y" == 144 ]] || fail "window at $X,$Y, not centred"
origin_x=$X
origin_y=$Y

# A second instance only says so and ends.
step="second instance"
"$program" >"$work/second.log" 2>&1 &
second_pid=$!
notice=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$second_pid" --name '^Tessary Sudoku$' | head -n1) ||
    fail "no notice from the second instance"
# The notice takes keys only once the toolkit has seen it activated, which nothing outside
# shows: Return is pressed again until the second instance ends.
answer_notice() {
    ended "$second_pid" && return 0
    xdotool windowfocus --sync "$notice" 2>/dev/null && key Return
    wait_limit=2 wait_until ended "$second_pid"
}
wait_until answer_notice || fail "the second instance did not end"
kill -0 "$game_pid" 2>/dev/null || fail "the first instance ended"

# Create opens the difficulty menu; E picks Easy.
step="difficulty menu"
click_at 68 53
wait_others 1
key e
wait_others 0

# Find a given: click a cell, walk right into the next open cell and type a
# digit. A refused digit ("Whoops!") proves the click hit a given; try the
# next digits there until one is taken without a message. Create then tells
# the two apart: its menu opens only once the digit is dealt with, and the
# message box of a refusal comes first and takes the click.
cell_x() { echo $((120 + 41 * ($1 % 9) + 8 * (($1 % 9) / 3) + 20)); }
cell_y() { echo $((64 + 41 * ($1 / 9) + 8 * (($1 / 9) / 3) + 20)); }
refused=0
accepted=0
for cell in $(seq 0 80); do
    for digit in 1 2 3 4 5 6 7 8 9; do
        click_at "$(cell_x "$cell")" "$(cell_y "$cell")"
        key Right
        key "$digit"
        click_at 68 53
        step="digit $digit in the cell after $cell"
        wait_others 1
        if message_up; then
            refused=$((refused + 1))
            key Return
            step="closing Whoops"
            wait_others 0
            continue
        fi
        key Escape
        wait_others 0
        if ((refused > 0)); then
            accepted=1
            break 2
        else
            break # an open cell was clicked, or the digit fitted at once: next cell
        fi
    done
done
((refused > 0)) || fail "no digit was ever refused"
((accepted == 1)) || fail "no digit was accepted"

# The board as seen: the 385x385 pixels of the cells.
board_shot() { import -window root -crop "385x385+$((origin_x + 120))+$((origin_y + 64))" +repage "$work/$1.png"; }
# Pixels that differ between two board pictures. Besides the box just left
# (its frame loses the focus colour, about 160 pixels), an empty open box
# differs from its closed cell by about 300 more.
board_change() { { compare -metric AE -fuzz 20% "$work/$1.png" "$work/$2.png" null: 2>&1 || true; } | cut -d' ' -f1; }
message_windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$window"; }

# A refused digit leaves its box open, in sight and with the keyboard: the
# next digits typed go into it until one fits, with no click in between. From
# the given found above the walk to the right opens the next open cell; when a
# digit fits at once there, the walk goes on to the next one.
step="refusal keeps the box"
refused_here=0
click_at "$(cell_x "$cell")" "$(cell_y "$cell")"
for _ in $(seq 20); do
    board_shot closed
    key Right
    for digit in 1 2 3 4 5 6 7 8 9; do
        key "$digit"
        # A refusal shows its box at once; a digit that fits shows nothing.
        wait_limit=3 wait_until message_up || break
        refused_here=$((refused_here + 1))
        title=$(xdotool getwindowname "$(message_windows | head -n1)")
        [[ -z "${title// /}" ]] || fail "the message window is titled '$title'"
        key Return
        wait_others 0
        board_shot refused
        changed=$(board_change closed refused)
        ((changed > 300)) || fail "the refused box closed (only $changed pixels show it)"
    done
    ((refused_here > 0)) && break
done
((refused_here > 0)) || fail "no digit was refused in an open box"

# The Enter that picks a menu item must not answer the question it opens.
step="question after the menu"
click_at 68 53
wait_others 1
key Down
key Return
sleep 0.5
wait_others 1
key n
wait_others 0

# End the program.
kill -TERM "$game_pid"
wait_until ended "$game_pid" || fail "the game did not end"
game_pid=""
echo "PASS: $refused refused, then one accepted; $refused_here refused in a box kept open"
