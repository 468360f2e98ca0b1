#!/usr/bin/env bash
# Builds liblzo2 for i686 MinGW from Debian's source package into build/deps/lzo-mingw.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deps="$top/build/deps"
prefix="$deps/lzo-mingw"
[ -f "$prefix/lib/liblzo2.a" ] && exit 0

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
mkdir -p "$deps/src"
cd "$deps/src"
if ! ls lzo2_*.orig.tar.gz >/dev/null 2>&1; then
  # Enable the source index beside the binary one, same mirrors.
  if ! apt-get source --download-only lzo2 >/dev/null 2>&1; then
    if [ -f /etc/apt/sources.list.d/debian.sources ] && ! grep -q 'deb-src' /etc/apt/sources.list.d/debian.sources; then
      as_root sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
    fi
    if [ -f /etc/apt/sources.list ]; then
      grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > /tmp/quornix-src.list || true
      [ -s /tmp/quornix-src.list ] && as_root cp /tmp/quornix-src.list /etc/apt/sources.list.d/quornix-src.list
    fi
    as_root apt-get update -qq
    apt-get source --download-only lzo2 >/dev/null
  fi
fi
rm -rf lzo-build && mkdir lzo-build
tar -xzf lzo2_*.orig.tar.gz -C lzo-build --strip-components=1
cd lzo-build
./configure --host=i686-w64-mingw32 CC=i686-w64-mingw32-gcc-posix --prefix="$prefix" \
  --disable-shared --enable-static >/dev/null
make -j2 >/dev/null
make install >/dev/null
echo "setup: LZO for MinGW in $prefix"
