# Sourced: the environment every Wine run of this project uses.
# QUORNIX_BUILD selects the build tree holding the private prefix.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${QUORNIX_WINEPREFIX:-$top/build/wineprefix}"
export WINEARCH=win32
export WINEDEBUG=-all
export LC_ALL=zh_CN.UTF-8
export LANG=zh_CN.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml="

# Creates the prefix once and lets Wine draw non-client areas itself (no window manager here).
quornix_wine_prefix() {
  if [ ! -f "$WINEPREFIX/.quornix-ready-2" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    # A crash prints its backtrace and ends the process instead of waiting on a dialog.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.quornix-ready-2"
  fi
}

# Starts a private Xvfb when no display is set; sets DISPLAY and QUORNIX_XVFB_PID.
quornix_display() {
  if [ -n "${DISPLAY:-}" ] && [ -z "${QUORNIX_FORCE_XVFB:-}" ]; then return 0; fi
  local n
  for n in $(seq 91 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    QUORNIX_XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$QUORNIX_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
  done
  echo "could not start Xvfb" >&2
  return 1
}
