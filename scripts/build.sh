#!/usr/bin/env bash
# Configures and builds both trees: build/native (portable core) and build/windows (the programs).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
for preset in native fuzz bench windows; do
  [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
