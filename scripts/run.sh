#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game (a saved game to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [[ ! -x build/game/tessary ]]; then
  echo "The game window is not built yet (issue 8 brings it)." >&2
  exit 1
fi
exec build/game/tessary "$@"
