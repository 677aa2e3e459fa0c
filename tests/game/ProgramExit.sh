#!/bin/sh
# The real program on a virtual X server, without a window manager: the Exit button, and then a
# close request from the window system, must each end it with status 0.
# Usage: ProgramExit.sh PROGRAM CLOSE-REQUEST-TOOL
set -u
program=$1
closer=$2

if [ "${3-}" != --inside ]; then
    for tool in Xvfb xvfb-run xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed, so the program cannot be run and clicked on a virtual X server"
            exit 77
        fi
    done
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$closer" --inside
fi

export QT_QPA_PLATFORM=xcb
log=$(mktemp)
trap 'rm -f "$log"' EXIT

pid=
fail() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    echo "FAILED: $*"
    echo "--- the program's error output:"
    cat "$log"
    exit 1
}

# Starts the program, waits (bounded) for its window, closes it with $1, and checks the status.
run_once() {
    how=$1
    "$program" 2>"$log" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tavelo \^\^$' | head -n 1)
    [ -n "$window" ] || fail "$how: the window never appeared"
    kill -0 "$pid" 2>/dev/null || fail "$how: the program ended before it was closed"

    case $how in
    exit)
        # Exit (Button2) stands at 385, 291 and is 56 x 25: its middle, in the client area,
        # which is the whole X window when no window manager frames it.
        xdotool mousemove --window "$window" 413 303 click 1 || fail "$how: xdotool could not click" ;;
    close-request)
        "$closer" "$window" || fail "$how: the close request could not be sent" ;;
    esac

    # Waiting is bounded: a program that does not end is killed and fails the check.
    if ! timeout 30 tail -s 0.1 --pid="$pid" -f /dev/null; then
        fail "$how: the program was still running 30 s later"
    fi
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "$how: exit status $status instead of 0"
    echo "$how: exit status 0"
}

run_once exit
run_once close-request
