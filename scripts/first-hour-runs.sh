#!/usr/bin/env bash
# The first hour's three runs against the local game server, as a player plays them on two devices: the timeline on a
# fresh data folder, again on the same folder (it resumes where the first ended), then that folder signs in with the
# game-services identity (content/input/cloud.txt, which uploads its records), a second fresh folder signs in to the
# same account and takes the cloud copy, and the timeline's third run on it resumes there. After each run the stored
# records (through `vexa --dump-records`) must hold what the run leaves, and no claim, completed encounter or minion
# may be stored twice, nor a reward counted twice in the wallet. The first run's sound is kept: the raid's Fight chord
# must play while its encounter runs (scripts/check-tone.py).
# Usage: first-hour-runs.sh [VEXA_BINARY] [DEVSERVER_BINARY]
#   (default: build/release/app/vexa and build/release/tools/devserver/vexa-devserver)
set -euo pipefail
cd "$(dirname "$0")/.."
vexa=$(realpath "${1:-build/release/app/vexa}")
server=$(realpath "${2:-build/release/tools/devserver/vexa-devserver}")
for binary in "$vexa" "$server"; do
  [ -x "$binary" ] || { echo "first-hour-runs: no binary at $binary" >&2; exit 1; }
done
for tool in jq python3; do
  command -v "$tool" >/dev/null || { echo "first-hour-runs: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
input=$(realpath content/input/first-hour.txt)
cloud=$(realpath content/input/cloud.txt)
remote=$(realpath content/input/first-hour-remote.cfg)

work=$(mktemp -d)
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "first-hour-runs: $1" >&2
  [ -f "$work/run.log" ] && tail -20 "$work/run.log" | sed 's/^/  run: /' >&2
  exit 1
}

# The server on a port of its own, its store in the work folder: a player it has never seen.
key=first-hour-key
"$server" --port 0 --database "$work/server.sqlite" --server-key "$key" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  grep -q '^listening on ' "$work/server.log" && break
  sleep 0.1
done
url=$(sed -n 's/^listening on //p' "$work/server.log" | head -1)
[ -n "$url" ] || fail "the local game server did not start: $(cat "$work/server.log")"
export VEXA_SERVER=$url VEXA_SERVER_KEY=$key VEXA_KORVEL_TIME_URL=$url VEXA_SIGNIN_PLAYER=first-hour-player

first=$work/first
second=$work/second
for folder in "$first" "$second"; do
  mkdir -p "$folder"
  cp "$remote" "$folder/GameConfig_5f1c2d3e-4b5a-4697-8899-aabbccddeeff_0.1.0"
done

# play NAME TIMELINE FOLDER [ARGS...]: one run, started in the work folder (a timeline's pictures land there).
play() {
  local name=$1 timeline=$2 folder=$3
  shift 3
  (cd "$work" && "$vexa" --input "$timeline" --data-dir "$folder" "$@" >"$work/run.log" 2>&1) || fail "$name exited $?"
  cp "$work/run.log" "$work/$name.log"
}
# record FOLDER KEY: the value stored under KEY.
record() {
  "$vexa" --dump-records --data-dir "$1" | awk -F'\t' -v key="$2" '$1 == key { print $2 }'
}
# expect NAME FOLDER JQ: the records of FOLDER (one object, key to parsed value) must satisfy JQ.
expect() {
  "$vexa" --dump-records --data-dir "$2" >"$work/records" || fail "$1: the records cannot be printed"
  jq -L scripts -R -s -e 'include "stored-twice";
    split("\n") | map(select(length > 0) | split("\t") | {(.[0]): (.[1] | try fromjson catch .)}) | add
    | '"$3" "$work/records" >/dev/null || fail "$1: the records do not hold $3: $(grep -E '^(QUEST|CURRENCIES|GAME_PROGRESS)_SAVE' "$work/records")"
}
# Nothing stored twice: each claim, completed encounter and minion once.
once='(stored_twice | length == 0)'
meat='.CURRENCIES_SAVE._currencies."0"'

play first-run "$input" "$first" --audio-out "$work/first-run.wav"
# The raid's encounter starts at 121.5 s: its Fight chord (D, F, A) stands well above what those tones had in the
# raid before it (ten times: the raid's random gusts and crows before it can carry a little of one of them).
python3 scripts/check-tone.py "$work/first-run.wav" 118.5 121.3 123 137 10 0.003 293.66 349.23 440 >"$work/tone.log" ||
  fail "the raid's fight is not heard in the first run's sound: $(cat "$work/tone.log")"
grep -q 'scene __IntroCinematic' "$work/first-run.log" || fail "the first run played no intro"
# Five quests claimed, the encounter won, the first minion hatched; meat from the hunt (26), the box (20) and the
# encounter (25), the kitchen's 30 cooked into 6, the pack's 10 mutagen.
expect first-run "$first" "$once and (.QUEST_SAVE._claimed | length == 5) and $meat == 71
  and .CURRENCIES_SAVE._currencies.\"9\" == 6 and .CURRENCIES_SAVE._currencies.\"1\" == 10
  and .GAME_PROGRESS_SAVE._raids[0]._completedEncounters == [1] and .GAME_PROGRESS_SAVE._levels[0].UnlockedMinions == [100]"

play second-run "$input" "$first"
grep -q 'scene __IntroCinematic' "$work/second-run.log" && fail "the second run played the intro again"
grep -q 'frame 60, .*, squad 1, 1 alive' "$work/second-run.log" || fail "the second run did not start with the squad"
# The same claims, encounter and minion; the second hunt's tally (26) the only new meat.
expect second-run "$first" "$once and (.QUEST_SAVE._claimed | length == 5) and $meat == 97
  and .GAME_PROGRESS_SAVE._raids[0]._completedEncounters == [1] and .GAME_PROGRESS_SAVE._levels[0].UnlockedMinions == [100]"

# The first folder signs in (its identity gets the account, the game restarts) and uploads; the second, fresh, signs
# in to the same account and takes the cloud copy.
play first-sign-in "$cloud" "$first"
play second-sign-in "$cloud" "$second"
for key in QUEST_SAVE GAME_PROGRESS_SAVE CURRENCIES_SAVE PLAYER_SAVE; do
  [ "$(record "$second" "$key")" = "$(record "$first" "$key")" ] ||
    fail "the second folder did not take the cloud's $key: $(record "$second" "$key")"
done

play third-run "$input" "$second"
grep -q 'scene __IntroCinematic' "$work/third-run.log" && fail "the third run played the intro again"
grep -q 'frame 60, .*, squad 1, 1 alive' "$work/third-run.log" || fail "the third run did not start with the squad"
grep -q 'quest Open the junkyard 0/1$' "$work/third-run.log" || fail "the third run did not resume at the junkyard"
expect third-run "$second" "$once and (.QUEST_SAVE._claimed | length == 5) and $meat >= 97
  and .GAME_PROGRESS_SAVE._raids[0]._completedEncounters == [1] and .GAME_PROGRESS_SAVE._levels[0].UnlockedMinions == [100]"
echo "first-hour-runs: three runs on two folders and one account, each record stored once (meat $(record "$second" CURRENCIES_SAVE | jq '._currencies."0"'))"
