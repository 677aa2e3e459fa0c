#!/bin/sh
# The real program on a virtual X server: its window class names the desktop entry, and after
# Start the keyboard presses nothing the player did not choose.
# Usage: WindowClassAndKeys.sh PROGRAM PACKAGING-FOLDER
# With SCREENSHOTS=folder set, the screen is saved there at each step.
set -u
program=$1
packaging=$2
. "$(dirname "$0")/../../../../tests/support/x11.sh"

need_tools Xvfb xdotool xprop
log=$(mktemp)
pid=
trap 'rm -f "$log"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_x_server' EXIT
start_x_server

fail() {
    echo "FAILED: $*"
    echo "--- the program's error output:"
    cat "$log"
    exit 1
}
shot() {
    if [ -n "${SCREENSHOTS-}" ] && command -v import >/dev/null 2>&1; then
        import -window root "$SCREENSHOTS/$1.png"
    fi
}
running() { kill -0 "$pid" 2>/dev/null; }

"$program" 2>"$log" &
pid=$!
window=$(game_window)
[ -n "$window" ] || fail "the window never appeared"

# The class the desktop entry, the AppStream id and the window must share.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$packaging/org.tavelo.Tavelo.desktop")
metainfo_id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$packaging/org.tavelo.Tavelo.metainfo.xml")
wm_class=$(xprop -id "$window" WM_CLASS)
echo "xprop: $wm_class"
echo "StartupWMClass: $entry_class, AppStream id: $metainfo_id"
window_class=$(echo "$wm_class" | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
[ -n "$entry_class" ] || fail "the desktop entry has no StartupWMClass"
[ "$window_class" = "$entry_class" ] || fail "window class '$window_class' is not the entry's '$entry_class'"
[ "$metainfo_id" = "$entry_class" ] || fail "AppStream id '$metainfo_id' is not the entry's class '$entry_class'"

# Without a window manager the test activates the window itself, as a desktop would.
activate() { xdotool windowfocus --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"; }
activate
shot 1-ready-start-focused

press_start "$window"
activate
# Space and both Enter keys: with the focus handed to Exit any of them would end the game.
xdotool key space Return KP_Enter
shot 2-after-start-and-keys

# A double-click on the preview opens a box; it only opens once the keys before it were handled.
box_opens() {
    xdotool mousemove --window "$window" 384 64 click --repeat 2 --delay 60 1
    box=$(find_window '^tavelo$')
    [ -n "$box" ] || fail "$1: the preview's box did not open"
    running || fail "$1: the program ended"
}
box_opens "after Start, Space and Enter"
echo "after Start, Space, Enter and KP_Enter: still running, the preview's box opened"
shot 3-box
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
window_gone '^tavelo$' 30 || fail "the box did not close on Enter"

# Back in the window after the box: the focus must still be on no control.
activate
xdotool key space Return
box_opens "after the box, Space and Enter"
echo "after the box closed, Space and Enter: still running"
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
window_gone '^tavelo$' 30 || fail "the box did not close on Enter"

# Tab moves the focus to a control again: Exit, the one usable button, which Space presses.
activate
xdotool key Tab
shot 4-tab-to-exit
xdotool key space
if ! wait_for_end "$pid" 30; then
    fail "Tab and Space did not reach Exit: still running 30 s later"
fi
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status after Tab and Space on Exit"
echo "Tab then Space pressed Exit: exit status 0"
