#!/bin/sh
# The real program on a virtual X server: its window class names the desktop entry, and after
# Start the keyboard presses nothing the player did not choose.
# Usage: WindowClassAndKeys.sh PROGRAM PACKAGING-FOLDER
# With SCREENSHOTS=folder set, the screen is saved there at each step.
set -u
program=$1
packaging=$2
. "$(dirname "$0")/../../../../tests/support/x11.sh"

need_tools Xvfb xdotool xprop xev import
log=$(mktemp)
pid=
xev_pid=
keys_seen=
trap 'rm -f "$log" "$keys_seen"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null; stop_x_server' EXIT
start_x_server

fail() {
    echo "FAILED: $*"
    echo "--- the program's error output:"
    cat "$log"
    exit 1
}
shot() {
    if [ -n "${SCREENSHOTS-}" ]; then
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

# Without a window manager the test activates the window itself, as a desktop would; a key is
# sent only while X gives keys to the game's window.
activate() {
    xdotool windowfocus --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"
    [ "$(xdotool getwindowfocus)" = "$window" ] || fail "the game's window does not have the keyboard's focus"
}
activate
await_window_painted "$window" || fail "the window never drew its controls"

# xev, beside the game, is given every key X delivers to the game's window: a key counts as sent
# once xev has seen it. It listens once it has asked for the window's keys; a Shift, which presses
# nothing, shows when.
keys_seen=$(mktemp)
xev -id "$window" -event keyboard >"$keys_seen" 2>&1 &
xev_pid=$!
seen() { grep -c "keysym 0x[0-9a-f]*, $1)" "$keys_seen"; }
tries=0
until [ "$(seen Shift_L)" -gt 0 ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "xev never saw a key on the game's window"
    xdotool key Shift_L
    sleep 0.1
done
send_key() {
    before=$(seen "$1")
    xdotool key "$1"
    tries=0
    until [ "$(seen "$1")" -gt "$before" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || fail "$1 never reached the game's window"
        sleep 0.1
    done
}
shot 1-ready-start-focused

# Start: the round label shows the round and Start is no longer usable.
round_before=$(area_digest "$window" "$round_label_area") || fail "no screenshot"
start_before=$(area_digest "$window" "$start_button_area") || fail "no screenshot"
press_start "$window"
await_area_change "$window" "$round_label_area" "$round_before" || fail "Start dealt no round"
await_area_change "$window" "$start_button_area" "$start_before" || fail "Start looked as it did before it was pressed"

# A double-click on the preview opens a box. X hands the program its input in order, so once the
# box is open, every key sent before the double-click has been handled.
box_opens() {
    xdotool mousemove --window "$window" 384 64 click --repeat 2 --delay 60 1
    box=$(find_window '^tavelo$')
    [ -n "$box" ] || fail "$1: the preview's box did not open"
    running || fail "$1: the program ended"
}
box_closes() {
    xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key Return
    window_gone '^tavelo$' 30 || fail "the box did not close on Enter"
}
# With the focus on no control, a key presses nothing: the round, Start and Exit look as they did
# (Exit with the focus would show it, and Space or Enter on it would end the game).
key_presses_nothing() {
    activate
    round=$(area_digest "$window" "$round_label_area") || fail "no screenshot"
    buttons="$(area_digest "$window" "$start_button_area") $(area_digest "$window" "$exit_button_area")" ||
        fail "no screenshot"
    send_key "$1"
    box_opens "$2, $1"
    shot "$3-$1"
    box_closes
    activate
    [ "$(area_digest "$window" "$round_label_area")" = "$round" ] || fail "$2, $1 changed the round label"
    [ "$(area_digest "$window" "$start_button_area") $(area_digest "$window" "$exit_button_area")" = "$buttons" ] ||
        fail "$2, $1 changed Start or Exit"
    echo "$2, $1: handled, pressed nothing, still running"
}
# Space and both Enter keys after Start, then Space and Enter again after a box has come and gone:
# each reached the window, was handled (the box opened after it) and pressed nothing.
for key in space Return KP_Enter; do key_presses_nothing "$key" "after Start" 2-after-start; done
for key in space Return; do key_presses_nothing "$key" "after the box" 3-after-box; done

# Tab moves the focus to a control again: Exit, the one usable button, shows it, and Space presses it.
activate
exit_before=$(area_digest "$window" "$exit_button_area") || fail "no screenshot"
send_key Tab
await_area_change "$window" "$exit_button_area" "$exit_before" 30 || fail "Tab did not move the focus to Exit"
shot 4-tab-to-exit
send_key space
if ! wait_for_end "$pid" 30; then
    fail "Space did not press Exit: still running 30 s later"
fi
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status after Tab and Space on Exit"
echo "Tab then Space pressed Exit: exit status 0"
