#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI as school IT deploys it, under Wine on a private Xvfb: a silent
# per-machine install under Program Files with a Start-menu entry and an
# uninstall entry, the program started from where it was installed, a newer
# version (the same files, the next version number) replacing it, and a
# silent removal that leaves nothing under Program Files.
# Usage: msi-test.sh BUILD_DIR MSI_NAME
set -uo pipefail
build=$1
msi=$build/$2
# shellcheck source=../e2e/lib.sh
. "$(dirname "$0")/../e2e/lib.sh"
needs wine:wine wixl:wixl
if [ ! -f "$msi" ]; then
    echo "FAIL - $msi is missing: cmake --build --preset windows --target packages makes it"
    exit 1
fi
runner=${CONTARELLO_EXIT_CODE:?the Windows tests run exit_code.exe}
servers_start
wine_start "$work" || exit 1

programs="$WINEPREFIX/drive_c/Program Files/Contarello"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# DisplayName and DisplayVersion of every uninstall entry named Contarello.
entries() { wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | grep -A20 '^HKEY' |
    awk '/^HKEY/ { k = $0 } /DisplayName.*REG_SZ.*Contarello$/ { n[k] = 1 }
         /DisplayVersion/ { v[k] = $NF } END { for (k in n) print v[k] }'; }
msiexec() { # as school IT types it, printed with the exit code Windows records
    echo "     \$ msiexec $*"
    local code
    code=$(wine "$runner" msiexec "$@" | reported_exit_code)
    echo "     -> exit ${code:-none}"
    [ "${code:-1}" -eq 0 ]
}

version=${2#contarello-}
version=${version%-x64.msi}
check "msiexec /i $2 /qn installs silently" msiexec /i "$(winepath -w "$msi" 2>/dev/null)" /qn \
    /l*v "$(winepath -w "$work/install.log" 2>/dev/null)"
# What the installer resolved, from its own log.
property() { tr -d '\r\0' <"$work/install.log" |
    sed -n "s/^Property(S): $1 = //p" | tail -n 1; }
check "installed per machine (ALLUSERS = $(property ALLUSERS))" test "$(property ALLUSERS)" = 1
# Windows puts a per-machine install's entry in every user's Start menu;
# Wine 8 resolves the folder to the installing user's, whichever it is.
menu=$(property ProgramMenuFolder)
entry=$(winepath -u "$menu" 2>/dev/null)/Contarello.lnk
check "contarello.exe is under Program Files\\Contarello" test -f "$programs/contarello.exe"
check "with its sound module, Qt, the Windows platform plugin and Comic Neue beside it" \
    test -f "$programs/contarello_sound.dll" -a -f "$programs/Qt6Widgets.dll" \
    -a -f "$programs/platforms/qwindows.dll" -a -f "$programs/fonts/ComicNeue-Regular.otf"
check "a Start-menu entry named Contarello" test -f "$entry"
check "one uninstall entry, version $version: $(entries | tr '\n' ' ')" test "$(entries)" = "$version"

start_app 'C:\Program Files\Contarello\contarello.exe'
exercise "$main" "$PLUS" 2 3
type_keys "$main" 5
click "$main" $VAI
check "the installed program answers 2 + 3 = 5 with Risultato" test -n "$(wait_window '^Risultato$' 60)"
click "$main" $ESCI
wait_exit "$app_pid"
code=$(program_exit_code "$app_pid")
check "ESCI ends the installed program with exit code 0 (got ${code:-none})" test "${code:-1}" -eq 0

# The next version: the same files, the version number one higher.
IFS=. read -r major minor patch <<<"$version"
next=$major.$minor.$((patch + 1))
(cd "$build/package-stage" && wixl -a x64 -D SourceDir=Contarello -D Version="$next" -D Win64=yes \
    -D ProductCode="$(cat /proc/sys/kernel/random/uuid)" -o "$work/next.msi" contarello.wxs files.wxs) 2>"$work/wixl.log" || cat "$work/wixl.log"
check "version $next installs over $version silently" msiexec /i "$(winepath -w "$work/next.msi" 2>/dev/null)" /qn
check "it replaced $version: one uninstall entry, version $next: $(entries | tr '\n' ' ')" test "$(entries)" = "$next"
check "contarello.exe is still there" test -f "$programs/contarello.exe"

check "msiexec /x /qn removes it silently" msiexec /x "$(winepath -w "$work/next.msi" 2>/dev/null)" /qn
left=$(find "$programs" 2>/dev/null | head -n 5 | tr '\n' ' ')
check "nothing is left under Program Files: ${left:-nothing}" test -z "$left"
check "the Start-menu entry is gone" test ! -e "$entry"
check "no uninstall entry is left: $(entries | tr '\n' ' ')" test -z "$(entries)"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
