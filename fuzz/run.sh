#!/bin/sh
# Fuzzes the picture-library reader for a while: run.sh BUILD_DIR SECONDS [SEED_FILES...]
# Runs each target for SECONDS, one after the other: winapi_fuzz (the library's bytes in memory)
# and winapi_file_fuzz (the library as a file found by LoadLibraryA); TAVELO_FUZZ_TARGETS names
# fewer or other targets. Both share one corpus in BUILD_DIR/fuzz-corpus (TAVELO_FUZZ_CORPUS names
# another folder inside BUILD_DIR, so that two runs side by side keep apart), which starts from the
# given seeds, the seeds kept in fuzz/seeds/, the minimised corpus in fuzz/corpus/ and every
# input in fuzz/regressions/. Exits non-zero when a fuzzer finds a crash, a hang or a leak;
# an input taking more than TAVELO_FUZZ_TIMEOUT seconds (default 30) counts as a hang.
set -eu

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS [SEED_FILES...]" >&2
  exit 2
fi
build=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=${TAVELO_FUZZ_TARGETS:-winapi_fuzz winapi_file_fuzz}
timeout=${TAVELO_FUZZ_TIMEOUT:-30}
# Room for the real library (about 2 MB) and for inputs grown past it; 1 MiB, libFuzzer's own
# ceiling, cut the library short so it never got past the header checks.
max_len=4194304

for target in $targets; do
  if [ ! -x "$build/bin/$target" ]; then
    echo "run.sh: no fuzzer at $build/bin/$target; configure with CXX=clang++ -DTAVELO_FUZZ=ON and build first" >&2
    exit 2
  fi
done

corpus=$build/${TAVELO_FUZZ_CORPUS:-fuzz-corpus}
artifacts=$build/fuzz-artifacts
mkdir -p "$corpus" "$artifacts"

# Files are named by content, so seeds from several build folders never overwrite each other.
add_seed() {
  if [ "$(wc -c < "$1")" -gt "$max_len" ]; then
    echo "run.sh: seed $1 is larger than $max_len bytes and would be cut short" >&2
  fi
  name=$(sha1sum < "$1" | cut -c1-40)
  cp "$1" "$corpus/$name"
}

for seed in "$@"; do
  if [ -f "$seed" ]; then
    add_seed "$seed"
  else
    echo "run.sh: seed $seed is missing; going on without it" >&2
  fi
done
for seed in "$here"/seeds/* "$here"/corpus/* "$here"/regressions/*; do
  case $seed in */README) continue ;; esac
  if [ -f "$seed" ]; then add_seed "$seed"; fi
done

# -timeout turns an input that takes longer into a finding instead of a stall; it counts wall
# time, so a run at low priority on a busy machine needs more (TAVELO_FUZZ_TIMEOUT).
# -entropic_scale_per_exec_time gives the small, fast inputs more turns than the 2 MB library,
# whose every run decodes eight large pictures.
status=0
for target in $targets; do
  echo "run.sh: $target for $seconds s"
  "$build/bin/$target" -max_total_time="$seconds" -max_len="$max_len" -dict="$here/pe-dib.dict" \
    -entropic_scale_per_exec_time=1 -timeout="$timeout" -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$corpus" || status=1
done
exit $status
