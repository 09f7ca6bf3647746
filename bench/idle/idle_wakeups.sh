#!/usr/bin/env bash
# Idle benchmark of the game: wakeups per second of the whole process (the
# context switches of all its threads, voluntary and forced, from
# /proc/<pid>/task/*/status) while an Easy puzzle lies on the board, the clock
# runs and nothing plays, under a private Xvfb with private settings. The game
# is first left alone for `settle` seconds so the start sound ends, the audio
# device can go quiet and the idle worker threads of Qt's pool end (after
# 30 s); then the switches are counted over `seconds`.
#   bench/idle/idle_wakeups.sh [path of tessary] [seconds] [settle] [SDL audio driver]
# The audio driver is "dummy" unless named (e.g. pulseaudio or pipewire where
# a sound server runs). Goal: at most 2 wakeups a second. The busiest threads
# are listed by their names.
set -euo pipefail
program=${1:-build/game/tessary}
seconds=${2:-20}
settle=${3:-35}
driver=${4:-dummy}
[[ -x "$program" ]] || { echo "no program at $program (build first)" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/private_x.sh"

start_private_x || { echo "Xvfb did not start" >&2; exit 1; }
# A sound server lives in the user's runtime folder, not the private one.
[[ "$driver" == dummy ]] || export XDG_RUNTIME_DIR="/run/user/$(id -u)"
export SDL_AUDIODRIVER=$driver

# The goal holds with no song playing: a copy of the program, with no Music folder beside it,
# plays none.
cp "$program" "$work/tessary"
"$work/tessary" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" --name '^Tessary Sudoku$' | head -n1) ||
    fail "the game window did not show"
eval "$(xdotool getwindowgeometry --shell "$window")"
origin_x=$X
origin_y=$Y

# Create, then E for Easy: a puzzle, and the clock running. With
# IDLE_PUZZLE=none the board stays empty and the clock stopped, which shows
# what the clock's ticks cost.
board="empty board"
if [[ "${IDLE_PUZZLE:-easy}" != none ]]; then
    board="Easy puzzle on the board"
    step="difficulty menu"
    click_at 68 53
    wait_others 1
    key e
    wait_others 0
fi
# The pointer rests outside the window, as a thinking player's would.
xdotool mousemove 0 0

per_thread() { # "id name switches" a line (voluntary and forced)
    local t
    for t in /proc/"$game_pid"/task/*; do
        awk -v id="${t##*/}" '/^Name:/ {sub(/^Name:[ \t]*/, ""); gsub(/ /, "_"); name = $0}
            /^(voluntary|nonvoluntary)_ctxt_switches:/ {n += $2} END {print id, name, n}' \
            "$t/status" 2>/dev/null || true
    done
}
threads() { ls /proc/"$game_pid"/task | wc -l; }

sleep "$settle"
per_thread >"$work/threads_before"
threads_before=$(threads)
sleep "$seconds"
per_thread >"$work/threads_after"
# Each thread's wakeups: a thread that ended meanwhile woke at least to end,
# one that began counts from its start. The threads that woke, busiest first.
join -a 1 -a 2 -e - -o 0,1.2,1.3,2.2,2.3 <(sort "$work/threads_before") <(sort "$work/threads_after") |
    awk '{ if ($5 == "-") print $1, $2, 1; else if ($3 == "-") print $1, $4, $5; else print $1, $4, $5 - $3 }' \
        >"$work/woke"
awk -v s="$seconds" '$3 > 0 {printf "  thread %s (%s): %.2f/s\n", $1, $2, $3 / s}' "$work/woke" | sort -t: -k2 -rn
awk -v n="$(awk '{n += $3} END {print n + 0}' "$work/woke")" -v s="$seconds" -v p="$board" -v d="$driver" -v t="$threads_before" -v t2="$(threads)" \
    'BEGIN {printf "idle, %s (%s audio driver, %d then %d threads): %d wakeups in %d s = %.2f/s (goal <= 2)\n", p, d, t, t2, n, s, n / s}'
