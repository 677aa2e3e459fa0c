#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite five ways: a plain build,
# the same suite under AddressSanitizer + UndefinedBehaviorSanitizer, a build without Qt (the
# parts that need no toolkit must build and pass on their own), the picture-library fuzzers for a
# fixed time each, and the Windows cross build with its tests under Wine on a virtual X server.
# The project's own builds treat every compiler warning as an error.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
# Per fuzz target; there are two.
fuzz_seconds=${TAVELO_FUZZ_SECONDS:-45}
passed=0
failed=0

scripts/setup.sh test

# Rebuilds of an unchanged tree (a second run, another clone) come from the compiler cache.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# Runs one CTest suite and adds its counts to the totals.
run_suite() {
  local dir=$1 log
  shift
  log=$(mktemp)
  local status=0
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600 "$@" 2>&1 | tee "$log" || status=$?
  local line total bad
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  rm -f "$log"
  if [[ -z "$line" ]]; then
    echo "test: no CTest summary from $dir" >&2
    failed=$((failed + 1))
    return 0
  fi
  bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  if ((status != 0 && bad == 0)); then failed=$((failed + 1)); fi
}

echo "== plain build"
cmake -S . -B build "${launcher[@]}" -DTAVELO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build -j "$jobs"

echo "== sanitizer build (ASan + UBSan)"
cmake -S . -B build-asan "${launcher[@]}" -DTAVELO_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DTAVELO_SANITIZE=ON -DTAVELO_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"

echo "== build without Qt"
# Tests only, no benchmarks; the plain build's objects come back from the compiler cache.
cmake -S . -B build-noqt "${launcher[@]}" -DTAVELO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE -DTAVELO_BENCHMARKS=OFF
cmake --build build-noqt -j "$jobs"

if [[ -f fuzz/CMakeLists.txt && -x fuzz/run.sh ]]; then
  echo "== fuzzing the picture library reader, ${fuzz_seconds} s for each target"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz "${launcher[@]}" -DTAVELO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE -DTAVELO_FUZZ=ON -DBUILD_TESTING=OFF -DTAVELO_BENCHMARKS=OFF
  cmake --build build-fuzz -j "$jobs"
  if fuzz/run.sh build-fuzz "$fuzz_seconds" build/bin/redo_dll.dll; then
    passed=$((passed + 1))
  else
    echo "test: the fuzzer found a failing input" >&2
    failed=$((failed + 1))
  fi
  echo "== coverage of the picture library reader by the fuzz corpus"
  if fuzz/coverage.sh build-fuzz-coverage fuzz/seeds fuzz/corpus fuzz/regressions build-fuzz/fuzz-corpus; then
    passed=$((passed + 1))
  else
    echo "test: the fuzz corpus reaches too little of the reader" >&2
    failed=$((failed + 1))
  fi
fi

echo "== Windows cross build (MinGW-w64), its C libraries from Debian's sources"
scripts/windows-deps.sh build-win/deps
cmake -S . -B build-win "${launcher[@]}" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DTAVELO_WINDOWS_DEPS="$PWD/build-win/deps/prefix" -DTAVELO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVELO_LINUX_PICTURE_LIBRARY="$PWD/build/bin/redo_dll.dll"
cmake --build build-win -j "$jobs"

echo "== tests, plain build"
run_suite build
echo "== tests, sanitizer build"
run_suite build-asan
echo "== tests, build without Qt"
run_suite build-noqt

echo "== tests, Windows build under Wine"
# One virtual X server and one Wine server for the whole run: a Windows program then starts in a
# fraction of a second instead of two.
source tests/support/x11.sh
wine_prefix=$PWD/build-win/wine-prefix
stop_windows_run() {
  WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
  stop_x_server
}
trap stop_windows_run EXIT
start_x_server
cmake/wine-run.sh --prefix "$wine_prefix" --prepare
WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -p
# Wine's own service processes start with the first program and live as long as the server,
# holding that program's output open: started here, they hold no pipe CTest reads a test list
# from, which would otherwise never end.
cmake/wine-run.sh --prefix "$wine_prefix" cmd /c exit >/dev/null 2>&1 </dev/null || true
# Under load, Wine now and then fails to start a program at all (no output, about two starts in
# a full run); such a test gets one more start. A test that fails twice fails the run.
run_suite build-win --repeat until-pass:2
stop_windows_run
trap - EXIT

echo
echo "tests: ${passed} passed, ${failed} failed"
((failed == 0))
