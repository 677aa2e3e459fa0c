#!/bin/sh
# Which lines of the picture-library reader and decoder (winapi/*.cpp) a corpus reaches:
# coverage.sh COVERAGE_BUILD_DIR [CORPUS_DIRS_OR_FILES...]
# Builds both fuzz targets with source-based coverage in COVERAGE_BUILD_DIR, replays every input
# once through each (default: fuzz/seeds, fuzz/corpus and fuzz/regressions), and prints
# llvm-cov's report for winapi/*.cpp. Exits 1 when fewer than TAVELO_FUZZ_MIN_LINES percent
# (default 90) of those lines were reached.
set -eu

if [ $# -lt 1 ]; then
  echo "usage: $0 COVERAGE_BUILD_DIR [CORPUS_DIRS_OR_FILES...]" >&2
  exit 2
fi
build=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
minimum=${TAVELO_FUZZ_MIN_LINES:-90}
if [ $# -eq 0 ]; then set -- "$here/seeds" "$here/corpus" "$here/regressions"; fi

launcher=
if command -v ccache >/dev/null 2>&1; then
  launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
fi
# shellcheck disable=SC2086  # the launcher is two words or none
CC=clang CXX=clang++ cmake -S "$root" -B "$build" $launcher -DCMAKE_BUILD_TYPE=Debug -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE \
  -DTAVELO_FUZZ=ON -DTAVELO_FUZZ_COVERAGE=ON -DBUILD_TESTING=OFF -DTAVELO_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target winapi_fuzz winapi_file_fuzz >/dev/null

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
