# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run Windows programs under Wine. wine_start FOLDER
# makes a fresh Wine prefix there, private to the test, and waits until it is
# ready; wine_stop ends its server and removes the server's socket folder.
# Sourcing starts nothing.
#
# Where the server's socket goes: upstream Wine, /tmp/.wine-UID/server-*;
# Debian's Wine, /run/user/UID/wine/server-* where that folder exists, or
# else $TMPDIR/wine-XXXXXX/server-*, whose random name it records in the
# prefix's "wineserver" file and reads back against $TMPDIR. So every Wine
# command of a test must agree on TMPDIR: two that differ start two servers
# on one prefix, and the registry of one is lost (an MSI's uninstall entry
# read back empty). And Wine 10 (Debian 13) aborts, "free(): invalid
# pointer", whenever TMPDIR is set at all. Hence no TMPDIR once the prefix
# is made: the test's own folder is $work all the same.

# Qt reads QT_* variables, but Wine drops them all and passes WINEQT_* on as
# QT_*: each QT_ variable of the test goes across under that name. Qt Test
# writes through the debugger channel on Windows unless told to use stderr.
wine_env() {
    local v
    for v in $(compgen -e); do
        case $v in QT_*) export "WINE$v=${!v}" ;; esac
    done
    export WINEQT_FORCE_STDERR_LOGGING=1
}

wine_start() { # folder
    command -v wine >/dev/null || { echo "SKIP - missing: wine (wine)"; exit 77; }
    unset TMPDIR
    # (A runtime folder's wine/ is removed at the end only if it is made here.)
    wine_run_folder=
    [ -d "/run/user/$(id -u)/wine" ] || wine_run_folder=/run/user/$(id -u)/wine
    export WINEPREFIX=$1/wine WINEDEBUG=-all WINEARCH=win64
    # No menu entries in the desktop's menus for what an installer adds, no
    # offer to fetch .NET or a browser engine. Sound goes through the test's
    # own sound server or nowhere: ALSA's driver would only fill the log with
    # the sound cards it cannot find.
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d;winealsa.drv=d"
    wine_env
    wineboot -i >>"$1/wineboot.log" 2>&1 || { echo "wineboot failed:"; tail -n 5 "$1/wineboot.log"; return 1; }
    wineserver -w
    # One server for the whole test, until wine_stop: left to itself it exits
    # 3 s after its last program, and a command started in that moment failed
    # ("ShellExecuteEx failed: Internal error" from winepath, seen once).
    wineserver -p
}

wine_stop() {
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] || return 0
    local server debian= socket
    server=$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))
    [ -f "$WINEPREFIX/wineserver" ] && debian=/tmp/$(head -n 1 "$WINEPREFIX/wineserver")
    # (Safe under set -e: another prefix's server may still be there.)
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    # Only this prefix's socket folder goes, then the folder that held it if
    # this test made it and nothing else is left there.
    for socket in "/tmp/.wine-$(id -u)/$server" "/run/user/$(id -u)/wine/$server" ${debian:+"$debian/$server"}; do
        [ -d "$socket" ] && [ -O "$socket" ] && rm -rf "$socket"
    done
    rmdir "/tmp/.wine-$(id -u)" ${debian:+"$debian"} ${wine_run_folder:+"$wine_run_folder"} 2>/dev/null || true
}
