#!/bin/sh
# Fuzzes the picture-library reader for a while: run.sh BUILD_DIR SECONDS [SEED_FILES...]
# The corpus starts from the given seeds, the seeds kept in fuzz/seeds/ and every input in
# fuzz/regressions/. Exits non-zero when the fuzzer finds a crash, a hang or a leak.
set -eu

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS [SEED_FILES...]" >&2
  exit 2
fi
build=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$build/bin/winapi_fuzz
if [ ! -x "$fuzzer" ]; then
  echo "run.sh: no fuzzer at $fuzzer; configure with CXX=clang++ -DTAVELO_FUZZ=ON and build first" >&2
  exit 2
fi

corpus=$build/fuzz-corpus
artifacts=$build/fuzz-artifacts
mkdir -p "$corpus" "$artifacts"

# Files are named by content, so seeds from several build folders never overwrite each other.
add_seed() {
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
for seed in "$here"/seeds/* "$here"/regressions/*; do
  case $seed in */README) continue ;; esac
  if [ -f "$seed" ]; then add_seed "$seed"; fi
done

# -timeout turns an input that takes more than 10 s into a finding instead of a stall.
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus"
