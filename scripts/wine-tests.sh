#!/usr/bin/env bash
# Runs the Windows tests under Wine on a private Xvfb with one wineserver (no build).
# Arguments go to ctest, e.g. `scripts/wine-tests.sh -R ButtonSkin`.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

source scripts/wine-env.sh
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "${QUORNIX_XVFB_PID:-}" ] && kill "$QUORNIX_XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
QUORNIX_FORCE_XVFB=1 quornix_display
quornix_wine_prefix
wineserver -p &
# Wine's own services start with the first program; started here, they do not
# inherit a test's output pipe (ctest would wait for that pipe to close).
wine wineboot >/dev/null 2>&1 </dev/null
ctest --preset windows "$@"
