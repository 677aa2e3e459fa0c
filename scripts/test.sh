#!/usr/bin/env bash
# Installs what is missing, then configures, builds and tests every preset of CMakePresets.json:
# plain, asan (AddressSanitizer + UndefinedBehaviorSanitizer), noqt (without Qt), fuzz (both
# fuzz targets for a fixed time each), fuzz-coverage (what the corpus reaches of the reader) and
# windows (the MinGW-w64 cross build, its tests under Wine on a virtual X server) and web (the
# browser build with Emscripten, its neutral suites under node, the page in headless Chromium).
# The Windows and browser lanes run beside the Linux one: much of its time is waiting (source packages, one-process
# configure scripts, Wine starting programs), which the Linux builds fill. It ends with each
# stage's wall time, each suite's ten slowest tests, and the counts, all read from CTest's JUnit
# files.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)

# Each stage's wall time and the processor time its programs took, printed in a table at the end.
stage_times=()
stage_name=
stage_started=0
stage_cpu=0
ticks_per_second=$(getconf CLK_TCK)
stage() {
  end_stage
  stage_name=$1
  stage_started=$SECONDS
  stage_cpu=0
  echo "== $1"
}
# Runs a command of the stage (a program or a function) in a subshell of its own, which then
# reads the processor time, user and system, that everything it ran took (/proc's stat fields
# 16 and 17, in clock ticks), and adds it to the stage's. The lanes beside are not counted in.
measured() {
  local file=$results/.cpu.$BASHPID status=0
  (
    status=0
    "$@" || status=$?
    read -r -a fields </proc/$BASHPID/stat
    echo $((fields[15] + fields[16])) >"$file"
    exit "$status"
  ) || status=$?
  stage_cpu=$((stage_cpu + $(cat "$file")))
  rm -f "$file"
  return "$status"
}
end_stage() {
  if [[ -n $stage_name ]]; then
    local wall=$((SECONDS - stage_started))
    local cpu=$((stage_cpu / ticks_per_second))
    stage_times+=("$(printf '%4d:%02d  %4d:%02d  %s' $((wall / 60)) $((wall % 60)) $((cpu / 60)) $((cpu % 60)) "$stage_name")")
  fi
  stage_name=
}

# How busy the machine's processors were over the run, every process counted (the Wine and X
# servers, the browsers' processes, apt), from /proc/stat's ticks: user, nice, system, irq, softirq, steal.
busy_ticks() { awk '/^cpu /{print $2 + $3 + $4 + $7 + $8 + $9}' /proc/stat; }
run_busy_at_start=$(busy_ticks)

# A failing test does not stop the run: every suite reports, and the counts decide at the end,
# read from each suite's JUnit file in one folder of this run's own.
results=$PWD/build-results
rm -rf "$results"
mkdir -p "$results"

stage "set-up: Debian packages of the Linux builds and their tests"
measured scripts/setup.sh test-linux
# The rest (the fuzz builds' clang, MinGW-w64, Wine, Emscripten, Chromium: most of the download
# and of the unpacking) installs in the background while the plain build compiles. It holds a
# lock while it runs, taken here before it starts; whatever needs it waits for that lock
# (wait_for_set_up) and reads how it ended from a file. The lock is not handed on to apt's own
# processes: a service a package starts must not keep it.
# A user who is not root gives sudo its password here, at the terminal, and not in the
# background job, which has none.
if [[ $(id -u) -ne 0 ]] && ! scripts/setup.sh test --check >/dev/null && command -v sudo >/dev/null 2>&1; then
  sudo -v
