#!/bin/bash
# Makes a new Wine prefix, as wine-run.sh makes one, for the release tests to copy: each of them
# then starts from the same fresh prefix without waiting for Wine to set one up.
#   wine_prefix_template.sh WINE-RUN TEMPLATE-PREFIX
set -u
wine_run=$1
template=$2
. "$(dirname "$0")/../../../tests/support/x11.sh"

need_tools Xvfb
if [ ! -x /usr/lib/wine/wine64 ] && ! command -v wine64 >/dev/null 2>&1; then
    echo "skipped: wine64 is not installed, so the Windows packages cannot be run"
    exit 77
fi
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
trap stop_x_server EXIT
rm -rf "$template" "$template-locales"
start_x_server
# wine-run.sh waits for Wine's server to end once the prefix is made.
"$wine_run" --prefix "$template" --prepare || { echo "FAILED: Wine could not make its prefix"; exit 1; }
[ -f "$template/system.reg" ] || { echo "FAILED: no prefix at $template"; exit 1; }
echo "a new Wine prefix at $template"
