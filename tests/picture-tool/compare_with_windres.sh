#!/bin/sh
# Builds a second picture library from the tool's exported .bmp files with the standard Windows
# resource tools (binutils' windres and ld), then checks that wrestool finds the same eight
# bitmaps, byte for byte, in it and in the library our own writer made.
# Usage: compare_with_windres.sh TOOL LIBRARY WRESTOOL WINDRES LD
set -eu
tool=$1 library=$2 wrestool=$3 windres=$4 ld=$5
for program in "$wrestool" "$windres" "$ld"; do
    if ! command -v "$program" >/dev/null 2>&1; then
        echo "skipped: $program is not installed (Debian's icoutils and binutils-mingw-w64-x86-64)"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" --export-bmp "$work"
: > "$work/pictures.rc"
for i in 0 1 2 3 4 5 6 7; do
    printf 'REDO0%s BITMAP "redo0%s.bmp"\n' "$i" "$i" >> "$work/pictures.rc"
done
# The script has no directives, so it needs no C preprocessor: cat stands in for one.
(cd "$work" && "$windres" --preprocessor=cat -i pictures.rc -O coff -o pictures.o)
"$ld" -shared --entry=0 -o "$work/reference.dll" "$work/pictures.o"

listing() {  # names, types and languages, without the offsets that differ between writers
    "$wrestool" -l "$1" 2>&1 | sed 's/ offset=0x[0-9a-f]*//'
}
listing "$library" > "$work/ours.txt"
listing "$work/reference.dll" > "$work/theirs.txt"
if ! cmp -s "$work/ours.txt" "$work/theirs.txt"; then
    echo "resource listings differ:"; diff "$work/ours.txt" "$work/theirs.txt" || true
    exit 1
fi
[ "$(grep -c "type=bitmap" "$work/ours.txt")" -eq 8 ] || { echo "expected eight bitmaps:"; cat "$work/ours.txt"; exit 1; }

for i in 0 1 2 3 4 5 6 7; do
    "$wrestool" -x --raw --type=2 --name="REDO0$i" "$library" > "$work/ours.bin" 2> "$work/errors.txt"
    "$wrestool" -x --raw --type=2 --name="REDO0$i" "$work/reference.dll" > "$work/theirs.bin" 2>> "$work/errors.txt"
    if [ -s "$work/errors.txt" ]; then echo "wrestool complained:"; cat "$work/errors.txt"; exit 1; fi
    if [ ! -s "$work/ours.bin" ] || ! cmp "$work/ours.bin" "$work/theirs.bin"; then
        echo "REDO0$i differs from the resource compiler's"; exit 1
    fi
done
echo "all eight bitmaps match the resource compiler's"
