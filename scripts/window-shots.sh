#!/usr/bin/env bash
# Pictures of every window of both programs, on a private Xvfb, into OUT (default
# /tmp/quornix-shots): the launcher active, inactive, small and large, its dialogs, the
# tray menu, a download under way, the tools, the update prompt, the updater at work and
# the gallery. Runs what is built; steps on the windows with winpoke.exe.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
out=${1:-/tmp/quornix-shots}
mkdir -p "$out"
bin=build/windows/bin
main_title='Vardeko工具2010'
export QUORNIX_WINEPREFIX="$top/build/shots-prefix"
source scripts/wine-env.sh
unset DISPLAY
quornix_display
quornix_wine_prefix

server_pid="" launcher_pid=""
stop_programs() {
  local pid
  for pid in $launcher_pid $server_pid; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; done
  launcher_pid="" server_pid=""
  wineserver -k >/dev/null 2>&1 || true
}
trap 'stop_programs; kill "$QUORNIX_XVFB_PID" 2>/dev/null || true' EXIT

poke() { wine "$bin/winpoke.exe" "$@" | tr -d '\r'; }
# shot NAME [WINDOW]: the screen, cut to WINDOW's rectangle when one is named.
shot() {
  sleep "${SETTLE:-1.5}"
  import -window root "$out/$1.png"
  if [ -n "${2:-}" ]; then
    local l t w h
    read -r l t w h < <(poke rect "$2") || return 0
    convert "$out/$1.png" -crop "${w}x${h}+${l}+${t}" +repage "$out/$1.png"
  fi
  echo "$out/$1.png"
}

# start_launcher SITE [SERVER OPTIONS...]: a fresh installation against the demo server.
install_dir="$top/build/shots-run"
start_launcher() {
  local site=$1
  shift
  rm -rf "$install_dir"
  mkdir -p "$install_dir/datas" "$install_dir/skin"
  cp "$bin/quornix.exe" "$install_dir/"
  cp "$bin/skin/skin.dll" "$install_dir/skin/"
  printf '[0]\r\noption=1\r\nexit=1\r\nleft=200\r\ntop=150\r\n' > "$install_dir/datas/data.ini"
  wine "$bin/demo_server.exe" --port 8360 "$@" 'Z:'"$site" >"$out/server.log" 2>&1 </dev/null &
  server_pid=$!
  (cd "$install_dir" && exec wine quornix.exe) &
  launcher_pid=$!
  poke wait "$main_title" 30000 >/dev/null
}

# The launcher on its own; tool modules come slowly so a download can be seen under way.
start_launcher "$top/build/windows/demo-site" --fault .dll=slow
shot main-active "$main_title"
read -r l t w h < <(poke rect "$main_title")
poke move "$main_title" "$l" "$t" 320 260
shot main-small "$main_title"
poke move "$main_title" "$l" "$t" 900 680
shot main-large "$main_title"
poke move "$main_title" "$l" "$t" "$w" "$h"
# Another program in front: the launcher inactive.
wine notepad >/dev/null 2>&1 &
notepad_pid=$!
poke wait class:Notepad >/dev/null && poke move class:Notepad 700 500 400 300
shot main-inactive
poke post class:Notepad 0x10 0 0 || true
wait "$notepad_pid" 2>/dev/null || true
poke front "$main_title" || true
# The about box (from the system menu) and the close-behaviour dialog, both modal.
poke post "$main_title" 0x112 0x10 0  # WM_SYSCOMMAND, the about item
poke wait '关于 Vardeko工具' >/dev/null && shot about
poke post '关于 Vardeko工具' 0x111 1 0
poke post "$main_title" 0x111 5000 0
poke wait '设置 当按下关闭按钮时' >/dev/null && shot close-dialog
poke post '设置 当按下关闭按钮时' 0x111 2 0
# The tray menu through the tray icon's right click.
poke post "$main_title" 0x40a 130 0x205
poke wait class:VeltranixPopupMenuWnd >/dev/null && shot tray-menu
poke post class:VeltranixPopupMenuWnd 0x100 0x1b 0 || true
# A double click on the clock in the tool tree starts its download.
read -r l t w h < <(poke rect "$main_title")
poke click $((l + 62)) $((t + 74)) 2  # the "时钟" row
if poke wait '下载对话框' 8000 >/dev/null; then
  sleep 3
  shot download
else
  shot download-missing
fi
stop_programs

# Both tools installed and open beside the launcher; then a click on the main window.
start_launcher "$top/build/windows/demo-site"
stop_programs
for tool in 便签:notes.dll:MiniDialog 时钟:clock.dll:timer; do
  IFS=: read -r name module skin <<<"$tool"
  mkdir -p "$install_dir/plugin/$name/datas"
  cp "$bin/$module" "$install_dir/plugin/$name/"
  printf '[0]\r\nrun=%s\r\npower=on\r\nskin=%s\r\n' "$module" "$skin" >"$install_dir/plugin/$name/datas/data.ini"
done
wine "$bin/demo_server.exe" --port 8360 'Z:'"$top/build/windows/demo-site" >"$out/server.log" 2>&1 </dev/null &
server_pid=$!
(cd "$install_dir" && exec wine quornix.exe) &
launcher_pid=$!
poke wait "$main_title" 30000 >/dev/null
poke wait '时钟' >/dev/null || true
shot tools
read -r l t w h < <(poke rect "$main_title")
poke click $((l + w / 2)) $((t + 12))
shot tools-after-caption-click
poke click $((l + w / 2)) $((t + h / 2))
shot tools-after-client-click
stop_programs

# A newer version on offer: the prompt, then the updater with a slow download.
python3 server/make_site.py "$bin" "$top/build/shots-site" --offer-update >/dev/null
start_launcher "$top/build/shots-site" --fault quornix.exe=slow
poke wait '升级提示' 30000 >/dev/null && shot update-prompt
poke post '升级提示' 0x111 1 0
poke wait '自动升级程序-正在读取文件 请不要关闭 1.34' 30000 >/dev/null || true
sleep 2
shot updater
stop_programs

wine "$bin/skinview.exe" --shot "$(winepath -w "$out/gallery.bmp")"
convert "$out/gallery.bmp" "$out/gallery.png" && rm -f "$out/gallery.bmp"
echo "$out/gallery.png"
