#!/bin/bash
# The Windows release as a player gets it, under Wine in a prefix of this test's own on a virtual
# X server of its own: the installer run silently (/S) per-user into a folder named with a space
# and Hangul (/D=), per-user into its default folder and per-machine (/AllUsers) into Program
# Files; each time the files, the Start-menu shortcut and the uninstall key it makes, then the
# silent uninstall that the key names, after which they must be gone (a file of the player's own
# keeps the folder, with only that file in it). The zip is unpacked into another such folder.
# The game from the first install and from the zip is played: a real X click on Start, the
# round-1 deal on a screenshot, Exit with status 0 (the end-to-end script of tests/game).
# Each way is a test of its own (CASE: named, default, all-users or zip), in a prefix of its own,
# so that each stays short: a copy of a new prefix made once for all of them (TEMPLATE-PREFIX,
# wine_prefix_template.sh), which takes a few seconds where Wine's own start-up takes half a minute.
#   windows_release.sh WINE-RUN WINE-PREFIX PACKAGES VERSION GAME PLAY-SCRIPT OUTPUT-FOLDER CASE TEMPLATE-PREFIX
set -u
wine_run=$1
prefix=$2
packages=$3
version=$4
game=$5
play=$6
output=$7
only=$8
template=$9
case $only in
    named | default | all-users | zip) ;;
    *) echo "windows_release.sh: CASE is named, default, all-users or zip, not '$only'" >&2; exit 2 ;;
esac
. "$(dirname "$0")/../../../tests/support/x11.sh"

need_tools Xvfb xdotool import convert python3
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64) || {
    echo "skipped: wine64 is not installed, so the Windows packages cannot be run"
    exit 77
}
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
if ! command -v makensis >/dev/null 2>&1; then
    echo "skipped: makensis is not installed (Debian's nsis), so there is no installer to test"
    exit 77
fi
zip=$packages/tavelo-$version-win64.zip
setup=$packages/tavelo-$version-win64-setup.exe

fail() {
    echo "FAILED: $*"
    exit 1
}
[ -f "$zip" ] || fail "no $zip"
[ -f "$setup" ] || fail "no $setup"

# Wine would otherwise put menu entries for the shortcuts into this machine's own desktop menu.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
end_all() {
    WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null
    stop_x_server
}
trap end_all EXIT
rm -rf "$prefix" "$prefix-locales" "$output"
mkdir -p "$output"
start_x_server
[ -f "$template/system.reg" ] || fail "no Wine prefix at $template to copy"
cp -a "$template" "$prefix" || fail "cannot copy the Wine prefix $template"
[ ! -d "$template-locales" ] || cp -a "$template-locales" "$prefix-locales" || fail "cannot copy $template-locales"
"$wine_run" --prefix "$prefix" --prepare || fail "Wine could not make its prefix"

in_wine() { "$wine_run" --prefix "$prefix" "$@"; }
# Until every program of the prefix has ended: an uninstaller goes on as a copy of itself.
settle() { WINEPREFIX=$prefix "$wineserver" -w; }
# C:\a\b as the prefix's file on this side.
unix_path() {
    local rest=${1#[Cc]:\\}
    echo "$prefix/drive_c/${rest//\\//}"
}
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavelo'
# The uninstall key's values as "name<TAB>data" lines; fails when there is no key.
read_key() {
    local file='C:\uninstall-key.reg'
    rm -f "$(unix_path "$file")"
    # `reg export` writes UTF-16, where `reg query` would put the Hangul through a code page.
    in_wine reg export "$1\\$key" "$file" /y >/dev/null 2>&1 || return 1
    python3 - "$(unix_path "$file")" <<'EOF'
import re, sys
for line in open(sys.argv[1], encoding="utf-16").read().splitlines():
    match = re.fullmatch(r'"(\w+)"=(?:"(.*)"|dword:([0-9a-f]{8}))', line)
    if match:
        name, text, number = match.groups()
        data = re.sub(r'\\(.)', r'\1', text) if text is not None else hex(int(number, 16))
        print(f"{name}\t{data}")
EOF
}
value() { printf '%s\n' "$1" | sed -n "s/^$2\t//p"; }
shortcuts() { find "$prefix/drive_c" -name 'Tavelo.lnk'; }
# Where this prefix's Windows puts per-user programs and what %LOCALAPPDATA% is.
local_app_data=$(in_wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')
case "$local_app_data" in [Cc]:\\*) ;; *) fail "no %LOCALAPPDATA% from Wine: '$local_app_data'" ;; esac

shipped="LICENSE.txt README.txt redo_dll.dll tavelo-pictures.exe $game"
shipped=$(echo $shipped | tr ' ' '\n' | sort | tr '\n' ' ')
# The folder must hold exactly the shipped files (and $2 more); the texts with Windows line ends.
check_folder() {
    local dir=$1 extra=${2-} found
    found=$(cd "$dir" && ls -A | sort | tr '\n' ' ')
    local wanted
    wanted=$(echo $shipped $extra | tr ' ' '\n' | sort | tr '\n' ' ')
    [ "$found" = "$wanted" ] || fail "$dir holds '$found' instead of '$wanted'"
    python3 - "$dir/README.txt" "$dir/LICENSE.txt" <<'EOF' || fail "a text file without Windows line ends in $dir"
import sys
for name in sys.argv[1:]:
    text = open(name, "rb").read()
    if b"\r\n" not in text or text.count(b"\n") != text.count(b"\r\n") or text.count(b"\r") != text.count(b"\r\n"):
        sys.exit(f"{name}: not CR LF throughout")
EOF
}
play_game() {
    settle
    "$play" "$wine_run" "$prefix" "$1" "$output/$2" || fail "the game at $1 did not play its first round"
}

