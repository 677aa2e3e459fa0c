#!/bin/sh
# vcl/win32/wine-run.sh starts a program a second time only when Wine said it could not start it, at
# most once, and says so in the line the test report looks for; a program that ran and failed
# (an assertion, a crash Wine reports, a silent failure) is never started again. Wine's loader is
# stood in for by a script that ends as each case says (TAVELO_WINE).
# Usage: wine_retry_test.sh WINE-RUN
set -u
wine_run=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prefix"
touch "$work/prefix/system.reg"  # a prefix made already: wine-run.sh makes none
failures=0

# The stand-in loader: it counts its starts, then ends as $LOADER_PLAN's entry for this start says.
cat >"$work/loader" <<'LOADER'
#!/bin/sh
starts=$(($(cat "$LOADER_COUNT" 2>/dev/null || echo 0) + 1))
echo "$starts" >"$LOADER_COUNT"
plan=$(echo "$LOADER_PLAN" | cut -d, -f"$starts")
case $plan in
  unstarted) echo "wine: could not load kernel32.dll, status c0000135" >&2; exit 1 ;;
  client) echo "wine client error:0: write: Bad file descriptor" >&2; exit 1 ;;
  ran) echo "ran $*"; exit 0 ;;
  assertion) echo "Expected equality of these values"; exit 1 ;;
  crash) echo "wine: Unhandled page fault on read access to 0000000000000000 at address 0000000140001000" >&2; exit 1 ;;
  silent) exit 3 ;;
  windowless) echo "test.exe: cannot create a window" >&2; exit 1 ;;
esac
LOADER
chmod +x "$work/loader"

# case: PLAN EXPECTED-STATUS EXPECTED-STARTS EXPECTED-SECOND-START-LINES [DISPLAY]
check() {
    rm -f "$work/count"
    status=0
    DISPLAY=${5-} LOADER_PLAN=$1 LOADER_COUNT=$work/count TAVELO_WINE=$work/loader TAVELO_WINE_LANG=C.UTF-8 \
        "$wine_run" --prefix "$work/prefix" test.exe --flag >"$work/out" 2>"$work/err" </dev/null || status=$?
    starts=$(cat "$work/count" 2>/dev/null || echo 0)
    lines=$(grep -c "^wine-run.sh: Wine did not start test.exe" "$work/err")
    if [ "$status" -ne "$2" ] || [ "$starts" -ne "$3" ] || [ "$lines" -ne "$4" ]; then
        echo "FAILED: $1 (DISPLAY '${5-}'): status $status, $starts starts, $lines second-start lines;" \
             "expected $2, $3 and $4"
        echo "--- output:"; cat "$work/out"; echo "--- errors:"; cat "$work/err"
        failures=$((failures + 1))
    else
        echo "ok: $1 (DISPLAY '${5-}'): status $status, $starts starts, $lines second-start lines"
    fi
}

check unstarted,ran 0 2 1
check client,ran 0 2 1
check unstarted,unstarted 1 2 1
check ran 0 1 0
check assertion,ran 1 1 0
check crash,ran 1 1 0
check silent,ran 3 1 0
# The stand-in's "cannot create a window": Wine gave no window system though a display was there;
# without a display it is the program's answer, and stands.
check windowless,ran 0 2 1 :99
check windowless,windowless 1 2 1 :99
check windowless,ran 1 1 0

# The program's own output and arguments come through after a second start.
check unstarted,ran 0 2 1
grep -qx "ran test.exe --flag" "$work/out" || { echo "FAILED: the second start's output is $(cat "$work/out")"; failures=$((failures + 1)); }
exit $((failures > 0))
