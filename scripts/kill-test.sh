#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments, many times over one data folder, and after each kill checks that the
# store is whole, that every record in it parses, that nothing a finished run had flushed is gone, and that the next
# normal run starts and reads every record without complaint.
# Usage: kill-test.sh [VEXA_BINARY] [KILLS] [INPUT]   (default: build/test/app/vexa, 300 kills, no input)
# With INPUT (a timeline of content/input/) each killed run plays it instead of a fixed number of frames, on a data
# folder that starts with the timeline's kept remote document when one lies beside it (NAME-remote.cfg); then each
# claimed quest, completed encounter and unlocked minion must also be stored once, whatever the kills cut short.
set -euo pipefail
cd "$(dirname "$0")/.."
vexa=${1:-build/test/app/vexa}
kills=${2:-300}
input=${3:-}
for tool in sqlite3 jq; do
  command -v "$tool" >/dev/null || { echo "kill-test: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
[ -x "$vexa" ] || { echo "kill-test: no game binary at $vexa" >&2; exit 1; }
vexa=$(realpath "$vexa")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
db="$data/preferences.db"
frames=240  # the intro, the game scene's load and the exit flush all fall inside such a run
run_args=(--frames "$frames")
if [ -n "$input" ]; then
  [ -f "$input" ] || { echo "kill-test: no timeline at $input" >&2; exit 1; }
  input=$(realpath "$input")
  run_args=(--input "$input")
  remote="${input%.txt}-remote.cfg"
  for folder in "$data" "$work/calibrate"; do
    mkdir -p "$folder"
    [ -f "$remote" ] && cp "$remote" "$folder/GameConfig_5f1c2d3e-4b5a-4697-8899-aabbccddeeff_0.1.0"
  done
fi

fail() {
  echo "kill-test: after kill $1 (at ${2}s): $3" >&2
  [ -f "$work/run.log" ] && sed 's/^/  run: /' "$work/run.log" >&2
  exit 1
}

# Key, kind and a digest of the value of every entry, one a line, read without changing the file.
snapshot() {
  sqlite3 -readonly "file:$db?mode=ro" "SELECT key || ' ' || kind || ' ' || length(value) FROM preferences ORDER BY key"
}

# Checks the store after kill $1 at $2 seconds; keeps the keys for the next comparison in $work/keys.
check_store() {
  local n=$1 at=$2
  [ -f "$db" ] || return 0  # killed before the store was first written
  local verdict
  verdict=$(sqlite3 -readonly "file:$db?mode=ro" "PRAGMA integrity_check" 2>&1) || fail "$n" "$at" "cannot open the store: $verdict"
  [ "$verdict" = ok ] || fail "$n" "$at" "integrity check: $verdict"
  # A kill between the file's creation and its table's leaves an empty store: as good as none, unless it held keys.
  if [ "$(sqlite3 -readonly "file:$db?mode=ro" "SELECT count(*) FROM sqlite_master WHERE name = 'preferences'")" = 0 ]; then
    [ -s "$work/keys" ] && fail "$n" "$at" "the store lost its table and every flushed key"
    return 0
  fi
  local records
  records=$(sqlite3 -readonly -json "file:$db?mode=ro" "SELECT key, value FROM preferences WHERE kind = 2")
  if [ -n "$records" ] && ! jq -e '[.[] | select(.value | startswith("{") or startswith("[")) | .value | fromjson] | length >= 0' \
    <<<"$records" >/dev/null 2>&1; then
    fail "$n" "$at" "a record is not JSON: $(jq -r '.[] | select((.value | try fromjson catch null) == null) | .key' <<<"$records" | tr '\n' ' ')"
  fi
  if [ -f "$work/keys" ]; then
    local lost
    lost=$(comm -23 "$work/keys" <(snapshot | cut -d' ' -f1 | sort))
    [ -z "$lost" ] || fail "$n" "$at" "flushed keys are gone: $lost"
  fi
  if [ -f "$work/intro" ] && [ "$(sqlite3 -readonly "file:$db?mode=ro" "SELECT value FROM preferences WHERE key = 'GENERAL_SAVE'" | jq -r '._introShown // false')" != true ]; then
    fail "$n" "$at" "the intro is marked unseen again"
  fi
  ls "$data" | grep -q 'corrupt' && fail "$n" "$at" "the store was set aside as unreadable: $(ls "$data")"
  # A claim, an encounter's completion or a minion stored twice would be a reward paid twice.
  local doubled
  doubled=$(sqlite3 -readonly -json "file:$db?mode=ro" \
    "SELECT key, value FROM preferences WHERE key IN ('QUEST_SAVE', 'GAME_PROGRESS_SAVE')" | jq -L scripts -r '
      include "stored-twice"; [.[] | {(.key): (.value | fromjson)}] | add // {} | stored_twice | join(" ")' 2>&1) ||
    fail "$n" "$at" "the quest and progress records do not read: $doubled"
  [ -z "$doubled" ] || fail "$n" "$at" "stored twice: $doubled"
  if sqlite3 -readonly "file:$db?mode=ro" "SELECT key FROM preferences WHERE key LIKE '%_UNREADABLE%'" | grep -q .; then
    fail "$n" "$at" "a record was kept aside as unreadable"
  fi
  return 0
}

# A normal run must start on what the kill left, read every record, and end with exit 0.
normal_run() {
  local n=$1 at=$2 rc=0
  "$vexa" --frames 30 --data-dir "$data" >"$work/run.log" 2>&1 || rc=$?
  [ "$rc" -eq 0 ] || fail "$n" "$at" "the next normal run exited $rc"
  if grep -qiE 'cannot be read|unreadable|corrupt' "$work/run.log"; then fail "$n" "$at" "the next run could not read the store"; fi
  snapshot | cut -d' ' -f1 | sort >"$work/keys"
  if [ "$(sqlite3 -readonly "file:$db?mode=ro" "SELECT value FROM preferences WHERE key = 'GENERAL_SAVE'" | jq -r '._introShown // false' 2>/dev/null)" = true ]; then
    touch "$work/intro"
  fi
}

# How long a run takes here (a later one: the first plays the intro), so the kills spread over all of it.
# The runs start in the work folder: a timeline's pictures land there.
play() { (cd "$work" && exec "$vexa" "${run_args[@]}" --data-dir "$1" >/dev/null 2>&1); }
play "$work/calibrate" || true
start=$(date +%s%N)
play "$work/calibrate" || true
span_ms=$((($(date +%s%N) - start) / 1000000 * 11 / 10 + 1))

during=0
after=0
for ((n = 1; n <= kills; n++)); do
  delay_ms=$(((RANDOM * 32768 + RANDOM) % span_ms))
  at=$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))
  (cd "$work" && exec "$vexa" "${run_args[@]}" --data-dir "$data" >/dev/null 2>&1) &
  pid=$!
  sleep "$at"
  if kill -KILL "$pid" 2>/dev/null; then during=$((during + 1)); else after=$((after + 1)); fi
  wait "$pid" 2>/dev/null || true
  check_store "$n" "$at"
  normal_run "$n" "$at"
done
echo "kill-test: $kills kills ($during during a run, $after after it ended, runs of ${span_ms} ms${input:+ of $input}), 0 losses"
