#!/bin/sh
# Paints the large program icon (256 x 256) with ImageMagick, in the design of the 32 x 32 one in
# resources/: a 3 x 3 board of coloured tiles with the bottom-right cell empty. The result is
# committed, so a build never needs ImageMagick.
set -eu
cd "$(dirname "$0")"

draw=""
i=0
for c in '#e4572e' '#f3a712' '#a8c686' '#669bbc' '#7b2cbf' '#db2763' '#17bebb' '#ffc914'; do
    col=$((i / 3)) row=$((i % 3))
    x=$((28 + col * 70)) y=$((28 + row * 70))
    draw="$draw fill '$c' roundrectangle $x,$y $((x + 63)),$((y + 63)) 10,10"
    i=$((i + 1))
done

convert -size 256x256 xc:none \
    -fill '#1d3557' -draw 'roundrectangle 4,4 251,251 36,36' \
    -fill '#f1faee' -draw 'roundrectangle 16,16 239,239 26,26' \
    -draw "$draw" \
    -fill none -stroke '#457b9d' -strokewidth 4 -draw 'roundrectangle 170,170 231,231 10,10' \
    -strip PNG32:org.tavelo.Tavelo-256.png
