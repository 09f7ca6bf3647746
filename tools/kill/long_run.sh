#!/usr/bin/env bash
# The long kill run: builds the kill tests (build/) and runs each with 1,000
# rounds (a writer killed with SIGKILL at a random moment each round), all at
# once. Prints per test the rounds, the failed rounds (0 or 1: a test stops at
# its first failure), the seed to replay with and the time taken.
#   tools/kill/long_run.sh [test...]   (default: every *_kill test)
# Environment: KILL_ROUNDS (rounds per test, 1000), KILL_SEED (replays a seed).
# Logs land in build/kill-long-run/<test>.log.
set -euo pipefail
cd "$(dirname "$0")/../.."
export KILL_ROUNDS=${KILL_ROUNDS:-1000}
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen

tests=("$@")
if [[ ${#tests[@]} -eq 0 ]]; then
    tests=(services_getset_kill dialogs_ini_kill gameplay_saved_game_kill)
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j3 --target "${tests[@]}" >/dev/null

out=build/kill-long-run
mkdir -p "$out"
run_one() {
    local name=$1 program
    program=$(find build/tests -type f -name "$1" -perm -u+x | head -n 1)
    [[ -n "$program" ]] || { echo "$name: not built" >"$out/$name.log"; return 1; }
    local start=$SECONDS status=0
    "$program" >"$out/$name.log" 2>&1 || status=$?
    echo "$(( SECONDS - start ))" >"$out/$name.seconds"
    return "$status"
}

pids=()
for name in "${tests[@]}"; do
    run_one "$name" &
    pids+=($!)
done
failed=0
for i in "${!tests[@]}"; do
    wait "${pids[$i]}" || failed=1
done

printf '%-28s %7s %8s %12s %8s\n' test rounds failed seed seconds
for name in "${tests[@]}"; do
    log=$out/$name.log
    seed=$(grep -o 'KILL_SEED=[0-9]*' "$log" | head -n 1 | cut -d= -f2)
    fails=$(grep -c '^FAIL!' "$log" || true)
    printf '%-28s %7s %8s %12s %8s\n' "$name" "$KILL_ROUNDS" "$fails" "${seed:--}" \
        "$(cat "$out/$name.seconds" 2>/dev/null || echo -)"
done
exit "$failed"
