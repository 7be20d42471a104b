#!/usr/bin/env bash
# Builds the libFuzzer harnesses (in the sanitised tree of preset `test`, under ASan and UBSan) and runs each for
# SECONDS on its seeds in tests/fuzz/corpus/ (plus every content file for the readers of content), as many at once
# as there are cores (VEXA_FUZZ_JOBS sets it); fails on a crash, a leak, an input slower than 10 s or one that needs
# more than 2 GB. CI runs 20 s each; a longer hunt is `scripts/fuzz.sh 3600`.
# What a failing input was is kept in build/fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
jobs=${VEXA_FUZZ_JOBS:-$(nproc)}
bash scripts/setup.sh
cmake --preset test >/dev/null
cmake --build --preset test --target vexa_fuzzers

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=build/fuzz-artifacts
mkdir -p "$artifacts"

# One harness: its corpus in $work/NAME, its output in $work/NAME.log, its exit status in $work/NAME.rc.
fuzz_one() {
  local harness=$1 name=${1##*/fuzz_}
  local corpus="$work/$name"
  mkdir -p "$corpus"
  cp -r "tests/fuzz/corpus/$name/." "$corpus/" 2>/dev/null || true
  case $name in
    json_reader | tolerant_json | scene_document)
      find content -name '*.json' | while read -r file; do cp "$file" "$corpus/content-$(echo "$file" | tr '/' '_')"; done
      ;;
  esac
  local rc=0
  "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$artifacts/$name-" "$corpus" >"$work/$name.log" 2>&1 || rc=$?
  echo "$rc" >"$work/$name.rc"
}

harnesses=()
for harness in build/test/tests/fuzz/fuzz_*; do
  [ -x "$harness" ] && harnesses+=("$harness")
done
[ ${#harnesses[@]} -gt 0 ] || { echo "fuzz: no harness in build/test/tests/fuzz/" >&2; exit 1; }

running=0
for harness in "${harnesses[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$harness" &
  running=$((running + 1))
done
wait

status=0
for harness in "${harnesses[@]}"; do
  name=${harness##*/fuzz_}
  log="$work/$name.log"
  if [ "$(cat "$work/$name.rc" 2>/dev/null || echo 1)" = 0 ]; then
    echo "fuzz: $name: $(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$log" | tail -1 || echo done), no failure"
  else
    status=1
    echo "fuzz: $name FAILED; the input is in $artifacts/ (replay: $harness FILE)" >&2
    tail -60 "$log" >&2
  fi
done
exit $status
