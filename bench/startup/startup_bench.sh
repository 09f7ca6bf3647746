#!/usr/bin/env bash
# Start-up benchmark of the game: time from launch to the game window being
# mapped (visible), and peak memory (VmHWM, peak resident set), over several
# starts under a private Xvfb with private settings. Run 0 is the first start
# (it writes every setting's default) and is shown but not counted; the
# medians are over the ordinary starts that follow.
#   bench/startup/startup_bench.sh [path of tessary] [runs]
# Goals: a median start-up under 100 ms (half of the ~200 ms the usual Linux
# Sudoku games take) and a peak under 60 MiB.
set -euo pipefail
program=${1:-build/game/tessary}
runs=${2:-9}
[[ -x "$program" ]] || { echo "no program at $program (build first)" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/private_x.sh"
game_stop_signal=KILL

start_private_x || { echo "Xvfb did not start" >&2; exit 1; }

now_us() { echo $((${EPOCHREALTIME/./})); }


times=()
peaks=()
for run in $(seq 0 "$runs"); do
    start=$(now_us)
    "$program" >/dev/null 2>&1 &
    game_pid=$!
    mapped=""
    for _ in $(seq 5000); do
        if xdotool search --onlyvisible --pid "$game_pid" --name '^Tessary Sudoku$' >/dev/null 2>&1; then
            mapped=$(now_us)
            break
        fi
    done
    [[ -n "$mapped" ]] || { echo "run $run: the window never showed" >&2; exit 1; }
    sleep 0.5 # let the first paint and the start sound settle before reading the peak
    peak_kib=$(awk '/^VmHWM:/ {print $2}' "/proc/$game_pid/status")
    kill -TERM "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""

    ms=$(((mapped - start) / 1000))
    if ((run > 0)); then
        times+=("$ms")
        peaks+=("$peak_kib")
    fi
    awk -v r="$run" -v ms="$ms" -v kib="$peak_kib" -v first="$( ((run == 0)) && echo " (first start)")" 'BEGIN {printf "run %d%s: mapped after %d ms, peak %.1f MiB\n", r, first, ms, kib / 1024}'
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
awk -v n="$runs" -v ms="$(median "${times[@]}")" -v kib="$(median "${peaks[@]}")" \
    'BEGIN {printf "median over %d runs: start-up %s ms, peak memory %.1f MiB\n", n, ms, kib / 1024}'
