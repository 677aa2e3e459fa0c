#!/bin/sh
# Makes fuzz/seeds/small-library.dll: eight small bitmaps of several depths and header kinds,
# written by ImageMagick and packed by binutils' windres and ld, the way a real library is built.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

convert -size 16x12 gradient:white-black -type Palette -colors 2 -compress None BMP3:redo00.bmp
convert -size 15x9 gradient:red-blue -type Palette -colors 12 -compress None BMP3:redo01.bmp
convert -seed 7 -size 17x8 plasma:yellow-navy -type Palette -colors 100 -compress None BMP3:redo02.bmp
convert -seed 3 -size 9x9 plasma:green-white -type Palette -colors 60 -compress None BMP2:redo03.bmp
convert -size 11x6 pattern:checkerboard -define bmp:subtype=RGB565 -compress None BMP:redo04.bmp
convert -size 13x7 gradient:orange-purple -type TrueColor -compress None BMP3:redo05.bmp
convert -size 10x10 gradient:cyan-maroon -type TrueColorAlpha -compress None BMP:redo06.bmp
convert -size 7x5 gradient:pink-teal -type TrueColor -compress None BMP2:redo07.bmp

for k in 0 1 2 3 4 5 6 7; do echo "REDO0$k BITMAP \"redo0$k.bmp\""; done > library.rc
x86_64-w64-mingw32-windres --preprocessor=cpp -i library.rc -o library.o
x86_64-w64-mingw32-ld --dll -e 0 -o library.dll library.o
mkdir -p "$here/seeds"
cp library.dll "$here/seeds/small-library.dll"
