#!/usr/bin/env bash
# Starts the local game server for playing against it: builds it (preset `test`) when needed and keeps its store in
# build/devserver/store.sqlite. Point the game at it with VEXA_SERVER=http://127.0.0.1:PORT; the server takes its key
# from VEXA_SERVER_KEY as the game does (the authored default, empty, when unset), so the two agree.
# Usage: scripts/dev-server.sh [PORT] (default 7350).
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-7350}
binary=build/test/tools/devserver/vexa-devserver
if [ ! -x "$binary" ]; then
  cmake --preset test >/dev/null
  cmake --build --preset test --target vexa-devserver -j 6
fi
mkdir -p build/devserver
export VEXA_SERVER_KEY="${VEXA_SERVER_KEY-}"
exec "$binary" --port "$port" --database build/devserver/store.sqlite
