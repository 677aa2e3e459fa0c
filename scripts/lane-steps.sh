# The steps a lane is written in (vcl/<backend>/lane.sh); sourced by scripts/test.sh, which sets
# $results (the run's folder) and $jobs before it runs a lane.

# Each stage's wall time and the processor time its programs took, for the table at the end.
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
# 16 and 17, in clock ticks), and adds it to the stage's. Other lanes are not counted in.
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
    local wall=$((SECONDS - stage_started)) cpu=$((stage_cpu / ticks_per_second))
    stage_times+=("$(printf '%4d:%02d  %4d:%02d  %s' $((wall / 60)) $((wall % 60)) $((cpu / 60)) $((cpu % 60)) "$stage_name")")
  fi
  stage_name=
}

configure_and_build() {
  cmake --preset "$1" "${@:2}" && cmake --build --preset "$1" -j "$jobs"
}
# A failing suite does not stop its lane; CTest's verdict is kept beside its JUnit file and
# weighed by the report at the end.
run_tests() {
  local status=0
  ctest --preset "$1" -j "$jobs" --output-junit "$results/$1.xml" || status=$?
  echo "$status" >"$results/$1.status"
}

# The packages the set-up installs beside the first builds (test.sh starts it); a lane that needs
# them waits here.
wait_for_set_up() {
  flock "$results/set-up.lock" true
  if [[ $(cat "$results/set-up.status" 2>/dev/null) != 0 ]]; then
    cat "$results/set-up.log" >&2
    echo "test: installing the packages failed (log above)" >&2
    exit 1
  fi
}

# Hand-overs between lanes: a lane announces what it has made (announce THING); another waits for
# it by the lane's folder name (await LANE THING) and fails if that lane ended without it.
announce() { touch "$results/ready/$lane_name.$1"; }
await() {
  until [[ -e $results/ready/$1.$2 ]]; do
    if [[ -e $results/ready/$1.ended ]]; then
      echo "test: the $1 lane ended without making its $2" >&2
      return 1
    fi
    sleep 1
  done
}

# Runs one lane file's `lane` in this (sub)shell; its stage times go to the run's folder. However
# it ends, the lane's own `lane_cleanup` (if it has one) runs, and lanes waiting on it stop waiting.
run_lane() {
  lane_name=$(basename "$(dirname "$1")")
  trap '! declare -F lane_cleanup >/dev/null || lane_cleanup; touch "$results/ready/$lane_name.ended"' EXIT
  stage_times=()
  source "$1"
  lane
  end_stage
  printf '%s\n' "${stage_times[@]}" >"$results/$lane_name.times"
}