fi
set_up_lock=$results/set-up.lock
set_up_log=$results/set-up.log
set_up_status=$results/set-up.status
set_up_times=$results/set-up.times
exec 9>"$set_up_lock"
flock 9
(
  started=$SECONDS
  status=0
  scripts/setup.sh test 9>&- || status=$?
  read -r -a fields </proc/$BASHPID/stat
  cpu=$(((fields[15] + fields[16]) / ticks_per_second))
  printf '%4d:%02d  %4d:%02d  %s\n' $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60)) \
    $((cpu / 60)) $((cpu % 60)) "set-up: the other Debian packages (beside the plain build)" >"$set_up_times"
  echo "$status" >"$set_up_status"
) >"$set_up_log" 2>&1 </dev/null &
set_up_pid=$!
exec 9>&-
wait_for_set_up() {
  flock "$set_up_lock" true
  if [[ $(cat "$set_up_status" 2>/dev/null) != 0 ]]; then
    cat "$set_up_log" >&2
    echo "test: installing the packages failed (log above)" >&2
    exit 1
  fi
}

# Rebuilds of an unchanged tree (a second run, another clone) come from the compiler cache.
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

configure_and_build() {
  cmake --preset "$1" "${@:2}" && cmake --build --preset "$1" -j "$jobs"
}
# A failing suite does not stop the run; CTest's verdict is kept beside its JUnit file and
# weighed by the report at the end.
run_tests() {
  local status=0
  ctest --preset "$1" -j "$jobs" --output-junit "$results/$1.xml" || status=$?
  echo "$status" >"$results/$1.status"
}

# The Windows lane: its output goes to a log printed when it ends, its stage times to a file.
# Its tests compare the Windows build's picture library with the plain build's, so they start
# only when this script hands over that library, through a named pipe, after the plain build.
mkdir -p build-win
windows_log=build-win/run.log
windows_times=build-win/run.times
linux_library_ready=build-win/linux-library.ready
rm -f "$windows_log" "$windows_times" "$linux_library_ready"
mkfifo "$linux_library_ready"
windows_lane() {
  stage_times=()
  stage_name=
  stage "Windows: waiting for the set-up (MinGW-w64, Wine)"
  wait_for_set_up
  stage "Windows: C libraries from Debian's sources (libjpeg-turbo, libexif)"
  measured scripts/windows-deps.sh build-win/deps
  stage "Windows: cross build (MinGW-w64)"
  measured configure_and_build windows
  stage "Windows: waiting for the plain build's picture library"
  read -r _ <"$linux_library_ready"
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
  measured cmake/wine-run.sh --prefix "$wine_prefix" --prepare
  # The build painted the picture library with the Windows tool under Wine, and that server stays
  # a few seconds after its last program: `-p` refuses (status 2) while another server runs.
  WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -w
  WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -p || {
    echo "test: Wine's server for the tests did not start (status $?)" >&2
    exit 1
  }
  # Wine's own service processes start with the first program and live as long as the server;
  # started here, before any test, they do not count against the first test's time.
  cmake/wine-run.sh --prefix "$wine_prefix" cmd /c exit >/dev/null 2>&1 </dev/null || true
  measured run_tests windows
  stop_windows_run
  trap - EXIT
  end_stage
  printf '%s\n' "${stage_times[@]}" >"$windows_times"
}

# A process group of its own (set -m), so that everything it started can be ended together; stdin
# from /dev/null, so that it never reads the terminal.
set -m
(set -euo pipefail; windows_lane) >"$windows_log" 2>&1 </dev/null &
windows_pid=$!
set +m
handover_pid=
# The browser lane needs nothing of the others: its own C libraries, its build, its tests.
web_log=build-web/run.log
web_times=build-web/run.times
mkdir -p build-web
rm -f "$web_log" "$web_times"
web_lane() {
  stage_times=()
  stage_name=
  # Emscripten's compilers are not ccache's to wrap. They are Python programs, each run once per
  # file: Debian's own interpreter starts them in half the time of a version manager's shim
  # earlier on PATH.
  unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
  [[ ! -x /usr/bin/python3 ]] || export EMSDK_PYTHON=/usr/bin/python3
  stage "Browser: waiting for the set-up (Emscripten, Chromium)"
  wait_for_set_up
  stage "Browser: C libraries from Debian's sources (libjpeg-turbo, libexif)"
  measured scripts/web-deps.sh build-web/deps
  stage "Browser: build (Emscripten)"
  measured configure_and_build web
  stage "Browser: tests (node, headless Chromium)"
  measured run_tests web
  end_stage
  printf '%s\n' "${stage_times[@]}" >"$web_times"
}
set -m
(set -euo pipefail; web_lane) >"$web_log" 2>&1 </dev/null &
web_pid=$!
set +m

