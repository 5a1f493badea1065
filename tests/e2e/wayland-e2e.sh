#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland compositor: weston, its X11 backend nested in
# the test's own Xvfb so that xdotool can type into it. Both windows must
# appear with their titles and the menu entry's app id, and a whole exercise
# typed at the keyboard must end in the right verdict, heard.
# Usage: wayland-e2e.sh CONTARELLO_BINARY SOUND_RUNS_BINARY
set -uo pipefail
app=$1
sound_runs=$2
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
needs weston:weston sox:sox soxi:sox
# (libqwayland-generic.so up to Qt 6.8, libqwayland.so since)
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland*.so' >/dev/null ||
    skip_missing "Qt's Wayland platform plugin (qt6-wayland)"
servers_start

weston --backend=x11-backend.so --width=800 --height=600 --socket=wayland-e2e --idle-time=0 --no-config \
    >"$work/weston.log" 2>&1 &
pids+=($!)
until_true 60 test -S "$XDG_RUNTIME_DIR/wayland-e2e"
check "weston is running" test -S "$XDG_RUNTIME_DIR/wayland-e2e"
[ -S "$XDG_RUNTIME_DIR/wayland-e2e" ] || { cat "$work/weston.log"; exit 1; }

# The protocol log shows what the program tells the compositor about its windows.
requests() { grep -o "$1([^)]*)" "$work/app.log" | sort -u; }
titled() { requests set_title | grep -q "$1"; } # (read anew at each try)
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-e2e WAYLAND_DEBUG=client "$app" \
    >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
until_true 60 titled '"Contarello - esercizi"'
check "the exercise window appears with its title" grep -q '"Contarello - esercizi"' <(requests set_title)
check "its app id is the menu entry's" grep -qx 'set_app_id("io.github.contarello.contarello")' <(requests set_app_id)
sound_ready # the sounds are readied after the first paint

# Keys go to the compositor's window under the pointer, then to the focused
# client: once the compositor has given the program the keyboard. (The log
# names an object wl_keyboard@16 up to libwayland 1.22, wl_keyboard#16 since.)
check "the compositor gives the exercise window the keyboard" \
    until_true 60 grep -qE 'wl_keyboard[@#][0-9]+\.enter' "$work/app.log"
xdotool mousemove 400 300
record_start exercise
xdotool key --delay 60 alt+a 1 2 alt+o 3 0 alt+o 4 2 alt+v
until_true 60 titled '"Risultato"'
check "the verdict window appears with its title" grep -q '"Risultato"' <(requests set_title)
sound_done
record_stop 0.3
heard=$("$sound_runs" "$work/exercise.wav" | tail -n1 | awk '{ print $2 }')
check "12 + 30 answered 42 by keyboard is right: the success sound is heard whole (${heard:-nothing} s)" \
    near "${heard:-0}" 1.06 0.12
check "the program is still running" kill -0 "$app_pid"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
