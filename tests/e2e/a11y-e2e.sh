#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a screen reader meets it: its own Xvfb with openbox, a
# private session bus, the AT-SPI bus launcher and registry, and a pyatspi
# client that reads the tree and listens for events while keys are typed.
# Usage: a11y-e2e.sh CONTARELLO_BINARY
set -uo pipefail
app=$1
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
needs openbox:openbox setxkbmap:x11-xkb-utils dbus-send:dbus
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip_missing "pyatspi (python3-pyatspi)"
servers_start

launcher=
for f in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$f" ] && launcher=$f && break
done
[ -n "$launcher" ] || skip_missing "at-spi-bus-launcher (at-spi2-core)"

session_bus_start "$work/a11y-session-bus" "$work/a11y.log"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/a11y-session-bus
bus_has() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    "string:$1" 2>/dev/null | grep -q true; }
"$launcher" --launch-immediately >>"$work/a11y.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do bus_has org.a11y.Bus && break; sleep 0.05; done
bus_has org.a11y.Bus || { echo "the AT-SPI bus did not start"; cat "$work/a11y.log"; exit 1; }
# What a screen reader does when it starts: tells applications to expose their tree.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
wm_start openbox "$work/a11y.log"
# A child's keyboard in Italy: AltGr types @ # [ ] and the euro sign. setxkbmap
# answers 0 even when the layout does not hold, so the test asks the server.
setxkbmap -layout it
layout=$(setxkbmap -query | awk '$1 == "layout:" { print $2 }')
[ "$layout" = it ] || { echo "FAIL - the keyboard layout is '$layout', not Italian: the AltGr checks would test the wrong keyboard"; exit 1; }

# Debian's own Python, where python3-pyatspi lives (not one first on PATH).
/usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$app" "$work"
status=$?
[ $status -eq 0 ] || { echo "--- program log"; cat "$work/app.log" 2>/dev/null; }
exit $status
