#!/bin/sh
# The real tavelo.exe under Wine on a virtual X server of its own, played from outside: a real X
# click on Start, the first deal checked on a screenshot of the window (the empty cell in the top
# left corner white, pictures in the cells beside it), then a click on Exit, which must end the
# program with status 0.
# Usage: WindowsEndToEnd.sh WINE-RUN WINE-PREFIX TAVELO.EXE OUTPUT-FOLDER
#   WINE-RUN is vcl/win32/wine-run.sh; the prefix is this test's own, so that its Wine server lives
#   and ends with this X server. The screenshots are left in OUTPUT-FOLDER.
set -u
wine_run=$1
prefix=$2
program=$3
output=$4
. "$(dirname "$0")/../../../tests/support/x11.sh"

need_tools Xvfb xdotool import convert
[ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null 2>&1 || {
    echo "skipped: wine64 is not installed, so the Windows program cannot be run"
    exit 77
}
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

mkdir -p "$output"
log="$output/wine.log"
pid=
end_all() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null
    stop_x_server
}
trap end_all EXIT
fail() {
    echo "FAILED: $*"
    echo "--- Wine's output:"
    cat "$log"
    exit 1
}

start_x_server
# A fresh prefix takes Wine a while to make; it is made before the clock of any wait starts.
"$wine_run" --prefix "$prefix" --prepare || fail "Wine could not make its prefix"

"$wine_run" --prefix "$prefix" "$program" >"$log" 2>&1 &
pid=$!
window=$(game_window 60)
[ -n "$window" ] || fail "the window never appeared"

# The test prefix leaves Wine's windows unmanaged (vcl/win32/wine-run.sh), so Wine draws the frame
# itself inside the X window, as Windows does: the 448 x 323 client area sits inside the border,
# below the caption. Measured, not assumed, so the test holds for a frame of any width.
eval "$(xdotool getwindowgeometry --shell "$window")"
client_left=$(((WIDTH - 448) / 2))
client_top=$((HEIGHT - 323 - client_left))
echo "window $window: ${WIDTH}x${HEIGHT} at $X,$Y, client area at $client_left,$client_top"
[ "$client_left" -ge 0 ] && [ "$client_top" -ge 0 ] || fail "the window is smaller than the 448 x 323 client area"

# The play area's top-left corner in the X window: the panel at 4,4 and the image 7,7 in it.
area_left=$((client_left + 11))
area_top=$((client_top + 11))
# Mean and least value (0 to 1) of a square of the screenshot, 10 pixels inside cell (column, row)
# of the 3 x 3 grid (cells 100 pixels wide at a pitch of 101).
cell_figures() {
    left=$((area_left + $2 * 101 + 10))
    top=$((area_top + $3 * 101 + 10))
    convert "$1" -crop "80x80+$left+$top" +repage -colorspace Gray -format '%[fx:mean] %[fx:minima]' info:
}
is_white() { echo "$1" | awk '{ exit !($1 == 1 && $2 == 1) }'; }

# Before Start the play area shows the title picture; once it is on screen the window is
# painted and in its loop (bounded wait).
for _ in $(seq 100); do
    import -window "$window" "$output/title.png" 2>>"$log" || fail "no screenshot of the window"
    title=$(cell_figures "$output/title.png" 1 1)
    echo "$title" | awk '{ exit !($1 > $2) }' && break
    sleep 0.1
done
echo "$title" | awk '{ exit !($1 > $2) }' || fail "the play area never showed the title picture (mean, least: $title)"

# A real X click: the pointer moves to Start's middle and the button goes down and up.
press_start "$window" "$client_left" "$client_top" || fail "xdotool could not click Start"

# The deal is drawn when the click's handler returns; the screenshot waits for the white cell
# (bounded), since Wine shows what the program painted a moment later.
shot="$output/round1.png"
for _ in $(seq 50); do
    import -window "$window" "$shot" 2>>"$log" || fail "no screenshot of the window"
    empty=$(cell_figures "$shot" 0 0)
    is_white "$empty" && break
    sleep 0.1
done
is_white "$empty" || fail "the top-left cell is not the empty white cell after Start (mean, least: $empty)"
for cell in "1 0" "0 1" "1 1"; do
    figures=$(cell_figures "$shot" $cell)
    ! is_white "$figures" || fail "cell ($cell) shows no tile (mean, least: $figures)"
done
echo "round 1 dealt: the empty cell white ($empty), tiles beside it"

press_exit "$window" "$client_left" "$client_top" || fail "xdotool could not click Exit"
wait_for_end "$pid" 30 || fail "the program was still running 30 s after Exit"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status instead of 0"
echo "Exit: status 0"
