#!/usr/bin/env bash
# Builds everything and runs quornix.exe under Wine against the bundled demo server.
# On $DISPLAY when one is set (until you end the launcher from its tray menu or close
# it); otherwise on a private Xvfb, leaving a screenshot of the main window in
# build/run/screenshot.png. With --update the server offers a newer version; with
# --no-build it runs what is built already. With --gallery it shows the skin gallery
# instead (on a private Xvfb: its picture in build/run/gallery.png).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
offer_update="" build=1 gallery=""
for arg in "$@"; do
  case "$arg" in
    --update) offer_update=1 ;;
    --gallery) gallery=1 ;;
    --no-build) build="" ;;
  esac
done

if [ -n "$build" ]; then
  bash scripts/setup.sh
  bash scripts/build.sh >/dev/null
fi

# A program directory of its own, as an installation would look.
install_dir="$top/build/run"
mkdir -p "$install_dir/datas"
cp build/windows/bin/quornix.exe "$install_dir/"
mkdir -p "$install_dir/skin"
skin=build/windows/bin/skin/skin.dll
[ -f "$skin" ] || skin=build/native/skins/default/skin.dll
cp "$skin" "$install_dir/skin/"
# A first run asks nothing when closed: the close button ends the program.
[ -f "$install_dir/datas/data.ini" ] || printf '[0]\r\noption=1\r\nexit=1\r\n' > "$install_dir/datas/data.ini"

# A Wine prefix of its own: every Wine process in it was started here, so ending them
# all at the end ends nothing of the tests or of anyone else.
export QUORNIX_WINEPREFIX="$top/build/run-prefix"
source scripts/wine-env.sh
if [ -n "$gallery" ]; then
  quornix_display
  quornix_wine_prefix
  if [ -z "${QUORNIX_XVFB_PID:-}" ]; then
    exec wine build/windows/bin/skinview.exe
  fi
  trap 'wineserver -k >/dev/null 2>&1 || true; kill "$QUORNIX_XVFB_PID" 2>/dev/null || true' EXIT
  wine build/windows/bin/skinview.exe --shot "$(winepath -w "$install_dir/gallery.bmp")"
  convert "$install_dir/gallery.bmp" "$install_dir/gallery.png"
  echo "picture of the skin gallery: $install_dir/gallery.png"
  exit 0
fi
server_pid="" launcher_pid=""
# Ends only what this script started, by id: other servers of the machine are left alone.
cleanup() {
  local pid
  for pid in $launcher_pid $server_pid; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  wineserver -k >/dev/null 2>&1 || true  # what the launcher started (the updater, its restart)
  if [ -n "${QUORNIX_XVFB_PID:-}" ]; then kill "$QUORNIX_XVFB_PID" 2>/dev/null || true; fi
}
trap cleanup EXIT

quornix_display
quornix_wine_prefix
site="$top/build/windows/demo-site"
if [ -n "$offer_update" ]; then
  site="$top/build/run-site"
  python3 server/make_site.py build/windows/bin "$site" --offer-update >/dev/null
fi
wine build/windows/bin/demo_server.exe --port 8360 'Z:'"$site" \
  >"$install_dir/server.log" 2>&1 </dev/null &
server_pid=$!
(cd "$install_dir" && exec wine quornix.exe) &
launcher_pid=$!

if [ -z "${QUORNIX_XVFB_PID:-}" ]; then
  echo "quornix runs on $DISPLAY; close its window to end."
  wait "$launcher_pid" || true
  exit 0
fi

for _ in $(seq 1 150); do
  xwininfo -root -tree 2>/dev/null | grep -q 'Vardeko工具2010' && break
  sleep 0.2
done
sleep 2  # let the first paint finish
import -window root "$install_dir/screenshot.png"
echo "screenshot of the main window: $install_dir/screenshot.png"
