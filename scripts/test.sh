#!/usr/bin/env bash
# Installs what is missing, then runs every backend's lane (vcl/<backend>/lane.sh): each
# configures, builds and tests its presets of CMakePresets.json in its own order. The lane that
# says it runs in front does so, its output as it comes; the others run beside it (much of their
# time is waiting on source packages, Wine and the browser, which its builds fill), their output
# printed when they end. It ends with each stage's wall and processor time, each suite's ten
# slowest tests and the counts, read from the JUnit file of every test preset.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
results=$PWD/build-results
rm -rf "$results"
mkdir -p "$results/ready"
source scripts/lane-steps.sh

# How busy the machine's processors were over the run, every process counted (the Wine and X
# servers, the browsers' processes, apt), from /proc/stat's ticks: user, nice, system, irq, softirq, steal.
busy_ticks() { awk '/^cpu /{print $2 + $3 + $4 + $7 + $8 + $9}' /proc/stat; }
run_busy_at_start=$(busy_ticks)

stage "set-up: Debian packages of the first builds and their tests"
measured scripts/setup.sh test-first
end_stage
first_stages=("${stage_times[@]}")
# The rest (clang, the cross toolchains, their runners: most of the download and the unpacking)
# installs in the background while the first builds compile, holding a lock that whatever needs
# it waits for (wait_for_set_up). The lock is not handed on to apt's own processes: a service a
# package starts must not keep it. A user who is not root gives sudo its password here, at the
# terminal, and not in the background job, which has none.
if [[ $(id -u) -ne 0 ]] && ! scripts/setup.sh test --check >/dev/null && command -v sudo >/dev/null 2>&1; then
  sudo -v
fi
exec 9>"$results/set-up.lock"
flock 9
(
  started=$SECONDS status=0
  scripts/setup.sh test 9>&- || status=$?
  read -r -a fields </proc/$BASHPID/stat
  cpu=$(((fields[15] + fields[16]) / ticks_per_second)) wall=$((SECONDS - started))
  printf '%4d:%02d  %4d:%02d  %s\n' $((wall / 60)) $((wall % 60)) $((cpu / 60)) $((cpu % 60)) \
    "set-up: the other Debian packages (beside the first builds)" >"$results/set-up.times"
  echo "$status" >"$results/set-up.status"
) >"$results/set-up.log" 2>&1 </dev/null &
set_up_pid=$!
exec 9>&-

# Rebuilds of an unchanged tree (a second run, another clone) come from the compiler cache.
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

# The lanes beside: each in a process group of its own (set -m), so that everything it started
# can be ended together, and with stdin from /dev/null, so that it never reads the terminal.
front=
beside=()
pids=()
for lane in vcl/*/lane.sh; do
  if grep -q '^lane_in_front=yes' "$lane"; then front=$lane; continue; fi
  beside+=("$lane")
  set -m
  (set -euo pipefail; run_lane "$lane") >"$results/$(basename "$(dirname "$lane")").log" 2>&1 </dev/null &
  pids+=($!)
  set +m
done
# If the lane in front ends early (a build fails), the others end with it; the package set-up is
# left to finish: dpkg stopped half-way would leave the machine's packages half-installed.
trap 'for pid in "${pids[@]}"; do kill -- -$pid 2>/dev/null || true; done; wait "$set_up_pid" 2>/dev/null || true' EXIT
if [[ -n $front ]]; then
  (set -euo pipefail; run_lane "$front") </dev/null &
  wait $! || { status=$?; echo "test: the $(basename "$(dirname "$front")") lane failed (status $status)" >&2; exit "$status"; }
fi
stage_times=("${first_stages[@]}")
[[ -z $front ]] || mapfile -t -O "${#stage_times[@]}" stage_times <"$results/$(basename "$(dirname "$front")").times"

failed_lanes=0
for i in "${!beside[@]}"; do
  name=$(basename "$(dirname "${beside[$i]}")")
  stage "waiting for the $name lane"
  status=0
  wait "${pids[$i]}" || status=$?
  end_stage
  echo "== the $name lane (run beside; its output follows)"
  cat "$results/$name.log"
  if ((status != 0)); then
    echo "test: the $name lane failed (status $status; log above)" >&2
    failed_lanes=$((failed_lanes + 1))
  fi
done
wait "$set_up_pid" || true
trap - EXIT
lane_times=()
for lane in "${beside[@]}"; do
  times=$results/$(basename "$(dirname "$lane")").times
  [[ ! -f $times ]] || mapfile -t -O "${#lane_times[@]}" lane_times <"$times"
done
[[ ! -f $results/set-up.times ]] || stage_times+=("$(cat "$results/set-up.times")")
stage_times+=("${lane_times[@]}")

echo
echo "== each stage's wall time and processor time (the lanes beside ran at the same time as the one in front)"
echo "   wall    CPU    stage"
printf '%s\n' "${stage_times[@]}"
echo "   total $((SECONDS / 60)):$(printf '%02d' $((SECONDS % 60)))"
busy=$((($(busy_ticks) - run_busy_at_start) / ticks_per_second))
echo "   the machine's $jobs processors were busy $((busy / 60)):$(printf '%02d' $((busy % 60))) in all," \
     "$((100 * busy / (jobs * (SECONDS > 0 ? SECONDS : 1))))% of the run (every process, also those no stage counts)"
echo
# Every test preset is a suite the report must find results of, with CTest's verdict beside them.
suites=()
for preset in $(cmake --list-presets=test | sed -n 's/^ *"\([^"]*\)".*/\1/p'); do
  suites+=("$preset=$results/$preset.xml$([[ ! -f $results/$preset.status ]] || echo ":$(cat "$results/$preset.status")")")
done
status=0
scripts/test_report.py "${suites[@]}" || status=$?
((status == 0 && failed_lanes == 0))
