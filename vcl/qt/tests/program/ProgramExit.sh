#!/bin/sh
# The real program on a virtual X server, without a window manager: the Exit button, and then a
# close request from the window system, must each end it with status 0.
# Usage: ProgramExit.sh PROGRAM CLOSE-REQUEST-TOOL
set -u
program=$1
closer=$2
. "$(dirname "$0")/../../../../tests/support/x11.sh"

need_tools Xvfb xdotool
log=$(mktemp)
trap 'rm -f "$log"; stop_x_server' EXIT
start_x_server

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
    window=$(game_window)
    [ -n "$window" ] || fail "$how: the window never appeared"
    kill -0 "$pid" 2>/dev/null || fail "$how: the program ended before it was closed"

    case $how in
    exit)
        press_exit "$window" || fail "$how: xdotool could not click" ;;
    close-request)
        "$closer" "$window" || fail "$how: the close request could not be sent" ;;
    esac

    # Waiting is bounded: a program that does not end is killed and fails the check.
    if ! wait_for_end "$pid" 30; then
        fail "$how: the program was still running 30 s later"
    fi
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "$how: exit status $status instead of 0"
    echo "$how: exit status 0"
}

run_once exit
run_once close-request
