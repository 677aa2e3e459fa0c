#!/usr/bin/env bash
# Builds the C libraries the Windows programs link, static, for MinGW-w64 (x86-64), from Debian's
# own source packages: libjpeg-turbo (the JPEG reader, with its SIMD code) and libexif (photo
# orientation).
#   vcl/win32/deps.sh FOLDER      e.g. build-win/deps; the libraries end up in FOLDER/prefix
# The sources come through apt from a private list inside FOLDER (scripts/debian-source.sh); the
# recipe is scripts/c-libraries.sh. Run again, it does nothing once FOLDER/prefix is complete.
set -euo pipefail

project=$(cd "$(dirname "$0")/../.." && pwd)

source "$project/scripts/c-libraries.sh"
build_c_libraries "$1" windows-deps ON \
  -DCMAKE_TOOLCHAIN_FILE="$project/vcl/win32/toolchain.cmake" \
  -DCMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-}"
