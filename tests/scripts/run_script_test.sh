#!/usr/bin/env bash
# scripts/run.sh ends the demo server it started and nothing else: a process of the same
# name that someone else started lives on.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
cp /bin/sleep "$scratch/demo_server.exe"
"$scratch/demo_server.exe" 600 &
other=$!
trap 'kill "$other" 2>/dev/null || true; rm -rf "$scratch"' EXIT

env -u DISPLAY -u QUORNIX_FORCE_XVFB -u QUORNIX_XVFB_PID -u WINEPREFIX \
  bash "$top/scripts/run.sh" --no-build >"$scratch/run.log" 2>&1 || { cat "$scratch/run.log"; exit 1; }

fail=0
if ! kill -0 "$other" 2>/dev/null; then
  echo "FAIL: run.sh ended a demo_server.exe it had not started"
  fail=1
fi
# Its own server served the site of this tree; none is left.
if pgrep -f "demo_server.exe --port 8360 Z:$top/" >/dev/null; then
  echo "FAIL: run.sh left its demo server running"
  fail=1
fi
exit $fail
