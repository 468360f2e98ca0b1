#!/usr/bin/env bash
# Installs everything a fresh Debian 12 machine needs to build and test quornix.
# Run as root. Idempotent: a machine that already has it all returns in seconds.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
packages=(wine wine32:i386 g++-mingw-w64-i686 binutils-mingw-w64-i686 xvfb xauth cmake ninja-build
          liblzo2-dev googletest libgtest-dev libbenchmark-dev imagemagick fonts-wqy-microhei locales
          nlohmann-json3-dev clang libclang-rt-14-dev python3 x11-utils ccache)

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root dpkg --add-architecture i386
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
fi

# Wine needs a real zh_CN.UTF-8 locale to convert Chinese command lines and texts.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf8$'; then
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'zh_CN.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi

# LZO for MinGW, built from Debian's source package into the build tree (never committed).
"$top/scripts/build-lzo-mingw.sh"
