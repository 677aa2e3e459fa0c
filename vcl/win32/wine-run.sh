#!/usr/bin/env bash
# Runs one Windows program under Wine, as the cross build's CTest emulator:
#   vcl/win32/wine-run.sh --prefix WINEPREFIX PROGRAM.exe [ARGUMENTS...]
#   vcl/win32/wine-run.sh --prefix WINEPREFIX --prepare    makes the prefix only
# The prefix is the build's own (the toolchain file names build-win/wine-prefix), so the
# machine's ~/.wine is never touched. Korean locale: under Wine, Hangul in message boxes needs
# it (Windows links its fonts by itself). Keeping a `wineserver -p` running for the same prefix
# makes each start take a fraction of a second instead of two (scripts/test.sh does).
set -euo pipefail

if [[ ${1:-} != --prefix || $# -lt 3 ]]; then
  echo "usage: wine-run.sh --prefix WINEPREFIX (--prepare | PROGRAM.exe [ARGUMENTS...])" >&2
  exit 2
fi
export WINEPREFIX=$2
shift 2
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}  # no Mono or Gecko installer prompts
lang=${TAVELO_WINE_LANG:-ko_KR.UTF-8}

# TAVELO_WINE: another loader in Wine's place (the test command's own tests give one that fails).
wine=${TAVELO_WINE:-/usr/lib/wine/wine64}
[[ -x $wine ]] || wine=$(command -v wine64 || command -v wine)
wineserver=$(dirname "$wine")/wineserver
[[ -x $wineserver ]] || wineserver=$(command -v wineserver || echo wineserver)

# Wine writes Unicode file names only under a system locale of that name (a UTF-8 one); the
# build compiles its own beside the prefix (LOCPATH), so the machine's locales stay as they are.
locale_source=${lang%%.*}
case $locale_source in
  C | POSIX) locale_folder= ;;  # built into the C library
  *) locale_folder=$WINEPREFIX-locales; export LOCPATH=$locale_folder ;;
esac

# The prefix and the locale are made once, by one process, before any program uses them: CTest
# runs tests in parallel, and two first starts in one new prefix would race.
if [[ ! -f $WINEPREFIX/system.reg || ( -n $locale_folder && ! -d $locale_folder/$lang ) ]]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [[ -n $locale_folder && ! -d $locale_folder/$lang ]]; then
    mkdir -p "$locale_folder"
    localedef -i "$locale_source" -c -f UTF-8 "$locale_folder/$lang" || {
      echo "wine-run.sh: cannot compile the $lang locale (Debian's locales package has its sources)" >&2
      exit 1
    }
  fi
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    env LANG="$lang" LC_ALL="$lang" "$wine" wineboot --init >/dev/null 2>&1 || true
    # The tests' X servers have no window manager, and Wine waits two seconds for one on every
    # window it destroys unless its windows are left unmanaged.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
    "$wineserver" -w || true
  fi
  flock -u 9
  exec 9>&-
fi
[[ $1 == --prepare ]] && exit 0

run=(env LANG="$lang" LC_ALL="$lang" "$wine" "$@")
[[ -t 1 ]] && exec "${run[@]}"

# Wine starts processes of its own on a program's behalf (its services with a server's first
# program, its desktop with a window when none is left) that inherit the program's output and can
# outlive it by minutes. A reader of that output (CTest) would wait for them: so the program
# writes into files instead, copied out when it ends. A terminal gets the output as it comes.
output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT
# Standard input goes on to the program (a background job would get /dev/null in its place).
exec 3<&0
run_once() {
  "${run[@]}" <&3 3<&- >"$output" 2>"$errors" &
  program=$!
  trap 'kill -TERM "$program" 2>/dev/null' TERM INT HUP
  status=0
  wait "$program" || status=$?
  # A signal ends the wait, not the program: wait again for its own end.
  while kill -0 "$program" 2>/dev/null; do
    status=0
    wait "$program" || status=$?
  done
}
# Under load Wine now and then fails to start a program: the program wrote nothing, and either
# Wine's loader said why in lines of its own (which it prints whatever WINEDEBUG says), or the
# program's only line is the stand-in's "cannot create a window" although it was given a display
# (Wine gave it no window system; without a display that line is the program's right answer).
# Only such a start is tried once more, with a line the test report looks for; a program that
# ran and failed, in whatever way (Wine's report of a crash included), fails as it is.
wine_did_not_start() {
  ((status != 0)) && [[ ! -s $output && -s $errors ]] || return 1
  if [[ -n ${DISPLAY-} ]] && [[ $(cat "$errors") =~ ^[^[:space:]]+:\ cannot\ create\ a\ window$ ]]; then
    return 0
  fi
  ! grep -Evq "^(wine: .*(could not|couldn't|cannot|can't|failed|error|not found)|wine client error|wineserver: )" "$errors" &&
    ! grep -q "Unhandled" "$errors"
}
run_once
if wine_did_not_start; then
  echo "wine-run.sh: Wine did not start $1 (it said: $(tr '\n' ' ' <"$errors")); starting it once more" >&2
  run_once
fi
exec 3<&-
cat "$output"
cat "$errors" >&2
exit "$status"