# If this script ends early (a Linux build fails), the lanes end with it.
# The package set-up is left to finish: dpkg stopped half-way would leave the machine's packages
# half-installed.
trap 'kill -- -$windows_pid 2>/dev/null || true; kill -- -$web_pid 2>/dev/null || true; [[ -z $handover_pid ]] || kill "$handover_pid" 2>/dev/null || true; wait "$set_up_pid" 2>/dev/null || true' EXIT

stage "Linux: plain build"
measured configure_and_build plain
# The writer waits in the background until the lane reads.
echo ready >"$linux_library_ready" &
handover_pid=$!

stage "Linux: build without Qt"
measured configure_and_build noqt
stage "Linux: waiting for the set-up (clang)"
wait_for_set_up
stage "Linux: sanitizer build (clang)"
measured configure_and_build asan
stage "Linux: fuzz builds"
measured configure_and_build fuzz ${TAVELO_FUZZ_SECONDS:+-DTAVELO_FUZZ_SECONDS=$TAVELO_FUZZ_SECONDS}
measured configure_and_build fuzz-coverage

stage "Linux: tests, plain build"
measured run_tests plain
stage "Linux: tests, sanitizer build"
measured run_tests asan
stage "Linux: tests, build without Qt"
measured run_tests noqt
stage "Linux: fuzzing the picture-library reader, both targets side by side"
measured run_tests fuzz
stage "Linux: what the fuzz corpus reaches of the reader"
measured run_tests fuzz-coverage

stage "waiting for the Windows build and its tests"
lane_status=0
wait "$windows_pid" || lane_status=$?
stage "waiting for the browser build and its tests"
web_status=0
wait "$web_pid" || web_status=$?
wait "$set_up_pid" || true
trap - EXIT
# A lane that ended before the hand-over leaves its writer waiting.
kill "$handover_pid" 2>/dev/null || true
end_stage
[[ ! -f $set_up_times ]] || stage_times+=("$(cat "$set_up_times")")
echo "== the Windows build and its tests under Wine (run beside the Linux side; its output follows)"
cat "$windows_log"
if [[ -f $windows_times ]]; then
  mapfile -t lane_times <"$windows_times"
  stage_times+=("${lane_times[@]}")
fi
if ((lane_status != 0)); then
  echo "test: the Windows build or its run under Wine failed (status $lane_status; log above)" >&2
fi
echo "== the browser build and its tests (run beside the Linux side; its output follows)"
cat "$web_log"
if [[ -f $web_times ]]; then
  mapfile -t lane_times <"$web_times"
  stage_times+=("${lane_times[@]}")
fi
if ((web_status != 0)); then
  echo "test: the browser build or its tests failed (status $web_status; log above)" >&2
fi

echo
echo "== each stage's wall time and processor time (the Windows and browser stages ran beside the Linux ones)"
echo "   wall    CPU    stage"
printf '%s\n' "${stage_times[@]}"
echo "   total $((SECONDS / 60)):$(printf '%02d' $((SECONDS % 60)))"
busy=$((($(busy_ticks) - run_busy_at_start) / ticks_per_second))
echo "   the machine's $jobs processors were busy $((busy / 60)):$(printf '%02d' $((busy % 60))) in all," \
     "$((100 * busy / (jobs * (SECONDS > 0 ? SECONDS : 1))))% of the run (every process, also those no stage counts)"
echo
suites=()
for preset in plain asan noqt fuzz fuzz-coverage windows web; do
  suites+=("$preset=$results/$preset.xml$([[ ! -f $results/$preset.status ]] || echo ":$(cat "$results/$preset.status")")")
done
status=0
scripts/test_report.py "${suites[@]}" || status=$?
((status == 0 && lane_status == 0 && web_status == 0))
