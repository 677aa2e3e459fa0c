#!/bin/sh
# The real program on a virtual X server, read by the accessibility bus of a private D-Bus
# session: what a screen reader is told about every control, and what it can press.
# Usage: AccessibilityBus.sh PROGRAM TABLE-SCRIPT
set -u
program=$1
table=$2

# Debian's python3-gi belongs to the system's Python, which another python3 on PATH may hide.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3

case "${3-}" in
"")
    . "$(dirname "$0")/../../../../tests/support/x11.sh"
    need_tools Xvfb dbus-run-session "$python"
    if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
        echo "skipped: the accessibility bus is not installed (Debian's at-spi2-core)"
        exit 77
    fi
    if ! "$python" -c "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi" 2>/dev/null; then
        echo "skipped: Python cannot read the accessibility bus (Debian's python3-gi and gir1.2-atspi-2.0)"
        exit 77
    fi
    trap stop_x_server EXIT
    # Now and then, on a loaded machine, the program has been refused by the fresh X server it
    # was given (its one line: "cannot open the display"). What the server says then is printed,
    # and the whole test runs once more on another server; a second refusal fails.
    for attempt in 1 2; do
        start_x_server
        dbus-run-session -- "$0" "$program" "$table" --inside
        status=$?
        [ "$status" -eq 75 ] || exit "$status"
        echo "--- the X server $DISPLAY refused the program; its log:"
        cat "$x_folder/log"
        if command -v xdpyinfo >/dev/null 2>&1; then
            xdpyinfo >/dev/null 2>&1 && echo "(it answers xdpyinfo now)" || echo "(it does not answer xdpyinfo either)"
        fi
        stop_x_server
    done
    echo "FAILED: the program could not open the display of two fresh X servers"
    exit 1 ;;
esac

log=$(mktemp)
launcher=
pid=
trap 'rm -f "$log"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$launcher" ] && kill "$launcher" 2>/dev/null' EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
"$program" 2>"$log" &
pid=$!
"$python" "$table" "$pid"
status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the program's error output:"
    cat "$log"
    # 3: the program ended before it was read (accessibility_table.py).
    [ "$status" -eq 3 ] && grep -q "cannot open the display" "$log" && exit 75
fi
exit "$status"
