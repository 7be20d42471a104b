#!/usr/bin/env bash
# Shows that the layer check passes a sound tree and refuses each kind of break, on scratch trees that use the
# repository's own graph.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

passed=0
failed=0
# expect <pass|fail> <what> <message the check must print, or ''>: runs the check on $tree.
expect() {
  local want=$1 what=$2 needle=$3 out rc=0
  out=$(bash "$here/scripts/check-layers.sh" "$tree" 2>&1) || rc=$?
  if { [ "$want" = pass ] && [ $rc -eq 0 ]; } ||
    { [ "$want" = fail ] && [ $rc -ne 0 ] && [[ "$out" == *"$needle"* ]]; }; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "check-layers-test: $what: expected $want${needle:+ with '$needle'}, got exit $rc:" >&2
    echo "$out" >&2
  fi
}

# A tree with one file per folder, each including the folders it links, and tests that use their own folder.
fresh() {
  tree="$scratch/$1"
  mkdir -p "$tree/cmake"
  cp "$here/cmake/layers.txt" "$tree/cmake/"
  local folder links link
  while IFS=: read -r folder links; do
    mkdir -p "$tree/$folder" "$tree/tests/$folder"
    {
      for link in $links; do echo "#include \"$link/Thing.h\""; done
      echo "// $folder"
    } >"$tree/$folder/Thing.h"
    echo "#include \"$folder/Thing.h\"" >"$tree/tests/$folder/ThingTest.cpp"
  done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$tree/cmake/layers.txt")
  mkdir -p "$tree/tests/support" "$tree/bench"
  echo '#include "engine/Thing.h"' >"$tree/tests/support/Fixture.h"
  echo '#include "app/Thing.h"' >"$tree/bench/thing_bench.cpp"
}

fresh sound
expect pass "a sound tree" ""

fresh upward
echo '#include "game/core/Thing.h"' >>"$tree/framework/Thing.h"
expect fail "the framework including the game" "framework/Thing.h:4: includes game/core/Thing.h"

fresh sideways
echo '#include "publishing/Thing.h"' >>"$tree/audio/Thing.h"
expect fail "one service subsystem including another" "audio does not link publishing"

fresh test-upward
echo '#include "game/ui/Thing.h"' >>"$tree/tests/game/core/ThingTest.cpp"
expect fail "a suite including a folder above its own" "game/core does not link game/ui"

fresh fixture-outside-tests
echo '#include "tests/support/Fixture.h"' >>"$tree/engine/Thing.h"
expect fail "a library including a test fixture" "a test fixture, outside tests/"

fresh cycle
sed -i 's/^framework:.*/framework: engine platform game\/core/' "$tree/cmake/layers.txt"
expect fail "a table with a cycle" "framework links game/core, which is not on an earlier line"

fresh unknown-folder
mkdir -p "$tree/game/stray" && echo '// stray' >"$tree/game/stray/Stray.h"
expect fail "a game folder missing from the graph" "game/stray/ holds code but is not a folder"

fresh subfolders-one-way
mkdir -p "$tree/engine/a" "$tree/engine/b"
echo '#include "engine/b/B.h"' >"$tree/engine/a/A.h"
echo '// b' >"$tree/engine/b/B.h"
echo '#include "engine/a/A.h"' >>"$tree/engine/Thing.h"
expect pass "subfolders of one library including one another one way round" ""

fresh subfolder-cycle
mkdir -p "$tree/engine/a" "$tree/engine/b"
echo '#include "engine/b/B.h"' >"$tree/engine/a/A.h"
printf '%s\n' '// b' '#include "engine/a/A.h"' >"$tree/engine/b/B.cpp"
expect fail "two subfolders of one library including each other" \
  "engine/a -> engine/b -> engine/a: engine/a/A.h:1 includes engine/b/B.h; engine/b/B.cpp:2 includes engine/a/A.h"

fresh subfolder-cycle-through-the-library
mkdir -p "$tree/game/core/a"
echo '#include "game/core/Thing.h"' >"$tree/game/core/a/A.h"
echo '#include "game/core/a/A.h"' >>"$tree/game/core/Thing.h"
expect fail "a subfolder and the files directly in its library including each other" \
  "game/core/ -> game/core/a -> game/core/"

echo "check-layers-test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
