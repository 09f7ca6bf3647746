#!/usr/bin/env bash
# Start-up benchmark of the game: time from launch to the game window being
# mapped (visible), and peak memory (VmHWM, peak resident set), over several
# starts under a private Xvfb with private settings. Run 0 is the first start
# (it writes every setting's default) and is shown but not counted; the
# medians are over the ordinary starts that follow. Each run also starts the
# smallest Qt 6 window (bench/startup/smallest_qt_window) the same way, so
# the game is compared with what any Qt program pays on this machine now.
#   bench/startup/startup_bench.sh [path of tessary] [runs] [path of smallest_qt_window]
# Goals: a median start-up under 100 ms (half of the ~200 ms the usual Linux
# Sudoku games take), at most 1.5 times the smallest Qt window's, and a peak
# under 60 MiB.
set -euo pipefail
# A desktop session has a session bus, which a Qt program asks for as it lays out its first text
# (the accessibility bridge); with none, it tries to start one, which no player's start pays.
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi
program=${1:-build/game/tessary}
runs=${2:-9}
smallest=${3:-$(dirname "$program")/../bench/startup/smallest_qt_window}
[[ -x "$program" ]] || { echo "no program at $program (build first)" >&2; exit 1; }
[[ -x "$smallest" ]] || { echo "no smallest Qt window at $smallest (build it first)" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/private_x.sh"
game_stop_signal=KILL

start_private_x || { echo "Xvfb did not start" >&2; exit 1; }

now_us() { echo $((${EPOCHREALTIME/./})); }

# The X server's map events, each with the time it was seen: nothing else
# maps a window on the private display, so the first one after a launch is
# the program's. Waiting for the event, rather than asking the server again
# and again, leaves the machine to the program being timed.
touch "$work/maps"
xev -root -event substructure > >(while IFS= read -r line; do
    [[ "$line" == MapNotify* ]] && echo "$(now_us)"
done >"$work/maps") 2>/dev/null &

# Starts a program and waits for its window; sets `ms` (launch to mapped) and
# `peak_kib`, and ends the program again.
time_start() { # program title
    local start mapped="" seen
    seen=$(wc -l <"$work/maps")
    start=$(now_us)
    "$1" >/dev/null 2>&1 &
    game_pid=$!
    for _ in $(seq 400); do
        mapped=$(sed -n "$((seen + 1))p" "$work/maps")
        [[ -n "$mapped" ]] && break
        sleep 0.05
    done
    [[ -n "$mapped" ]] || { echo "run $run: the window of $1 never showed" >&2; exit 1; }
    wait_until xdotool search --onlyvisible --pid "$game_pid" --name "^$2\$" >/dev/null ||
        { echo "run $run: the window mapped is not that of $1" >&2; exit 1; }
    sleep 0.5 # let the first paint and the start sound settle before reading the peak
    peak_kib=$(awk '/^VmHWM:/ {print $2}' "/proc/$game_pid/status")
    kill -TERM "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    ms=$(((mapped - start) / 1000))
}

times=()
peaks=()
smallest_times=()
for run in $(seq 0 "$runs"); do
    time_start "$program" "Tessary Sudoku"
    game_ms=$ms
    game_kib=$peak_kib
    time_start "$smallest" "Smallest Qt window"
    if ((run > 0)); then
        times+=("$game_ms")
        peaks+=("$game_kib")
        smallest_times+=("$ms")
    fi
    awk -v r="$run" -v ms="$game_ms" -v kib="$game_kib" -v small="$ms" -v first="$( ((run == 0)) && echo " (first start)")" \
        'BEGIN {printf "run %d%s: mapped after %d ms (smallest Qt window %d ms), peak %.1f MiB\n", r, first, ms, small, kib / 1024}'
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
awk -v n="$runs" -v ms="$(median "${times[@]}")" -v kib="$(median "${peaks[@]}")" -v small="$(median "${smallest_times[@]}")" \
    'BEGIN {printf "median over %d runs: start-up %s ms, smallest Qt window %s ms, ratio %.2f (goal <= 1.5), peak memory %.1f MiB\n", n, ms, small, ms / small, kib / 1024}'
