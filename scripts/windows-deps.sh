#!/usr/bin/env bash
# Builds the C libraries the Windows programs link, static, for MinGW-w64 (x86-64), from Debian's
# own source packages: libjpeg-turbo (the JPEG reader) and libexif (photo orientation).
#   scripts/windows-deps.sh FOLDER      e.g. build-win/deps; the libraries end up in FOLDER/prefix
# The sources come through apt from a private list inside FOLDER (scripts/debian-source.sh).
# Run again, it does nothing once FOLDER/prefix is complete.
set -euo pipefail

folder=$(mkdir -p "$1" && cd "$1" && pwd)
prefix=$folder/prefix
project=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$project/cmake/mingw-w64-x86_64.cmake
triplet=x86_64-w64-mingw32
jobs=$(nproc)

if [[ -f $prefix/.complete ]]; then
  echo "windows-deps: $prefix is ready"
  exit 0
fi

source "$project/scripts/debian-source.sh"
prepare_source_lists "$folder" windows-deps

rm -rf "$folder/src" "$prefix"
mkdir -p "$prefix"

jpeg_source=$(fetch_source "$folder" windows-deps libjpeg-turbo)
echo "windows-deps: building $(basename "$jpeg_source")"
cmake -S "$jpeg_source" -B "$folder/build-jpeg" -G "Unix Makefiles" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DWITH_JPEG8=OFF \
  -DCMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-}" >"$folder/build-jpeg.log" 2>&1 \
  && cmake --build "$folder/build-jpeg" -j "$jobs" >>"$folder/build-jpeg.log" 2>&1 \
  && cmake --install "$folder/build-jpeg" >>"$folder/build-jpeg.log" 2>&1 || {
  tail -n 40 "$folder/build-jpeg.log" >&2
  echo "windows-deps: libjpeg-turbo did not build (log: $folder/build-jpeg.log)" >&2
  exit 1
}

exif_source=$(fetch_source "$folder" windows-deps libexif)
echo "windows-deps: building $(basename "$exif_source")"
mkdir -p "$folder/build-exif"
(
  # The source package carries no generated configure script; Debian's own build makes it too.
  (cd "$exif_source" && autoreconf -fi)
  cd "$folder/build-exif"
  cc=$triplet-gcc-posix
  [[ -n ${CMAKE_C_COMPILER_LAUNCHER:-} ]] && cc="$CMAKE_C_COMPILER_LAUNCHER $cc"
  "$exif_source/configure" --host=$triplet --prefix="$prefix" --disable-shared --enable-static \
    --disable-nls --disable-docs CC="$cc" && make -j "$jobs" && make install
) >"$folder/build-exif.log" 2>&1 || {
  tail -n 40 "$folder/build-exif.log" >&2
  echo "windows-deps: libexif did not build (log: $folder/build-exif.log)" >&2
  exit 1
}

touch "$prefix/.complete"
echo "windows-deps: libjpeg and libexif for Windows are in $prefix"
