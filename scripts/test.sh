#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer, checks the layer rule (and that the check
# still catches breaks) and the format, runs every test suite, the kill test (hundreds of SIGKILLs during play, the
# store checked after each), every fuzz harness for 20 s, a short headless run of the game, and the optimised game
# that scripts/play.sh builds (optimisers meet faults the sanitised build never does).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check-layers.sh
bash scripts/check-layers-test.sh
bash scripts/check-format.sh
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test
bash scripts/kill-test.sh build/test/app/vexa 300
bash scripts/fuzz.sh 20
./build/test/app/vexa --frames 60 --data-dir "$(mktemp -d)"
cmake --preset release >/dev/null
cmake --build --preset release --target vexa
./build/release/app/vexa --input content/input/base-road.txt --data-dir "$(mktemp -d)" >/dev/null
