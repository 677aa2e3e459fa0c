#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite five ways: a plain build,
# the same suite under AddressSanitizer + UndefinedBehaviorSanitizer, a build without Qt (the
# parts that need no toolkit must build and pass on their own), the picture-library fuzzers for a
# fixed time each, and the Windows cross build with its tests under Wine on a virtual X server
# (in the background, beside the Linux side). The project's own builds treat every compiler
# warning as an error. It ends with each stage's wall time.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
# Per fuzz target; there are two.
fuzz_seconds=${TAVELO_FUZZ_SECONDS:-45}
passed=0
failed=0

# Each stage's wall time, printed in a table at the end.
stage_times=()
stage_name=
stage_started=0
stage() {
  end_stage
  stage_name=$1
  stage_started=$SECONDS
  echo "== $1"
}
end_stage() {
  if [[ -n $stage_name ]]; then
    stage_times+=("$(printf '%4d:%02d  %s' $(((SECONDS - stage_started) / 60)) $(((SECONDS - stage_started) % 60)) "$stage_name")")
  fi
  stage_name=
}

stage "set-up: Debian packages"
scripts/setup.sh test

# Rebuilds of an unchanged tree (a second run, another clone) come from the compiler cache.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# The optimised Linux builds keep line tables only (-g1): enough for a backtrace to name the file
# and line, at about a quarter less compile time than full debug information.
optimised=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
           -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")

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

# The Windows build and its run under Wine go on in the background beside the Linux builds and
# tests: they share nothing but the machine, and much of their time is spent waiting (fetching
# sources, one-process configure scripts, Wine starting programs), which the Linux side fills.
# Their output goes to a log printed when they end; their counts come back through a file.
windows_log=build-win/run.log
windows_counts=build-win/run.counts
windows_lane() {
  passed=0
  failed=0
  stage_times=()
  stage_name=
  stage "Windows: C libraries from Debian's sources (libjpeg-turbo, libexif)"
  scripts/windows-deps.sh build-win/deps
  stage "Windows: cross build (MinGW-w64)"
  # No debug information: MinGW's about doubles the compile time and makes every test program 10
  # to 35 MB, and nothing here reads it (the release packages are stripped anyway).
  cmake -S . -B build-win "${launcher[@]}" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DTAVELO_WINDOWS_DEPS="$PWD/build-win/deps/prefix" -DTAVELO_WERROR=ON -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DTAVELO_LINUX_PICTURE_LIBRARY="$PWD/build/bin/redo_dll.dll"
  cmake --build build-win -j "$jobs"

  stage "Windows: tests under Wine"
  # One virtual X server and one Wine server for the whole run: a Windows program then starts in
  # a fraction of a second instead of two.
  source tests/support/x11.sh
  local wine_prefix=$PWD/build-win/wine-prefix
  stop_windows_run() {
    WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
    stop_x_server
  }
  trap stop_windows_run EXIT
  start_x_server
  cmake/wine-run.sh --prefix "$wine_prefix" --prepare
  WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -p
  # Wine's own service processes start with the first program and live as long as the server;
  # started here, before any test, they do not count against the first test's time.
  cmake/wine-run.sh --prefix "$wine_prefix" cmd /c exit >/dev/null 2>&1 </dev/null || true
  # The comparison with the Linux build's picture library needs that file: wait for it.
  local waited=0
  until [[ -f build/bin/redo_dll.dll ]] || ((waited > 3600)); do sleep 5; waited=$((waited + 5)); done
  # Under load, Wine now and then fails to start a program at all (no output, about two starts
  # in a full run); such a test gets one more start. A test that fails twice fails the run.
  run_suite build-win --repeat until-pass:2
  stop_windows_run
  trap - EXIT
  end_stage
  { echo "$passed $failed"; printf '%s\n' "${stage_times[@]}"; } >"$windows_counts"
}

rm -f "$windows_log" "$windows_counts"
mkdir -p build-win
# A process group of its own (set -m), so that everything it started can be ended together; stdin
# from /dev/null, so that it never reads the terminal.
set -m
(set -euo pipefail; windows_lane) >"$windows_log" 2>&1 </dev/null &
windows_pid=$!
set +m
# If this script ends early (a Linux build fails), the lane ends with it.
trap 'kill -- -$windows_pid 2>/dev/null || true' EXIT

stage "Linux: plain build"
cmake -S . -B build "${launcher[@]}" "${optimised[@]}" -DTAVELO_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build -j "$jobs"

stage "Linux: sanitizer build (ASan + UBSan)"
cmake -S . -B build-asan "${launcher[@]}" -DTAVELO_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DTAVELO_SANITIZE=ON -DTAVELO_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"

stage "Linux: build without Qt"
# Tests only, no benchmarks; the plain build's objects come back from the compiler cache.
cmake -S . -B build-noqt "${launcher[@]}" "${optimised[@]}" -DTAVELO_WERROR=ON \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE -DTAVELO_BENCHMARKS=OFF
cmake --build build-noqt -j "$jobs"

if [[ -f fuzz/CMakeLists.txt && -x fuzz/run.sh ]]; then
  stage "Linux: fuzzing the picture library reader, ${fuzz_seconds} s for each target"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz "${launcher[@]}" -DTAVELO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE -DTAVELO_FUZZ=ON -DBUILD_TESTING=OFF -DTAVELO_BENCHMARKS=OFF
  cmake --build build-fuzz -j "$jobs"
  if fuzz/run.sh build-fuzz "$fuzz_seconds" build/bin/redo_dll.dll; then
    passed=$((passed + 1))
  else
    echo "test: the fuzzer found a failing input" >&2
    failed=$((failed + 1))
  fi
  stage "Linux: coverage of the picture library reader by the fuzz corpus"
  if fuzz/coverage.sh build-fuzz-coverage fuzz/seeds fuzz/corpus fuzz/regressions build-fuzz/fuzz-corpus; then
    passed=$((passed + 1))
  else
    echo "test: the fuzz corpus reaches too little of the reader" >&2
    failed=$((failed + 1))
  fi
fi

stage "Linux: tests, plain build"
run_suite build
stage "Linux: tests, sanitizer build"
run_suite build-asan
stage "Linux: tests, build without Qt"
run_suite build-noqt

stage "waiting for the Windows build and its tests"
lane_status=0
wait "$windows_pid" || lane_status=$?
trap - EXIT
end_stage
echo "== the Windows build and its tests under Wine (run beside the Linux side; its output follows)"
cat "$windows_log"
if ((lane_status == 0)) && [[ -f $windows_counts ]]; then
  read -r lane_passed lane_failed <"$windows_counts"
  passed=$((passed + lane_passed))
  failed=$((failed + lane_failed))
  mapfile -t -s 1 lane_times <"$windows_counts"
  stage_times+=("${lane_times[@]}")
else
  echo "test: the Windows build or its run under Wine failed (status $lane_status; log above)" >&2
  failed=$((failed + 1))
fi

echo
echo "== wall time of each stage (the Windows stages ran beside the Linux ones)"
printf '%s\n' "${stage_times[@]}"
echo "   total $((SECONDS / 60)):$(printf '%02d' $((SECONDS % 60)))"
echo
echo "tests: ${passed} passed, ${failed} failed"
((failed == 0))
