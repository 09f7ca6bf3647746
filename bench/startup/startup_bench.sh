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

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n "$game_pid" ]] && kill -KILL "$game_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
exec 3>&-
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER

now_us() { echo $((${EPOCHREALTIME/./})); }

mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"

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