# case | mode switch | /D= folder ("" for the default) | folder expected | hive | player's own file | played
cases="named|/CurrentUser|C:\\Tavelo 설치 시험\\Tavelo|C:\\Tavelo 설치 시험\\Tavelo|HKCU||installed
default||||HKCU||
all-users|/AllUsers||C:\\Program Files\\Tavelo|HKLM|내 점수.txt|"
while IFS='|' read -r name mode folder expected hive own played; do
    [ "$name" = "$only" ] || continue
    [ -n "$expected" ] || expected="$local_app_data\\Programs\\Tavelo"
    echo "== install ${mode:-(no switch)} ${folder:+/D=$folder} -> $expected ($hive)"
    args=(/S)
    [ -n "$mode" ] && args+=("$mode")
    # /D= must come last and unquoted, as a player types it; Wine would quote one argument with
    # spaces, so its words go as arguments of their own, which Wine joins with single spaces.
    [ -n "$folder" ] && read -r -a words <<<"/D=$folder" && args+=("${words[@]}")
    in_wine "$setup" "${args[@]}" || fail "the installer ended with status $?"
    settle
    dir=$(unix_path "$expected")
    [ -d "$dir" ] || fail "no folder $expected"
    check_folder "$dir" Uninstall.exe

    values=$(read_key "$hive") || fail "no uninstall key in $hive"
    for name in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString \
                QuietUninstallString InstallLocation; do
        [ -n "$(value "$values" $name)" ] || fail "the uninstall key has no $name: $values"
    done
    [ "$(value "$values" DisplayName)" = Tavelo ] || fail "DisplayName: $values"
    [ "$(value "$values" DisplayVersion)" = "$version" ] || fail "DisplayVersion is not $version: $values"
    [ "$(value "$values" InstallLocation)" = "$expected" ] || fail "InstallLocation is not $expected: $values"
    [ "$(value "$values" DisplayIcon)" = "\"$expected\\tavelo.exe\",0" ] || fail "DisplayIcon: $values"
    quiet=$(value "$values" QuietUninstallString)
    [ "$quiet" = "\"$expected\\Uninstall.exe\" /S" ] || fail "QuietUninstallString: $quiet"
    size=$(value "$values" EstimatedSize)
    [ $((size)) -ge 1024 ] || fail "EstimatedSize $size KiB is less than what was installed"
    other=HKLM; [ "$hive" = HKLM ] && other=HKCU
    ! read_key "$other" >/dev/null || fail "an uninstall key in $other too"

    links=$(shortcuts)
    [ "$(echo "$links" | grep -c .)" -eq 1 ] || fail "not one Start-menu shortcut: $links"
    case "$hive:$links" in
        HKCU:*/users/*/Start\ Menu/Programs/Tavelo.lnk | HKLM:*/ProgramData/*/Start\ Menu/Programs/Tavelo.lnk) ;;
        *) fail "the shortcut is not in the Start menu of the install's users: $links" ;;
    esac
    python3 - "$links" "$expected\\tavelo.exe" <<'EOF' || fail "the shortcut does not name the game and its icon"
import sys
link, target = open(sys.argv[1], "rb").read(), sys.argv[2]
# The icon location is kept as UTF-16 in the link's string data.
sys.exit(0 if target.encode("utf-16-le") in link else "no " + target)
EOF

    in_wine "$expected\\tavelo-pictures.exe" --help >"$output/help.txt" 2>&1 ||
        fail "the installed tavelo-pictures.exe --help ended with status $?"
    [ -n "$played" ] && play_game "$expected\\$game" "$played"
    [ -n "$own" ] && echo "the player's own" >"$dir/$own"

    # The uninstall Apps & features runs in silence: the key's own command.
    uninstaller=${quiet#\"}
    uninstaller=${uninstaller%%\"*}
    in_wine "$uninstaller" /S || fail "the uninstaller ended with status $?"
    settle
    ! read_key "$hive" >/dev/null || fail "the uninstall key is still in $hive"
    [ -z "$(shortcuts)" ] || fail "the shortcut is still there: $(shortcuts)"
    if [ -n "$own" ]; then
        [ "$(ls -A "$dir")" = "$own" ] || fail "$expected holds '$(ls -A "$dir" | tr '\n' ' ')', not just the player's file"
        rm -r "$dir"
    fi
    [ ! -e "$dir" ] || fail "$expected is still there: $(ls -A "$dir" | tr '\n' ' ')"
    echo "uninstalled: folder, shortcut and key gone"
done <<<"$cases"
[ "$only" = zip ] || exit 0

echo "== the zip"
unpacked='C:\압축 풀기 시험'
python3 -m zipfile -e "$zip" "$(unix_path "$unpacked")" || fail "the zip did not unpack"
[ "$(ls -A "$(unix_path "$unpacked")")" = Tavelo ] || fail "the zip does not hold one folder Tavelo"
check_folder "$(unix_path "$unpacked\\Tavelo")"
play_game "$unpacked\\Tavelo\\$game" unzipped
echo "the release packages install, play and uninstall"
