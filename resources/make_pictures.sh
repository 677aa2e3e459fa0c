#!/bin/sh
# Paints the title picture (title.jpg, a baseline JPEG of 268 x 148) and the program icon
# (tavelo.png, 32 x 32, 256 colours) with ImageMagick. Run it in this folder; the results are
# committed, so a build never needs ImageMagick.
set -eu
cd "$(dirname "$0")"

# A 3 x 3 board of coloured tiles with the bottom-right cell empty: the game in one glance.
# Prints drawing commands for one -draw.
tiles() {  # tile-size gap left top corner-radius
    s=$1 g=$2 x0=$3 y0=$4 r=$5
    i=0
    for c in '#e4572e' '#f3a712' '#a8c686' '#669bbc' '#7b2cbf' '#db2763' '#17bebb' '#ffc914'; do
        col=$((i / 3)) row=$((i % 3))
        x=$((x0 + col * (s + g))) y=$((y0 + row * (s + g)))
        # A rounded rectangle of radius 0 draws nothing: square tiles are plain rectangles.
        if [ "$r" -eq 0 ]; then
            printf "fill '%s' rectangle %d,%d %d,%d " "$c" "$x" "$y" $((x + s - 1)) $((y + s - 1))
        else
            printf "fill '%s' roundrectangle %d,%d %d,%d %d,%d " "$c" "$x" "$y" $((x + s - 1)) $((y + s - 1)) "$r" "$r"
        fi
        i=$((i + 1))
    done
}

convert -size 268x148 'gradient:#1d3557-#457b9d' \
    -fill '#f1faee' -draw 'roundrectangle 14,24 116,126 8,8' \
    -draw "$(tiles 28 4 22 32 3)" \
    -fill none -stroke '#457b9d' -strokewidth 2 -draw 'rectangle 87,97 111,121' -stroke none \
    -font DejaVu-Sans-Bold -pointsize 34 \
    -fill '#0b1b2b' -annotate +130+84 'Tavelo' \
    -fill '#f1faee' -annotate +128+82 'Tavelo' \
    -font DejaVu-Sans -pointsize 12 -fill '#a8dadc' \
    -annotate +132+104 'sliding picture' -annotate +132+119 'puzzle' \
    -strip -interlace none -sampling-factor 2x2 -quality 92 title.jpg

convert -size 32x32 'xc:#1d3557' \
    -fill '#f1faee' -draw 'roundrectangle 1,1 30,30 4,4' \
    -draw "$(tiles 8 1 3 3 1)" \
    -strip -colors 256 PNG8:tavelo.png

# The Windows icon (tavelo.ico): the same 32 x 32, 256 colours, beside a 16 x 16 of 256 colours
# for title bars and a 48 x 48 true-colour one for the shell, each drawn at its own size.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert -size 16x16 'xc:#1d3557' \
    -fill '#f1faee' -draw 'roundrectangle 0,0 15,15 2,2' \
    -draw "$(tiles 4 1 1 1 0)" \
    -strip -colors 256 PNG8:"$work/16.png"
convert -size 48x48 'xc:#1d3557' \
    -fill '#f1faee' -draw 'roundrectangle 1,1 46,46 6,6' \
    -draw "$(tiles 12 2 4 4 2)" \
    -strip PNG32:"$work/48.png"
icotool --create --output=tavelo.ico --bit-depth=8 "$work/16.png" tavelo.png --bit-depth=32 "$work/48.png"
