#!/usr/bin/env bash
# Dependencies point downwards only: the engine and the platform layer never include game-side headers.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(grep -rn -E '#include\s*[<"](framework|game|audio|publishing|backend|app)/' engine platform 2>/dev/null || true)
bad_framework=$(grep -rn -E '#include\s*[<"](game|audio|publishing|backend|app)/' framework 2>/dev/null || true)
if [ -n "$bad$bad_framework" ]; then
  echo "layer rule broken: a lower layer includes a higher one" >&2
  printf '%s\n' "$bad" "$bad_framework" | sed '/^$/d' >&2
  exit 1
fi
