# Shared by the tests that run the real program on a virtual X server; sourced, not run.
# The window has no manager frame there, so the X window is the client area and a control's
# layout position is where xdotool clicks it.

# Ends the test as skipped (CTest's status 77) when a tool it needs is missing.
need_tools() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed (Debian's xvfb, xdotool, x11-utils, imagemagick), so the program cannot be run on a virtual X server"
            exit 77
        fi
    done
}

# Starts a fresh Xvfb on the first free display and exports DISPLAY once it accepts clients
# (the server writes the display's number then). Its process id is in $x_server; stop_x_server
# ends it. The caller's EXIT trap should call stop_x_server.
x_server=
x_folder=
start_x_server() {
    [ -n "$x_folder" ] && rm -rf "$x_folder"
    x_folder=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$x_folder/display" 2>"$x_folder/log" &
    x_server=$!
    tries=0
    until [ -s "$x_folder/display" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 "$x_server" 2>/dev/null; then
            echo "FAILED: the X server did not start"
            cat "$x_folder/log"
            exit 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(cat "$x_folder/display")"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}
stop_x_server() {
    [ -n "$x_server" ] && kill -9 "$x_server" 2>/dev/null
    x_server=
    [ -n "$x_folder" ] && rm -rf "$x_folder"
    x_folder=
    return 0
}

# Prints the id of the first visible window whose title matches the pattern, waiting for it
# (bounded: $2 seconds, 30 by default); prints nothing if none comes.
find_window() {
    timeout "${2-30}" xdotool search --sync --onlyvisible --name "$1" | head -n 1
}
game_window() { find_window '^Tavelo \^\^$' "$@"; }
# Succeeds when no visible window matching the pattern is left within $2 seconds (10 by default).
window_gone() {
    for _ in $(seq $((${2-10} * 10))); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Start stands at 328, 291 and Exit at 385, 291, both 56 x 25: a click on the middle.
# $2 and $3: where the client area starts in the X window, where the program draws a frame of its own.
press_start() { xdotool mousemove --window "$1" $((356 + ${2:-0})) $((303 + ${3:-0})) click 1; }
press_exit() { xdotool mousemove --window "$1" $((413 + ${2:-0})) $((303 + ${3:-0})) click 1; }

# Waits (bounded: $2 seconds) for process $1 to end; fails if it is still running then.
wait_for_end() {
    timeout "$2" tail -s 0.1 --pid="$1" -f /dev/null
}

# Where the window shows what a test watches, in its client area (x y width height): the round
# label (Label4, "1 판" once a round is dealt), the score label (Label6, which the clock's every
# tick lowers), Start and Exit (whose faces show whether they are usable or have the focus).
round_label_area="392 179 48 17"
score_label_area="392 201 48 17"
start_button_area="328 291 56 25"
exit_button_area="385 291 56 25"
# A stretch of the group box that shows nothing but its background.
blank_area="336 250 48 17"

# Prints a digest of the window's pixels in an area ($2: "x y width height" of the client area,
# $3 and $4: where the client area starts in the X window). Fails when no screenshot could be
# taken: an empty or missing picture must never read as "unchanged".
area_digest() {
    set -- "$1" $2 "${3:-0}" "${4:-0}"
    _shot=$(mktemp)
    if ! import -window "$1" -crop "$4x$5+$(($2 + $6))+$(($3 + $7))" +repage -depth 8 rgb:"$_shot" ||
       [ "$(wc -c <"$_shot")" -ne $(($4 * $5 * 3)) ]; then
        rm -f "$_shot"
        echo "FAILED: no screenshot of window $1 (ImageMagick's import)" >&2
        return 1
    fi
    md5sum <"$_shot" | cut -c1-32
    rm -f "$_shot"
}
# Tries the command every 0.1 s until it succeeds (status 0), for at most $1 seconds; status 2
# from it ends the wait at once, as a failure.
poll() {
    _tries=$(($1 * 10))
    shift
    while [ "$_tries" -gt 0 ]; do
        "$@"
        case $? in 0) return 0 ;; 2) return 1 ;; esac
        _tries=$((_tries - 1))
        sleep 0.1
    done
    return 1
}
area_changed() { _now=$(area_digest "$1" "$2") || return 2; [ "$_now" != "$3" ]; }
# Waits (bounded: $4 seconds, 30 by default) until the window's area ($2) no longer shows what
# digest $3 says it showed; fails when it does not change or no screenshot could be taken.
await_area_change() { poll "${4-30}" area_changed "$1" "$2" "$3"; }
# The window has drawn its controls once the score label shows more than the group box's
# background does; waited for (bounded: $2 seconds, 30 by default).
window_painted() {
    _score=$(area_digest "$1" "$score_label_area") || return 2
    _blank=$(area_digest "$1" "$blank_area") || return 2
    [ "$_score" != "$_blank" ]
}
await_window_painted() { poll "${2-30}" window_painted "$1"; }
