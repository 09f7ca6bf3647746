#!/usr/bin/env bash
# The long fuzzing run: builds the clang fuzz targets (build-fuzz/) and runs each
# for 10 million executions, several targets at once.
#   tools/fuzz/long_run.sh [subject...]      (default: every tests/fuzz/fuzz_*.cpp)
# Environment: RUNS (executions per target, 10000000), JOBS (targets at once,
# half the cores), PARTS (processes per target, 1: a slow target's executions
# are shared out between that many processes on one corpus folder, which each
# picks up the others' new inputs as it runs). New inputs and any crash-*/timeout-* files land in
# build-fuzz/long-run/<subject>/; a crash found is fixed and its input added to
# tests/fuzz/regressions/<subject>/, new inputs worth keeping to corpus/<subject>/.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${RUNS:-10000000}
jobs=${JOBS:-$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))}
parts=${PARTS:-1}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTESSARY_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)"

subjects=("$@")
if [[ ${#subjects[@]} -eq 0 ]]; then
    for source in tests/fuzz/fuzz_*.cpp; do
        name=$(basename "$source" .cpp)
        subjects+=("${name#fuzz_}")
    done
fi

export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
run_one() {
    local subject=$1 out=build-fuzz/long-run/$1
    mkdir -p "$out/corpus"
    local start=$SECONDS status=0 part pids=() executed=0 count
    for ((part = 1; part <= parts; part++)); do
        FUZZ_KEEP_CORPUS="$out/corpus" FUZZ_ARTIFACTS="$out" \
            tests/fuzz/run_fuzz.sh "build-fuzz/tests/fuzz/fuzz_$subject" runs "$(((runs + parts - part) / parts))" \
            "tests/fuzz/corpus/$subject" "tests/fuzz/regressions/$subject" >"$out/run-$part.log" 2>&1 &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
    for ((part = 1; part <= parts; part++)); do
        count=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/run-$part.log" | grep -o '[0-9]*$' || echo 0)
        executed=$((executed + count))
    done
    echo "$subject: status $status after $((SECONDS - start)) s in $parts process(es); $executed executions; logs in $out/run-*.log"
    return "$status"
}

failed=0
running=0
for subject in "${subjects[@]}"; do
    run_one "$subject" &
    running=$((running + 1))
    if ((running >= jobs)); then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while ((running > 0)); do
    wait -n || failed=1
    running=$((running - 1))
done
exit "$failed"
