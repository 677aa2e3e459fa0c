#!/usr/bin/env bash
# Builds the C libraries the browser programs link, static, for WebAssembly with Debian's
# Emscripten, from Debian's own source packages: libjpeg-turbo (the JPEG reader, without SIMD) and
# libexif (photo orientation, for the picture tool and the tests' pictures).
#   vcl/web/deps.sh FOLDER      e.g. build-web/deps; the libraries end up in FOLDER/prefix
# The sources come through apt from a private list inside FOLDER (scripts/debian-source.sh); the
# recipe is scripts/c-libraries.sh. Run again, it does nothing once FOLDER/prefix is complete.
set -euo pipefail

project=$(cd "$(dirname "$0")/../.." && pwd)

# Emscripten's tools run under node, which finds their modules where Debian puts them only when
# told.
export NODE_PATH=/usr/share/nodejs
# Emscripten's compiler is a Python program run once per file: Debian's own interpreter starts it
# in half the time of a version manager's shim earlier on PATH.
[[ ! -x /usr/bin/python3 ]] || export EMSDK_PYTHON=/usr/bin/python3
# Configure checks run their test programs under node, without the global fetch() that breaks
# 3.1.6's loader.
source "$project/scripts/c-libraries.sh"
build_c_libraries "$1" web-deps OFF \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch"
