# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run Windows programs under Wine. wine_start FOLDER
# makes a fresh Wine prefix there, private to the test, and waits until it is
# ready; wine_stop ends its server and removes the server's socket folder.
# Sourcing starts nothing.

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
    export WINEPREFIX=$1/wine WINEDEBUG=-all WINEARCH=win64
    # No menu entries in the desktop's menus for what an installer adds, no
    # offer to fetch .NET or a browser engine. Sound goes through the test's
    # own sound server or nowhere: ALSA's driver would only fill the log with
    # the sound cards it cannot find.
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d;winealsa.drv=d"
    wine_env
    wineboot -i >>"$1/wineboot.log" 2>&1 || { echo "wineboot failed:"; tail -n 5 "$1/wineboot.log"; return 1; }
    wineserver -w
}

wine_stop() {
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] || return 0
    local socket
    socket=$(printf '/tmp/.wine-%s/server-%x-%x' "$(id -u)" $(stat -c '%d %i' "$WINEPREFIX"))
    # (Safe under set -e: another prefix's server may still be there.)
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$socket"
    rmdir "/tmp/.wine-$(id -u)" 2>/dev/null || true
}
