#!/usr/bin/env bash
# Plays the first hour's timeline once headless on a fresh data folder with the optimised game and prints its peak
# memory (the maximum resident set, from /usr/bin/time -v), its wall time and the simulated time it covers.
# Usage: first-hour-cost.sh [VEXA_BINARY]   (default: build/release/app/vexa)
set -euo pipefail
cd "$(dirname "$0")/.."
vexa=$(realpath "${1:-build/release/app/vexa}")
[ -x "$vexa" ] || { echo "first-hour-cost: no game binary at $vexa" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "first-hour-cost: /usr/bin/time is missing (apt-get install time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
cp content/input/first-hour-remote.cfg "$work/data/GameConfig_5f1c2d3e-4b5a-4697-8899-aabbccddeeff_0.1.0"
input=$(realpath content/input/first-hour.txt)
# In the work folder: the timeline's pictures land there.
(cd "$work" && /usr/bin/time -v "$vexa" --input "$input" --data-dir "$work/data" >"$work/run.log" 2>"$work/time.log") ||
  { cat "$work/time.log" >&2; exit 1; }
rss_kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.log")
wall=$(awk -F': ' '/Elapsed \(wall clock\) time/ { print $2 }' "$work/time.log")
simulated=$(sed -n 's/^vexa: stopped after [0-9]* frames (\(.*\) s)$/\1/p' "$work/run.log")
echo "first hour: ${simulated} s simulated in ${wall} wall (m:ss), peak memory $((rss_kb / 1024)) MiB (max RSS ${rss_kb} kB)"
