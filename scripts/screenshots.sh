#!/usr/bin/env bash
# Makes the README's pictures from what is built: the launcher's main window against the
# demo server and the skin gallery, each cut to its window, into docs/screenshots/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
out="$top/docs/screenshots"
mkdir -p "$out"

env -u DISPLAY bash scripts/run.sh --no-build >/dev/null
# The private display's root is black: trimming it leaves the window.
convert build/run/screenshot.png -trim +repage "$out/launcher.png"
env -u DISPLAY bash scripts/run.sh --no-build --gallery >/dev/null
cp build/run/gallery.png "$out/gallery.png"
echo "pictures in $out: launcher.png gallery.png"
