# The one recipe for the C libraries the cross builds link, static, from Debian's own source
# packages: libjpeg-turbo (the JPEG reader) and libexif (photo orientation). Sourced by
# vcl/win32/deps.sh and vcl/web/deps.sh, which say how to compile for their platform.
# Only the libraries are built, not the tools and tests that come with their sources: for a cross
# compiler that has to start a process per file (Emscripten), those were most of the time.

source "$(dirname "${BASH_SOURCE[0]}")/debian-source.sh"

# Builds both libraries into FOLDER/prefix and marks it complete; run again, it does nothing once
# FOLDER/prefix is complete.
#   build_c_libraries FOLDER LOG_NAME JPEG_SIMD CMAKE_ARGUMENT...
# JPEG_SIMD is ON or OFF (libjpeg-turbo's SIMD is x86 and Arm assembly); the CMake arguments
# choose the compiler (a toolchain file, a compiler launcher) for both.
build_c_libraries() {
  local folder who=$2 simd=$3
  folder=$(mkdir -p "$1" && cd "$1" && pwd)
  if [[ -f $folder/prefix/.complete ]]; then
    echo "$who: $folder/prefix is ready"
    return 0
  fi
  local compiler=("${@:4}")
  local prefix=$folder/prefix
  local project
  project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  local jobs
  jobs=$(nproc)

  prepare_source_lists "$folder" "$who"
  rm -rf "$folder/src" "$folder/build-jpeg" "$folder/build-exif" "$prefix"
  mkdir -p "$prefix"

  local jpeg_source jpeg_build=$folder/build-jpeg
  jpeg_source=$(fetch_source "$folder" "$who" libjpeg-turbo)
  echo "$who: building $(basename "$jpeg_source")"
  {
    cmake -S "$jpeg_source" -B "$jpeg_build" -G Ninja "${compiler[@]}" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD="$simd" -DWITH_JPEG8=OFF \
      && cmake --build "$jpeg_build" --target jpeg-static -j "$jobs" \
      && install -D -m 644 "$jpeg_build/libjpeg.a" "$prefix/lib/libjpeg.a" \
      && install -D -m 644 -t "$prefix/include" "$jpeg_build/jconfig.h" \
           "$jpeg_source/jpeglib.h" "$jpeg_source/jmorecfg.h" "$jpeg_source/jerror.h" \
      && install -D -m 644 -t "$prefix/lib/pkgconfig" "$jpeg_build/pkgscripts/libjpeg.pc"
  } >"$folder/build-jpeg.log" 2>&1 || {
    tail -n 40 "$folder/build-jpeg.log" >&2
    echo "$who: libjpeg-turbo did not build (log: $folder/build-jpeg.log)" >&2
    exit 1
  }

  local exif_source exif_build=$folder/build-exif
  exif_source=$(fetch_source "$folder" "$who" libexif)
  echo "$who: building $(basename "$exif_source")"
  {
    cmake -S "$project/scripts/libexif" -B "$exif_build" -G Ninja "${compiler[@]}" \
      -DCMAKE_BUILD_TYPE=Release -DLIBEXIF_SOURCE="$exif_source" \
      && cmake --build "$exif_build" -j "$jobs" \
      && cmake --install "$exif_build" --prefix "$prefix"
  } >"$folder/build-exif.log" 2>&1 || {
    tail -n 40 "$folder/build-exif.log" >&2
    echo "$who: libexif did not build (log: $folder/build-exif.log)" >&2
    exit 1
  }

  touch "$prefix/.complete"
  echo "$who: libjpeg and libexif are in $prefix"
}
