#!/usr/bin/env bash
# Builds the C libraries the browser programs link, static, for WebAssembly with Debian's
# Emscripten, from Debian's own source packages: libjpeg-turbo (the JPEG reader) and libexif
# (photo orientation, for the picture tool and the tests' pictures).
#   scripts/web-deps.sh FOLDER      e.g. build-web/deps; the libraries end up in FOLDER/prefix
# The sources come through apt from a private list inside FOLDER (scripts/debian-source.sh).
# Run again, it does nothing once FOLDER/prefix is complete.
set -euo pipefail

folder=$(mkdir -p "$1" && cd "$1" && pwd)
prefix=$folder/prefix
project=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

if [[ -f $prefix/.complete ]]; then
  echo "web-deps: $prefix is ready"
  exit 0
fi

# Emscripten's tools run under node, which finds their modules where Debian puts them only when
# told.
export NODE_PATH=/usr/share/nodejs
# Configure checks run their test programs under node: without the global fetch() that breaks
# 3.1.6's loader, and without the flag emcmake would add, which node 20 refuses.
node=$(command -v node)

source "$project/scripts/debian-source.sh"
prepare_source_lists "$folder" web-deps

rm -rf "$folder/src" "$prefix"
mkdir -p "$prefix"

jpeg_source=$(fetch_source "$folder" web-deps libjpeg-turbo)
echo "web-deps: building $(basename "$jpeg_source")"
# No SIMD: libjpeg-turbo's is x86 and Arm assembly.
emcmake cmake -S "$jpeg_source" -B "$folder/build-jpeg" -G "Unix Makefiles" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$node;--no-experimental-fetch" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF -DWITH_JPEG8=OFF \
  >"$folder/build-jpeg.log" 2>&1 \
  && cmake --build "$folder/build-jpeg" -j "$jobs" >>"$folder/build-jpeg.log" 2>&1 \
  && cmake --install "$folder/build-jpeg" >>"$folder/build-jpeg.log" 2>&1 || {
  tail -n 40 "$folder/build-jpeg.log" >&2
  echo "web-deps: libjpeg-turbo did not build (log: $folder/build-jpeg.log)" >&2
  exit 1
}

exif_source=$(fetch_source "$folder" web-deps libexif)
echo "web-deps: building $(basename "$exif_source")"
mkdir -p "$folder/build-exif"
(
  # The source package carries no generated configure script; Debian's own build makes it too.
  (cd "$exif_source" && autoreconf -fi)
  cd "$folder/build-exif"
  emconfigure "$exif_source/configure" --host=wasm32-unknown-emscripten --prefix="$prefix" \
    --disable-shared --enable-static --disable-nls --disable-docs && emmake make -j "$jobs" && make install
) >"$folder/build-exif.log" 2>&1 || {
  tail -n 40 "$folder/build-exif.log" >&2
  echo "web-deps: libexif did not build (log: $folder/build-exif.log)" >&2
  exit 1
}

touch "$prefix/.complete"
echo "web-deps: libjpeg and libexif for the browser are in $prefix"
