#!/bin/sh
# Folds a run's corpus into fuzz/corpus/, minimised: minimise.sh BUILD_DIR
# Takes BUILD_DIR/fuzz-corpus and fuzz/corpus/, leaves out inputs over 64 KiB (the real library
# and its mutants: run.sh adds the library itself), and keeps the fewest inputs that reach every
# feature either target sees (libFuzzer's -merge=1, first with one target, then the other).
set -eu

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/all" "$work/kept"

for input in "$build"/fuzz-corpus/* "$here"/corpus/*; do
  if [ -f "$input" ] && [ "$(wc -c < "$input")" -le 65536 ]; then
    cp "$input" "$work/all/$(sha1sum < "$input" | cut -c1-40)"
  fi
done
echo "minimise.sh: before: $(find "$work/all" -type f | wc -l) inputs, $(cat "$work"/all/* | wc -c) bytes"
for target in winapi_fuzz winapi_file_fuzz; do
  "$build/bin/$target" -merge=1 -max_len=4194304 "$work/kept" "$work/all" >"$work/$target.log" 2>&1 ||
    { tail -n 20 "$work/$target.log" >&2; exit 1; }
done
rm -rf "$here/corpus"
mkdir "$here/corpus"
cp "$work"/kept/* "$here/corpus/"
echo "minimise.sh: after: $(find "$here/corpus" -type f | wc -l) inputs, $(cat "$here"/corpus/* | wc -c) bytes"
