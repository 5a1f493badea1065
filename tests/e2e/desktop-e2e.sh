#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same windows on every desktop: the real program under openbox, once with
# no platform theme, then as on a KDE Plasma desktop with Breeze Dark and as
# on GNOME with Qt's GTK theme and Adwaita dark. Each run types one exercise,
# a wrong answer and a number that is no number; the client areas of the
# exercise window, the verdict window and the message box must match the
# first run's pixel for pixel.
# Usage: desktop-e2e.sh CONTARELLO_BINARY
set -uo pipefail
app=$1
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
needs openbox:openbox import:imagemagick compare:imagemagick
servers_start
wm_start openbox "$work/openbox.log"

gtk_plugin=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null | head -n1)
[ -n "$gtk_plugin" ] || skip_missing "Qt's GTK platform theme (qt6-gtk-platformtheme)"
mkdir -p "$XDG_CONFIG_HOME"
cp "$(dirname "$0")/fixtures/kdeglobals-breeze-dark" "$XDG_CONFIG_HOME/kdeglobals"

# The program has nothing left to do: its main thread sleeps, and has used
# no processor time between two looks. (A program that a busy machine keeps
# waiting is runnable, not sleeping, and its window may not be drawn yet.)
idle() { # pid
    local a b
    a=$(awk '{ print $3, $14 + $15 }' "/proc/$1/stat" 2>/dev/null)
    sleep 0.1
    b=$(awk '{ print $3, $14 + $15 }' "/proc/$1/stat" 2>/dev/null)
    [ "${a%% *}" = S ] && [ "$a" = "$b" ]
}
# A shot once the program is idle and its window has stopped changing: two
# alike in a row, the program idle between them (30 s at most).
settled_shot() { # window file
    local previous=$work/previous.png end=$((SECONDS + 30))
    import -window "$1" "$previous" 2>/dev/null
    while [ $SECONDS -lt $end ]; do
        idle "$app_pid" || continue
        import -window "$1" "$2" 2>/dev/null
        cmp -s "$2" "$previous" && idle "$app_pid" && return 0
        cp "$2" "$previous"
    done
}
# A shot that matches the reference, or the last one after 30 seconds.
matching_shot() { # window file reference
    local end=$((SECONDS + 30))
    while [ $SECONDS -lt $end ]; do
        import -window "$1" "$2" 2>/dev/null
        [ "$(differing "$2" "$3")" = 0 ] && return 0
        sleep 0.05
    done
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 | awk '{ print $1 }'; }
press() { xdotool windowactivate --sync "$1" 2>/dev/null; xdotool key --delay 40 "${@:2}"; }

run() { # name, then the environment of the desktop
    local name=$1 shoot=settled_shot
    shift
    [ "$name" = default ] || shoot=matching_shot
    env -u QT_QPA_PLATFORMTHEME -u XDG_CURRENT_DESKTOP -u KDE_SESSION_VERSION -u GTK_THEME "$@" "$app" \
        >"$work/app-$name.log" 2>&1 &
    app_pid=$!
    pids+=($app_pid)
    local start=$SECONDS
    main=$(wait_window '^Contarello - esercizi$' 120 "$app_pid")
    [ -n "$main" ] || { echo "FAIL - $name: the exercise window did not appear"; cat "$work/app-$name.log"; return 1; }
    echo "     $name: the exercise window after $((SECONDS - start)) s"
    if [ "$name" = gtk ]; then
        until_true 30 grep -q libqgtk3 "/proc/$app_pid/maps"
        check "gtk: the program runs with Qt's GTK theme" grep -q libqgtk3 "/proc/$app_pid/maps"
    fi
    press "$main" alt+a 1 2 alt+o 3 0 alt+o 4 1
    $shoot "$main" "$work/$name-exercise.png" "$work/default-exercise.png"
    press "$main" alt+v
    verdict=$(wait_window '^Risultato$' 60)
    [ -n "$verdict" ] && $shoot "$verdict" "$work/$name-verdict.png" "$work/default-verdict.png"
    xdotool key Return
    wait_gone '^Risultato$'
    press "$main" alt+s x alt+o
    box=$(wait_window '^contarello$' 60)
    [ -n "$box" ] && $shoot "$box" "$work/$name-box.png" "$work/default-box.png"
    xdotool key Return
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null
}

run default
for shot in exercise verdict box; do
    check "default: the $shot is on screen" test -s "$work/default-$shot.png"
done
run kde XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
run gtk QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
for desktop in kde gtk; do
    for shot in exercise verdict box; do
        n=$(differing "$work/$desktop-$shot.png" "$work/default-$shot.png")
        check "$desktop: the $shot is drawn as with no theme (${n:-no picture} pixels differ)" test "${n:-x}" = 0
        [ -n "${E2E_ARTIFACTS:-}" ] && cp "$work/$desktop-$shot.png" "$work/default-$shot.png" "$E2E_ARTIFACTS/"
    done
done

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
