#!/bin/sh
# The real program ended from outside while a round is on: its X server dies (a session ending, a
# display server restarting), or it is sent SIGTERM. Each program runs on an X server of its own
# that the test can kill. A lost display must give the program's one line on stderr and a plain
# status 1; SIGTERM ends it as Exit does, with status 0. Neither may crash: no signal death (so
# no core dump) and no sanitizer report. SIGHUP, a closed terminal, ends it as SIGTERM does.
# Usage: EndFromOutside.sh PROGRAM QUICK-CLOCK-PROGRAM
# The second is the same program with a 10 ms clock, to reach the time-up question quickly.
set -u
program=$1
quick=$2
. "$(dirname "$0")/../../../../tests/support/x11.sh"

need_tools Xvfb xdotool import
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

case=
fail() {
    echo "FAILED: $case: $*"
    echo "--- the program's error output:"
    cat "$work/stderr"
    exit 1
}

# Starts $1 on a fresh X server of its own, waits for the window and presses Start; the round is
# on once the round label shows it (tests/support/x11.sh reads the window's pixels).
start_round() {
    start_x_server
    "$1" 2>"$work/stderr" &
    pid=$!
    window=$(game_window)
    [ -n "$window" ] || fail "the window never appeared"
    await_window_painted "$window" || fail "the window never drew its controls"
    round_before=$(area_digest "$window" "$round_label_area") || fail "no screenshot"
    score_before=$(area_digest "$window" "$score_label_area") || fail "no screenshot"
    press_start "$window" || fail "xdotool could not press Start"
    await_area_change "$window" "$round_label_area" "$round_before" 30 ||
        fail "the round label never showed a round after Start"
}

# Waits for the clock's first tick of the round: Start leaves the score as it is, a tick lowers it.
await_tick() {
    await_area_change "$window" "$score_label_area" "$score_before" 30 ||
        fail "the score never changed after Start: the clock did not tick"
    echo "$case: the round is on and the clock has ticked"
}

# Waits for the time-up question: the quick clock fills the bar in about three seconds, then
# the question's box opens.
await_question() {
    box=$(find_window '^Confirm$' 60)
    [ -n "$box" ] || fail "the time-up question never appeared"
}

# Waits (bounded) for the program to end and sets $status.
await_end() {
    if ! wait_for_end "$pid" 60; then
        fail "the program was still running 60 s later"
    fi
    wait "$pid"
    status=$?
    pid=
}

no_crash_report() {
    if grep -E 'Sanitizer|runtime error|double free|corrupted|Segmentation|Aborted|core dumped' "$work/stderr" >/dev/null; then
        fail "a crash or sanitizer report on stderr"
    fi
}

lost_display_checks() {
    # A signal death shows as 128 + the signal's number; that is where core dumps come from.
    [ "$status" -eq 1 ] || fail "exit status $status instead of a plain 1"
    no_crash_report
    lines=$(grep -c ': the connection to the display was lost$' "$work/stderr")
    [ "$lines" -eq 1 ] || fail "$lines lines saying that the display was lost instead of 1"
    [ "$(tail -n 1 "$work/stderr")" = "$(basename "$1"): the connection to the display was lost" ] ||
        fail "the program's own line is not the last word"
    echo "$case: exit status $status, stderr ends with: $(tail -n 1 "$work/stderr")"
}

signal_checks() {
    [ "$status" -eq 0 ] || fail "exit status $status instead of 0"
    no_crash_report
    echo "$case: exit status $status"
    kill -TERM "$x_server"
    wait "$x_server" 2>/dev/null
    x_server=
}

case="display lost mid-round"
start_round "$program"
await_tick
kill -TERM "$x_server"
await_end
x_server=
lost_display_checks "$program"

case="display lost at the time-up question"
start_round "$quick"
await_question
kill -KILL "$x_server"
await_end
x_server=
lost_display_checks "$quick"

case="SIGTERM mid-round"
start_round "$program"
await_tick
kill -TERM "$pid"
await_end
signal_checks

case="SIGTERM at the time-up question"
start_round "$quick"
await_question
kill -TERM "$pid"
await_end
signal_checks

case="SIGHUP mid-round (its terminal closed)"
start_round "$program"
await_tick
kill -HUP "$pid"
await_end
signal_checks
