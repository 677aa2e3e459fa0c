#!/usr/bin/env bash
# Installs the game the two ways a user would, then plays the first seconds of it from there:
#   1. `cmake --install` into an unusual prefix (the install must not depend on where it lands);
#   2. the Debian package CPack builds, checked by lintian and unpacked into a scratch root.
# Each time the installed game must open its window, deal round 1 from the installed picture
# library when Start is clicked, and end with status 0 when Exit is clicked; and with a picture
# set of the player's own in their data folder ($XDG_DATA_HOME/tavelo, then ~/.local/share/tavelo),
# made by the installed tavelo-pictures, deal that set's first picture instead.
# One way each, so each stays a short test; the package is the one CPack made into PACKAGE_DIR.
#   installed_game.sh BUILD_DIR prefix
#   installed_game.sh BUILD_DIR package PACKAGE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
way=${2:-}
[[ $way == prefix || ($way == package && -n ${3:-}) ]] ||
  { echo "usage: installed_game.sh BUILD_DIR prefix | installed_game.sh BUILD_DIR package PACKAGE_DIR" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb xdotool convert desktop-file-validate appstreamcli lintian; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh test installs it)"
done

# A display of our own, whose number the X server picks itself: two of these tests side by side
# that each took the first number without a lock file took the same one, and the first to end
# took the other's display away with it.
source "$(dirname "$0")/../../tests/support/x11.sh"
trap 'stop_x_server; rm -rf "$work"' EXIT
start_x_server
# A home of our own, so that no picture set in the real player's folder can stand in for the installed one.
export HOME="$work/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"

# Mean and spread (0..1) of a square of the screen, relative to the window's client area.
region() {  # x y size
  convert "$work/shot.png" -crop "$3x$3+$((win_x + $1))+$((win_y + $2))" -colorspace gray \
    -format '%[fx:mean] %[fx:standard_deviation]' info:
}

# Mean red, green and blue (0..255) and the spread of a square of the screen, as region() takes it.
region_colour() {  # x y size
  convert "$work/shot.png" -crop "$3x$3+$((win_x + $1))+$((win_y + $2))" \
    -format '%[fx:round(255*mean.r)] %[fx:round(255*mean.g)] %[fx:round(255*mean.b)] %[fx:standard_deviation]' info:
}

# Eight solid colours, one picture each, round 1's first: a picture set nobody could mistake for
# the default one, which paints no solid tile.
player_colours=("32 128 192" "200 60 40" "60 160 70" "230 200 40" "120 70 160" "240 140 30" "20 20 110" "150 150 150")
make_player_library() {  # tool output
  local images=() i=0 colour
  for colour in "${player_colours[@]}"; do
    read -r r g b <<<"$colour"
    images+=("$work/colour$i.bmp")
    convert -size 300x300 "xc:rgb($r,$g,$b)" -type TrueColor "BMP3:$work/colour$i.bmp"
    i=$((i + 1))
  done
  mkdir -p "$(dirname "$2")"
  "$1" --output "$2" "${images[@]}" || fail "$1 could not write $2"
}

