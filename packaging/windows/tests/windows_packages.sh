#!/bin/sh
# Makes the Windows release packages, the zip and the installer, with CPack into a folder of the
# tests' own, for the tests that install, play and inspect them.
#   windows_packages.sh CPACK CPACK-CONFIG OUTPUT-FOLDER
set -eu
cpack=$1
config=$2
output=$3

if ! command -v makensis >/dev/null 2>&1; then
    echo "skipped: makensis is not installed (Debian's nsis), so the installer cannot be made"
    exit 77
fi
rm -rf "$output"
mkdir -p "$output"
"$cpack" --config "$config" -B "$output"
ls -l "$output"
