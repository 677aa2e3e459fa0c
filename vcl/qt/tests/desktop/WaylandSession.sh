#!/bin/sh
# Runs a program on Qt's Wayland platform inside a headless compositor of its own (weston),
# with a runtime folder of its own, and stops the compositor afterwards.
#   WaylandSession.sh PROGRAM [ARGS...]        the program's status is the result
#   WaylandSession.sh --app-id ID PROGRAM      the program must name its toplevel ID, then it is stopped
set -u

app_id=
if [ "${1-}" = --app-id ]; then
    app_id=$2
    shift 2
fi

for tool in weston; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (Debian's weston), so there is no Wayland compositor to run in"
        exit 77
    fi
done
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    echo "skipped: Qt's Wayland platform plugin is not installed (Debian's qt6-wayland)"
    exit 77
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
log=$runtime/weston.log
socket=tavelo-test
compositor=
program=
# Ends a process this script started: asked first, then, if it is still there after ten seconds
# (a loaded machine), killed. An ended child stays as a zombie until waited for, which is ended too.
stop() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 100); do
        state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) || break
        [ "$state" = Z ] && break
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
cleanup() {
    [ -n "$program" ] && stop "$program"
    [ -n "$compositor" ] && stop "$compositor"
    rm -rf "$runtime"
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$socket --width=1024 --height=768 \
    --idle-time=0 --no-config >"$log" 2>&1 &
compositor=$!
if ! timeout 20 sh -c "until [ -S '$runtime/$socket' ]; do sleep 0.1; done"; then
    echo "FAILED: the compositor did not start"
    cat "$log"
    exit 1
fi

export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
unset DISPLAY

if [ -z "$app_id" ]; then
    "$@"
    status=$?
    [ "$status" -eq 0 ] || { echo "--- compositor log:"; cat "$log"; }
    exit "$status"
fi

# The protocol log shows what the program tells the compositor about its window.
trace=$runtime/trace
# Its output goes to a file: a program that outlived the script on the test's own output would
# keep CTest waiting for the end of that output.
WAYLAND_DEBUG=client "$@" >"$runtime/output" 2>"$trace" &
program=$!
# The protocol log is written a piece at a time, so wait for the whole request, closing quote and all.
if ! timeout 30 sh -c "until grep -q 'xdg_toplevel@[0-9]*\.set_app_id(\"[^\"]*\")' '$trace'; do sleep 0.1; done"; then
    echo "FAILED: the window never named its app id"
    tail -n 40 "$trace"
    exit 1
fi
named=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$trace" | head -n 1 | sed 's/.*set_app_id("\(.*\)")/\1/')
echo "app id: $named"
[ "$named" = "$app_id" ] || { echo "FAILED: app id $named instead of $app_id"; exit 1; }
kill -0 "$program" 2>/dev/null || { echo "FAILED: the program ended"; exit 1; }
exit 0
