#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows test program under Wine, in a fresh Wine prefix of its own
# and, unless the caller has a display, on a private Xvfb; exits with the
# program's own exit code. Wine's two lines at every Qt start about DPI
# awareness are Wine's, not the test's, and are left to pass.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]
set -uo pipefail
# shellcheck source=../needs.sh
. "$(dirname "$0")/../needs.sh"
# shellcheck source=wine.sh
. "$(dirname "$0")/wine.sh"
work=$(mktemp -d)
xvfb=
cleanup() {
    wine_stop
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
    XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
if [ -z "${DISPLAY:-}" ]; then
    needs Xvfb:xvfb
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -nolisten unix -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$work/display")"
fi
wine_start "$work" || exit 1
wine "$@"
