#!/usr/bin/env bash
# Fuzzes one libFuzzer program for a fixed budget, starting from the stored inputs.
#   run_fuzz.sh <program> time <seconds> <input folder>...
#   run_fuzz.sh <program> runs <executions> <input folder>...
# New inputs go to a scratch folder (the stored corpus is never changed; set
# FUZZ_KEEP_CORPUS to a folder to keep them). A crash, a check that fails, a
# leak or an input slower than FUZZ_INPUT_TIMEOUT seconds (30: a loaded machine
# stalls for seconds; a hang never ends) fails the
# run and leaves the input as crash-*/timeout-* in FUZZ_ARTIFACTS (the current
# folder unless set): move it to regressions/<subject>/ once fixed.
set -euo pipefail
program=$1 kind=$2 amount=$3
shift 3

scratch=${FUZZ_KEEP_CORPUS:-}
if [[ -z "$scratch" ]]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
fi
mkdir -p "$scratch"
# Absolute paths: a target may change its working folder.
scratch=$(realpath "$scratch")
inputs=()
for folder in "$@"; do
    [[ -d "$folder" ]] && inputs+=("$(realpath "$folder")")
done

case $kind in
time) budget=(-max_total_time="$amount") ;;
runs) budget=(-runs="$amount") ;;
*)
    echo "unknown budget kind: $kind" >&2
    exit 2
    ;;
esac

artifacts=${FUZZ_ARTIFACTS:-$PWD}
mkdir -p "$artifacts"
artifacts=$(realpath "$artifacts")
log=$(mktemp)
status=0
"$program" "${budget[@]}" -timeout="${FUZZ_INPUT_TIMEOUT:-30}" -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$scratch" "${inputs[@]}" >"$log" 2>&1 ||
    status=$?
if [[ $status -ne 0 ]]; then
    cat "$log" >&2
    rm -f "$log"
    exit "$status"
fi
# Executions, speed and coverage, for the record.
grep -E '^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb' "$log" || true
rm -f "$log"