play_installed() {  # program what [player]: "player" expects the player's set, round 1 in the first colour
  local program=$1 what=$2 expect=${3:-installed}
  echo "-- $what: $program"
  "$program" >"$work/game.log" 2>&1 &
  local pid=$!
  local window
  # The window once it is shown (tests/support/x11.sh): named before that, it has no place on the
  # screen yet.
  window=$(game_window 20)
  [[ -n $window ]] || fail "$what: no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_x=$X win_y=$Y
  [[ "$WIDTH" == 448 && "$HEIGHT" == 323 ]] || fail "$what: window is ${WIDTH}x${HEIGHT}, not 448x323"

  # Start (Button1 at 328,291, 56 x 25). Round 1's deal leaves the top-left cell empty (white)
  # and the cell right of it showing part of the picture. The screen is read until the deal is
  # on it: a loaded machine draws it later, and a fixed pause would then read the board before.
  xdotool mousemove $((win_x + 356)) $((win_y + 303)) click 1
  local mean spread r g b want=${player_colours[0]} dealt=false
  for _ in $(seq 60); do
    sleep 0.5
    import -window root "$work/shot.png"
    if [[ $expect == player ]]; then
      read -r r g b spread <<<"$(region_colour 122 21 80)"
      [[ "$r $g $b" == "$want" ]] && awk -v s="$spread" 'BEGIN { exit !(s < 0.01) }' && dealt=true
    else
      read -r mean spread <<<"$(region 122 21 80)"
      awk -v s="$spread" 'BEGIN { exit !(s > 0.03) }' && dealt=true
    fi
    $dealt && break
  done
  if ! $dealt; then
    local now
    now=$(xdotool getwindowgeometry "$window" 2>/dev/null | tr -s ' \n' ' ')
    echo "   the window was at $win_x,$win_y when clicked; now: ${now:-gone}"
    [[ $expect == player ]] &&
      fail "$what: the tile next to the empty cell is rgb($r $g $b) with spread $spread, not the player's first picture rgb($want)"
    fail "$what: no picture in the tile next to the empty cell"
  fi
  read -r mean spread <<<"$(region 21 21 80)"
  awk -v m="$mean" -v s="$spread" 'BEGIN { exit !(m > 0.99 && s < 0.01) }' ||
    fail "$what: the empty cell is not white after Start (mean $mean, spread $spread); see $(cat "$work/game.log")"
  [[ $expect != player ]] || echo "   the player's own first picture is dealt: rgb($r $g $b)"

  # Exit (Button2 at 385,291).
  xdotool mousemove $((win_x + 413)) $((win_y + 303)) click 1
  local status=0
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "$what: still running after Exit"; }
  wait "$pid" || status=$?
  [[ $status == 0 ]] || fail "$what: exit status $status"
  echo "   window, Start and Exit work (exit status 0)"
}

if [[ $way == prefix ]]; then
# 1. cmake --install into a prefix nobody would choose.
prefix="$work/some where/else"
cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/org.tavelo.Tavelo.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/org.tavelo.Tavelo.metainfo.xml" || fail "metainfo"
[[ -f "$prefix/share/icons/hicolor/32x32/apps/org.tavelo.Tavelo.png" ]] || fail "no 32x32 icon"
[[ -f "$prefix/share/icons/hicolor/256x256/apps/org.tavelo.Tavelo.png" ]] || fail "no 256x256 icon"
[[ ! -e "$prefix/bin/redo_dll.dll" ]] || fail "the picture library belongs in the library folder"
play_installed "$prefix/bin/tavelo" "cmake --install"
# The player's data folder comes before the install's library folder.
make_player_library "$prefix/bin/tavelo-pictures" "$work/data/tavelo/redo_dll.dll"
XDG_DATA_HOME="$work/data" play_installed "$prefix/bin/tavelo" "cmake --install, pictures in \$XDG_DATA_HOME/tavelo" player
echo "installed game, cmake --install: all checks passed"
exit 0
fi

# 2. The Debian package.
debs=("$3"/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "not one Debian package in $3: ${debs[*]}"
deb=${debs[0]}
echo "-- $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
lintian --fail-on error "$deb" || fail "lintian reports errors"
# apt shows a description line that starts with more than the one space of a continuation as
# preformatted text; the description is meant to read as one paragraph.
description=$(dpkg-deb -f "$deb" Description)
[[ $(wc -l <<<"$description") -gt 1 ]] || fail "the description has no long part"
if grep -n '^  ' <<<"$description"; then fail "the description has preformatted lines"; fi
dpkg-deb -x "$deb" "$work/root"
play_installed "$work/root/usr/bin/tavelo" "unpacked .deb"
# Without XDG_DATA_HOME the player's folder is ~/.local/share/tavelo.
make_player_library "$work/root/usr/bin/tavelo-pictures" "$HOME/.local/share/tavelo/redo_dll.dll"
play_installed "$work/root/usr/bin/tavelo" "unpacked .deb, pictures in ~/.local/share/tavelo" player
echo "installed game, Debian package: all checks passed"
