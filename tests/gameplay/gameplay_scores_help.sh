#!/usr/bin/env bash
# End to end on a real X server: complete a game (an own puzzle with one open cell), type a name
# at the prompt and see the high-score table; open help, turn pages with the arrow keys, close it
# with OK; start the game again and find the help page and the score back.
#   gameplay_scores_help.sh <path of tessary> <pictures folder> [docs folder for README pictures]
set -euo pipefail
program=$1
pictures=$2
docs=${3:-}

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"

start_private_x || fail "Xvfb did not start"

start_game() {
    "$program" >>"$work/game.log" 2>&1 &
    game_pid=$!
    find_game_window
    step=start
    settled_without_message
}
stop_game() {
    kill -TERM "$game_pid"
    wait_until ended "$game_pid" || fail "the game did not end"
    game_pid=""
}
# The 392x392 panel over the board as seen, and the pixels in which it differs from a picture.
panel_shot() { import -window root -crop "392x392+$((origin_x + 120))+$((origin_y + 64))" +repage "$work/$1.png"; }
differs_from() { { compare -metric AE -fuzz 12% "$work/$1.png" "$2" null: 2>&1 || true; } | cut -d' ' -f1; }
# Help shows page $1 (0..9): the panel is that page's picture, but for the links of the last.
shows_page() {
    panel_shot page
    local changed
    changed=$(differs_from page "$pictures/$((201 + $1)).png")
    ((changed < 6000))
}
settings="$work/config/Tessary/Tessary.ini"

start_game

# Create, then "Enter My Own Puzzle": 80 clues of one solution grid, walking right, the last
# cell left open; Finish accepts it.
click_at 68 53
step="difficulty menu"
wait_others 1
key o
step="entry mode"
wait_others 0
solution="534678912672195348198342567859761423426853791713924856961537284287419635345286179"
for i in $(seq 0 79); do
    key "${solution:$i:1}" Right
done
click_at 68 53
step="own puzzle accepted"
settled_without_message

# The last given (row 8, column 7), then Right into the open cell: its digit completes the board
# and the name prompt comes up; the name typed goes into the table, which shows.
click_at 443 428
key Right
key "${solution:80:1}"
step="name prompt"
wait_others 1
message_up || fail "no name prompt"
xdotool type --delay 30 "ace"
key Return
wait_others 0
panel_shot table
changed=$(differs_from table "$pictures/150.png")
((changed < 40000)) || fail "the high-score table is not shown ($changed pixels differ)"
grep -Eq '^0="?2[0-9]{4},ace"?$' "$settings" || fail "the entry was not stored: $(grep -A10 '^\[Data\]' "$settings")"
grep -Eq '^1="?12000,funkalicious"?$' "$settings" || fail "the table was not written back"
if [[ -n "$docs" ]]; then
    import -window "$window" "$docs/high-scores.png" || fail "no screenshot"
fi

# Highs! closes the table; Help opens on page 0, the arrows turn it round past both ends.
click_at 68 363
step="help"
click_at 68 425
wait_until shows_page 0 || fail "help does not show page 0"
key Left
wait_until shows_page 9 || fail "Left on page 0 does not show page 9"
key Right Right Right
wait_until shows_page 2 || fail "the arrows do not turn to page 2"
if [[ -n "$docs" ]]; then
    import -window "$window" "$docs/help-page.png" || fail "no screenshot"
fi
# OK (in the index right of the board) closes help and keeps the page.
click_at 571 424
wait_until grep -q '^LastHelpPage=2$' "$settings" || fail "the help page was not stored"
step="help closed"
settled_without_message
stop_game

# A new run opens help on the same page, and Highs! shows the stored entry on top.
start_game
click_at 68 425
wait_until shows_page 2 || fail "help does not open on the page left last"
click_at 571 424
step="after restart"
settled_without_message
click_at 68 363
wait_until grep -Eq '^0="?2[0-9]{4},ace"?$' "$settings" || fail "the entry is gone"
panel_shot table2
changed=$(differs_from table2 "$pictures/150.png")
((changed < 40000)) || fail "the high-score table is not shown after restart ($changed pixels differ)"
stop_game
echo "PASS"
