#!/usr/bin/env bash
# Compiles one source of a library that carries the fuzzer's coverage, under the sanitizers. clang 14 cannot assemble
# a coroutine built with both that coverage and UBSan's indirect-call type check ("Cannot represent a difference
# across sections": the coroutine's resume part keeps the type check's reference to the function it was split from,
# in another section). A source that writes a coroutine is compiled without that one check; every other source keeps
# it. A coroutine that comes in from a header meets the assembler's error and is compiled again the same way.
# Usage (CMake's compiler launcher): covered-compile.sh COMPILER ARGS...
set -uo pipefail
source=""
for arg in "$@"; do
  case $arg in *.cpp | *.cc | *.cxx) source=$arg ;; esac
done
if [ -n "$source" ] && grep -qE '\<co_(await|return|yield)\>' "$source"; then
  exec "$@" -fno-sanitize=function
fi
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
"$@" 2>"$errors" || status=$?
if [ "$status" -ne 0 ] && grep -q 'Cannot represent a difference across sections' "$errors"; then
  "$@" -fno-sanitize=function
  exit
fi
cat "$errors" >&2
exit "$status"
