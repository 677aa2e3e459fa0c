#!/bin/sh
# Which lines of the picture-library reader and decoder (winapi/*.cpp) a corpus reaches:
# coverage.sh [--built] COVERAGE_BUILD_DIR [CORPUS_DIRS_OR_FILES...]
# Builds both fuzz targets with source-based coverage in COVERAGE_BUILD_DIR (--built: the
# fuzz-coverage preset has built them there already), replays every input
# once through each (default: fuzz/seeds, fuzz/corpus and fuzz/regressions), and prints
# llvm-cov's report for winapi/*.cpp. Exits 1 when fewer than TAVELO_FUZZ_MIN_LINES percent
# (default 90) of those lines were reached.
set -eu

built=no
if [ "${1:-}" = --built ]; then
  built=yes
  shift
fi
if [ $# -lt 1 ]; then
  echo "usage: $0 [--built] COVERAGE_BUILD_DIR [CORPUS_DIRS_OR_FILES...]" >&2
  exit 2
fi
build=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
minimum=${TAVELO_FUZZ_MIN_LINES:-90}
if [ $# -eq 0 ]; then set -- "$here/seeds" "$here/corpus" "$here/regressions"; fi

if [ $built = no ]; then
  (cd "$root" && cmake --preset fuzz-coverage -B "$build" >/dev/null)
  cmake --build "$build" -j "$(nproc)" --target winapi_fuzz winapi_file_fuzz >/dev/null
fi

profiles=$build/coverage
rm -rf "$profiles"
mkdir -p "$profiles"
for target in winapi_fuzz winapi_file_fuzz; do
  # -runs=0 runs every input of the corpus once and stops; -max_len keeps large inputs whole.
  LLVM_PROFILE_FILE="$profiles/$target-%p.profraw" "$build/bin/$target" -runs=0 -max_len=4194304 "$@" \
    >"$profiles/$target.log" 2>&1 || { tail -n 20 "$profiles/$target.log" >&2; exit 1; }
done
llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/merged.profdata"
# Where the program's own folder is, and the Windows folder order, are no part of reading a file:
# the harness names its folders itself, so those files are left out of the measure.
llvm-cov report "$build/bin/winapi_fuzz" -object "$build/bin/winapi_file_fuzz" \
  -instr-profile="$profiles/merged.profdata" \
  -ignore-filename-regex='winapi/(ProgramFile|DefaultSearchFolders|WindowsSearchOrder|WindowsFolders)[A-Za-z]*\.cpp$' \
  "$root"/winapi/*.cpp | tee "$profiles/report.txt"

# The TOTAL row's line percentage is its tenth column.
lines=$(awk '$1 == "TOTAL" { sub(/%/, "", $10); print $10 }' "$profiles/report.txt")
if awk -v got="$lines" -v want="$minimum" 'BEGIN { exit !(got + 0 < want + 0) }'; then
  echo "coverage.sh: $lines% of the reader's and decoder's lines reached; $minimum% wanted" >&2
  exit 1
fi
echo "coverage.sh: $lines% of the reader's and decoder's lines reached"
