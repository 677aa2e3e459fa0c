#!/usr/bin/env bash
# Installs the Debian packages the game needs, and only those that are missing.
#   scripts/setup.sh play         what building and playing needs
#   scripts/setup.sh test-first   that, plus what the first builds' test suites need (the plain and
#                                 Qt-free Linux builds, which the test command starts before the rest)
#   scripts/setup.sh test         that, plus clang (the sanitizer and fuzz builds), the Windows and
#                                 the browser builds
#   scripts/setup.sh MODE --check  installs nothing: says what is missing, status 1 if anything is
set -euo pipefail

mode=${1:-play}
check_only=false
[[ ${2:-} == --check ]] && check_only=true

build_packages=(g++ make cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libjpeg-dev fonts-nanum
                libgl-dev libgtest-dev libbenchmark-dev libexif-dev qt6-wayland qt6-translations-l10n)
# binutils-mingw-w64-x86-64: the standard Windows resource tools the picture library is checked against
linux_test_packages=(ccache xvfb xauth x11-utils xdotool imagemagick icoutils python3 python3-pefile cpp
                     binutils-mingw-w64-x86-64
                     appstream desktop-file-utils lintian dpkg-dev file fakeroot
                     weston dbus at-spi2-core python3-gi gir1.2-atspi-2.0)
other_test_packages=(# the sanitizer and fuzz builds
                     clang libclang-rt-dev llvm
                     # the Windows cross build, its C libraries built from Debian's sources, Wine to test it
                     g++-mingw-w64-x86-64-posix googletest nasm wine64
                     locales  # the sources of the Korean locale Wine runs the tests in (vcl/win32/wine-run.sh)
                     # the Windows release packages: the installer
                     nsis
                     # the browser build (Emscripten, its own system libraries ready-made), node to run
                     # its neutral suites, headless Chromium driven over the DevTools protocol for the
                     # page's
                     emscripten nodejs chromium python3-websocket)

case "$mode" in
  play) wanted=("${build_packages[@]}") ;;
  test-first) wanted=("${build_packages[@]}" "${linux_test_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${linux_test_packages[@]}" "${other_test_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh [play|test-first|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  echo "setup: all ${#wanted[@]} packages are installed."
  exit 0
fi

if $check_only; then
  echo "setup: missing ${missing[*]}"
  exit 1
fi
echo "setup: installing ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=(env)
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo env)
else
  echo "setup: these Debian packages are missing and neither root nor sudo is available:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi

"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get update -q
# The test set is a few thousand files of toolchains (MinGW-w64, Emscripten, Wine, Chromium); a
# test machine installs them without a disk sync per file, which dpkg otherwise waits for. A
# player's set-up keeps dpkg's safe writes.
unpack=()
[[ $mode == test* ]] && unpack=(-o Dpkg::Options::=--force-unsafe-io)
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${unpack[@]}" "${missing[@]}"
