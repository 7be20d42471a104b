#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer, checks the layer rule (and that the check
# still catches breaks) and the format, runs every test suite, the kill test (hundreds of SIGKILLs during play, the
# store checked after each), a short headless run of the game, every fuzz harness for 20 s, and the optimised game
# and benchmarks (optimisers meet faults the sanitised build never does).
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
./build/test/app/vexa --frames 60 --data-dir "$(mktemp -d)"
# A clean clone on CI never uses the sanitised build again; its gigabytes would crowd the fuzz and release builds.
if [ -n "${CI:-}" ]; then rm -rf build/test; fi
bash scripts/fuzz.sh 20
cmake --preset release >/dev/null
cmake --build --preset release
./build/release/app/vexa --input content/input/base-road.txt --data-dir "$(mktemp -d)" >/dev/null
