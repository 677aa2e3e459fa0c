#!/bin/sh
# The real program, copied into a scratch tree of its own, with its picture library missing,
# damaged, or lacking the first round's picture: the first Start writes one line to standard error
# naming every folder the search looked in and what it found there; the second Start writes
# nothing more; the error box comes both times and Exit still ends the program with status 0.
# Usage: LookedInLine.sh PROGRAM PICTURE-LIBRARY CLOSE-REQUEST-TOOL MODULE-SUBDIR
set -u
program=$1
library=$2
closer=$3
subdir=$4
. "$(dirname "$0")/../../../../tests/support/x11.sh"

need_tools Xvfb xdotool python3
unset XDG_DATA_HOME
work=$(mktemp -d)
trap 'rm -rf "$work"; stop_x_server' EXIT
start_x_server
pid=
failures=0

fail() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    echo "FAILED: $*"
    echo "--- the program's error output:"
    cat "$work/stderr"
    exit 1
}

# Clicks Start and closes the error box that follows.
start_and_dismiss() {  # window what
    press_start "$1" || fail "$2: xdotool could not click Start"
    box=$(find_window '^tavelo$' 20)
    [ -n "$box" ] || fail "$2: no error box after Start"
    "$closer" "$box" || fail "$2: the error box could not be closed"
    window_gone '^tavelo$' || fail "$2: the error box stayed open"
}

# Runs the game from $tree/bin with HOME=$tree/home, presses Start twice, and compares what
# it wrote to standard error with $expected.
check() {  # what expected
    what=$1
    expected=$2
    HOME="$tree/home" "$tree/bin/tavelo" 2>"$work/stderr" &
    pid=$!
    window=$(game_window)
    [ -n "$window" ] || fail "$what: the window never appeared"
    start_and_dismiss "$window" "$what: first Start"
    grep -v '^QStandardPaths' "$work/stderr" >"$work/first"
    start_and_dismiss "$window" "$what: second Start"
    grep -v '^QStandardPaths' "$work/stderr" >"$work/second"
    press_exit "$window" || fail "$what: xdotool could not click Exit"
    wait_for_end "$pid" 30 || fail "$what: still running 30 s after Exit"
    wait "$pid"
    status=$?
    pid=
    [ "$status" -eq 0 ] || fail "$what: exit status $status instead of 0"
    printf '%s\n' "$expected" >"$work/expected"
    if cmp -s "$work/first" "$work/expected" && cmp -s "$work/second" "$work/expected"; then
        echo "$what: $expected"
    else
        echo "FAILED: $what"
        echo "  expected: $expected"
        echo "  after the first Start:"; sed 's/^/    /' "$work/first"
        echo "  after the second Start:"; sed 's/^/    /' "$work/second"
        failures=$((failures + 1))
    fi
}

# A fresh tree: the program in bin/, an empty home, the install's library folder where the
# program looks for it.
new_tree() {
    tree="$work/$1"
    mkdir -p "$tree/bin" "$tree/home"
    cp "$program" "$tree/bin/tavelo"
    players="$tree/home/.local/share/tavelo"
    installs=$(realpath -m "$tree/bin/$subdir")
    mkdir -p "$installs"
}

head="tavelo: cannot read picture REDO00 from redo_dll.dll; looked in"

new_tree missing
check "missing" "$head $tree/bin (missing), $players (missing), $installs (missing)"

new_tree damaged
head -c 4096 "$library" >"$installs/redo_dll.dll"
check "damaged" "$head $tree/bin (missing), $players (missing), $installs (not a valid picture library)"

# The library's one REDO00 name, renamed to REDN00: still a sound library, and still sorted.
new_tree without-redo00
mkdir -p "$players"
python3 - "$library" "$players/redo_dll.dll" <<'PY' || fail "cannot make a library without REDO00"
import sys
data = open(sys.argv[1], "rb").read()
old, new = "REDO00".encode("utf-16-le"), "REDN00".encode("utf-16-le")
if data.count(old) != 1:
    sys.exit("expected the name REDO00 once in the library, found it %d times" % data.count(old))
open(sys.argv[2], "wb").write(data.replace(old, new))
PY
cp "$library" "$installs/redo_dll.dll"
check "without REDO00" "$head $tree/bin (missing), $players (found, but it has no bitmap REDO00)"

[ "$failures" -eq 0 ] || exit 1
