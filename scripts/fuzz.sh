#!/usr/bin/env bash
# Builds the libFuzzer harnesses (preset `fuzz`, under ASan and UBSan) and runs each for SECONDS on its seeds in
# tests/fuzz/corpus/ (plus every content file for the readers of content); fails on a crash, a leak, an input slower
# than 10 s or one that needs more than 2 GB. CI runs 20 s each; a longer hunt is `scripts/fuzz.sh 3600`.
# What a failing input was is kept in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
status=0
for harness in build/fuzz/tests/fuzz/fuzz_*; do
  [ -x "$harness" ] || continue
  name=${harness##*/fuzz_}
  corpus="$work/$name"
  mkdir -p "$corpus"
  cp -r "tests/fuzz/corpus/$name/." "$corpus/" 2>/dev/null || true
  case $name in
    json_reader | tolerant_json | scene_document)
      find content -name '*.json' | while read -r file; do cp "$file" "$corpus/content-$(echo "$file" | tr '/' '_')"; done
      ;;
  esac
  log="$work/$name.log"
  if "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$artifacts/$name-" "$corpus" >"$log" 2>&1; then
    echo "fuzz: $name: $(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$log" | tail -1 || echo done), no failure"
  else
    status=1
    echo "fuzz: $name FAILED; the input is in $artifacts/ (replay: $harness FILE)" >&2
    tail -60 "$log" >&2
  fi
done
exit $status
