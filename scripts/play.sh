#!/usr/bin/env bash
# Builds the game in release mode and runs it headless. Arguments go to vexa (default: --seconds 10).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vexa
if [ $# -eq 0 ]; then
  set -- --seconds 10
fi
exec ./build/release/app/vexa "$@"
