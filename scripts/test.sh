#!/usr/bin/env bash
# Builds everything and runs every test: the native core under ASan/UBSan, then
# the Windows programs and tests under Wine on a private Xvfb with one wineserver.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/setup.sh
bash scripts/build.sh

ctest --preset native
ctest --preset fuzz

bash scripts/wine-tests.sh "$@"
