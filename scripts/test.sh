#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer (the test suites and the fuzz harnesses in
# one tree), checks the layer rule (and that the check still catches breaks) and the format, runs every test suite, a
# headless run of the sanitised game, a short kill test on it and every fuzz harness for 60 s, then builds the
# optimised game and benchmarks (optimisers meet faults the sanitised build never does), runs the kill test's hundreds
# of SIGKILLs during play on it (the store checked after each) and plays the base road with it. Each stage prints its
# times.
set -euo pipefail
cd "$(dirname "$0")/.."

# stage NAME COMMAND...: runs the command and prints its wall time and the CPU time (user + system) of what it ran.
stage_times=$(mktemp)
trap 'rm -f "$stage_times"' EXIT
stage() {
  local name=$1 start cpu0 cpu1
  shift
  start=$(date +%s)
  times >"$stage_times"  # in this shell: a subshell would count only its own children
  cpu0=$(children_cpu)
  "$@"
  times >"$stage_times"
  cpu1=$(children_cpu)
  echo "stage: $name: $(($(date +%s) - start)) s, CPU $(awk -v a="$cpu0" -v b="$cpu1" 'BEGIN { printf "%.0f", b - a }') s"
}
# The children's user and system seconds from the last `times`.
children_cpu() {
  tail -1 "$stage_times" | awk '{ split($1, u, "m"); split($2, s, "m"); printf "%.1f\n", u[1] * 60 + u[2] + s[1] * 60 + s[2] }'
}

# The short kill test under the sanitizers keeps one core busy; every fuzz harness runs meanwhile on the others, for
# 60 s: unoptimised, as the sanitised tree is, a harness tries several times fewer inputs a second than an optimised
# one would (the JSON reader's, a ninth).
fuzz_beside_kill_test() {
  local log status=0 kill_pid
  log=$(mktemp)
  bash scripts/kill-test.sh build/test/app/vexa 30 >"$log" 2>&1 &
  kill_pid=$!
  VEXA_FUZZ_JOBS=${VEXA_FUZZ_JOBS:-$(($(nproc) > 2 ? $(nproc) - 1 : 1))} bash scripts/fuzz.sh 60 || status=1
  wait "$kill_pid" || status=1
  cat "$log"
  rm -f "$log"
  return "$status"
}

stage setup bash scripts/setup.sh
stage checks bash -c 'bash scripts/check-layers.sh && bash scripts/check-layers-test.sh && bash scripts/check-format.sh'
cmake --preset test >/dev/null
stage sanitised-build cmake --build --preset test
stage ctest ctest --preset test
stage sanitised-run ./build/test/app/vexa --frames 60 --data-dir "$(mktemp -d)"
# A clean clone on CI never runs the suites again: their programs' gigabytes make room for the fuzz harnesses.
if [ -n "${CI:-}" ]; then rm -f build/test/tests/vexa_*_tests; fi
stage fuzzers-and-short-kill-test fuzz_beside_kill_test
# Nor the sanitised build at all; its gigabytes would crowd the release build.
if [ -n "${CI:-}" ]; then rm -rf build/test; fi
cmake --preset release >/dev/null
stage release-build cmake --build --preset release
stage kill-test bash scripts/kill-test.sh build/release/app/vexa 300
# The first hour's three runs on two data folders signed in to one account on the local game server.
stage first-hour-runs bash scripts/first-hour-runs.sh build/release/app/vexa build/release/tools/devserver/vexa-devserver
# The kill test over the first hour's playthrough (about 2 minutes): each kill cuts a run of 2 to 4 s somewhere in it.
stage first-hour-kill-test bash scripts/kill-test.sh build/release/app/vexa 80 content/input/first-hour.txt
stage release-run bash -c './build/release/app/vexa --input content/input/base-road.txt --data-dir "$(mktemp -d)" >/dev/null'
