#!/usr/bin/env bash
# The Windows programs must start on a bare Windows: they may import only DLLs that every Windows
# has. The C++ runtime, libgcc and winpthread are linked in (-static); a DLL of theirs here would
# make the program fail to start on a player's machine with "not found".
#   windows_imports.sh OBJDUMP PROGRAM.exe...
set -euo pipefail

objdump=$1
shift
# Lower case; the system's own DLLs, and the C runtime every Windows carries.
allowed=" kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll advapi32.dll shell32.dll ole32.dll
 oleaut32.dll shlwapi.dll uxtheme.dll msvcrt.dll "

status=0
for program in "$@"; do
  dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | tr -d '\r')
  if [[ -z $dlls ]]; then
    echo "FAILED: $(basename "$program"): no import table read"
    status=1
    continue
  fi
  for dll in $dlls; do
    if [[ $allowed != *" $dll "* && $dll != api-ms-win-* ]]; then
      echo "FAILED: $(basename "$program") imports $dll, which a bare Windows does not have"
      status=1
    fi
  done
  echo "$(basename "$program"): imports" $dlls
done
exit $status
