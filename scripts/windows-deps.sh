#!/usr/bin/env bash
# Builds the C libraries the Windows programs link, static, for MinGW-w64 (x86-64), from Debian's
# own source packages: libjpeg-turbo (the JPEG reader) and libexif (photo orientation).
#   scripts/windows-deps.sh FOLDER      e.g. build-win/deps; the libraries end up in FOLDER/prefix
# The sources come through apt, verified by it as every package is, from deb-src entries made
# from the machine's own Debian sources, in a private list inside FOLDER: the machine's apt
# configuration is left as it is. Run again, it does nothing once FOLDER/prefix is complete.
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

# --- a private apt source list: the machine's Debian entries, as deb-src ---
apt_dir=$folder/apt
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/archives/partial"
sources=$apt_dir/sources/tavelo-deb-src.sources
: >"$sources"
# deb822 files: every stanza whose Types name deb, with Types made deb-src.
for file in /etc/apt/sources.list.d/*.sources; do
  [[ -f $file ]] || continue
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ {
         gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file" >>"$sources"
done
# one-line lists: each "deb" line as "deb-src".
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f $file ]] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$apt_dir/sources/tavelo-deb-src.list"
done
apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources"
             -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache::Archives="$apt_dir/archives"
             -o APT::Sandbox::User=root -q)

echo "windows-deps: reading the source package lists"
apt-get "${apt_options[@]}" update >"$folder/apt-update.log" 2>&1 || {
  cat "$folder/apt-update.log" >&2
  echo "windows-deps: apt-get update failed (log above)" >&2
  exit 1
}

# Fetches and unpacks one source package into FOLDER/src/NAME-VERSION; prints that folder.
fetch_source() {
  local name=$1
  mkdir -p "$folder/src"
  (cd "$folder/src" && apt-get "${apt_options[@]}" source "$name" >"$folder/apt-source-$name.log" 2>&1) || {
    cat "$folder/apt-source-$name.log" >&2
    echo "windows-deps: apt-get source $name failed (log above)" >&2
    exit 1
  }
  find "$folder/src" -maxdepth 1 -mindepth 1 -type d -name "$name-*" | sort | tail -n 1
}

rm -rf "$folder/src" "$prefix"
mkdir -p "$prefix"

jpeg_source=$(fetch_source libjpeg-turbo)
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

exif_source=$(fetch_source libexif)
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
