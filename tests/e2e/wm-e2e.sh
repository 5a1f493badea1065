#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real window manager (openbox, or Xfce's xfwm4 as
# on FUSS's school desktops, in its own Xvfb): both windows centred by their
# outer size, frame included, the verdict window taking the keyboard and
# giving it back, and the keyboard alone pressing each kind of button.
# Usage: wm-e2e.sh CONTARELLO_BINARY [openbox|xfwm4]
set -uo pipefail
app=$1 wm=${2:-openbox}
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
needs "$wm:$wm" xprop:x11-utils xwininfo:x11-utils import:imagemagick
servers_start
wm_start "$wm" "$work/wm.log"
wm_pid=${pids[-1]}
echo "     window manager: $wm"

read -r screen_w screen_h < <(xdotool getdisplaygeometry)
# The outer rectangle of a window as the window manager framed it: x y w h.
outer() {
    local x y w h l r t b
    # (xdotool's window position counts the frame's border twice)
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) "$t"
}
is_centred() { # x y w h t: framed, its outer centre within a pixel of the screen's
    [ "${5:-0}" -gt 0 ] && near $((2 * $1 + $3)) "$screen_w" 2 && near $((2 * $2 + $4)) "$screen_h" 2
}
centred() { # window name: once framed and read twice alike, centred by its frame
    # (on a busy machine the frame extents come late, and the program may
    # still be moving the window: it must come to rest centred)
    local x y w h t previous= now end=$((SECONDS + 30))
    while [ $SECONDS -lt $end ]; do
        read -r x y w h t < <(outer "$1")
        now="$x $y $w $h $t"
        [ "$now" = "$previous" ] && is_centred $now && break
        previous=$now
        sleep 0.05
    done
    echo "     $2: frame at $x,$y, $w x $h (title bar $t px) on a $screen_w x $screen_h screen"
    is_centred $now
}
colour_at() { import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | tail -n1 | grep -o '#[0-9A-F]\{6\}'; }
colour_is() { [ "$(colour_at "$1" "$2" "$3")" = "$4" ]; } # window x y colour
press() { xdotool windowactivate --sync "$1" 2>/dev/null; xdotool key --delay 80 "${@:2}"; sleep 0.3; }

start_app "$app"
check "the exercise window is centred by its frame" centred "$main" "exercise window"

# Enter presses the focused button; here "Cancella", reached by Tab, with keypad Enter.
read -r px py < <(centre exercisewindow firstBox)
press "$main" alt+a 5
check "Alt+A shows the first number box" until_true 30 colour_is "$main" "$px" "$py" "#FFFFFF"
press "$main" Tab KP_Enter
check "keypad Enter on the focused Cancella clears the exercise" until_true 30 colour_is "$main" "$px" "$py" "#FFB7B7"

# The verdict window: centred by its frame the first time, taking the keyboard
# itself, closed by Enter on its button, the keyboard back in the exercise.
active() { # window id [seconds]: until it is the active window
    local end=$((SECONDS + ${2:-30}))
    until [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.05
    done
}
press "$main" alt+a 2 alt+o 3 alt+o 5 alt+v
verdict=$(wait_window '^Risultato$' 60)
check "5 to 2 + 3 opens Risultato" test -n "$verdict"
[ -n "$verdict" ] && check "the verdict window is centred by its frame" centred "$verdict" "verdict window"
check "the verdict window takes the keyboard" active "$verdict"
xdotool key Return
wait_gone '^Risultato$'
check "Return on its focused button closes Risultato" test -z "$(window '^Risultato$')"
check "the keyboard goes back to the exercise window" active "$main"

# Not kept above the exercise window: the child can bring that to the front.
press "$main" alt+v
verdict=$(wait_window '^Risultato$' 60)
on_top() { # the topmost of our two windows, by the window manager's stacking order
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep -E '^0x' |
        while read -r id; do case $((id)) in "$main" | "$verdict") echo $((id)) ;; esac; done | tail -n1
}
xdotool windowactivate --sync "$main" 2>/dev/null
is_on_top() { [ "$(on_top)" = "$1" ]; }
check "the exercise window comes in front of the open verdict window" until_true 30 is_on_top "$main"
xdotool windowactivate --sync "$verdict" 2>/dev/null
xdotool key Return
wait_gone '^Risultato$'

# A refusal's message box, with no parent window: centred on the screen too,
# every time (for a moment after it is framed, Qt's idea of its frame is wrong,
# and a box centred by that stood 80 px right and 26 px low).
for attempt in 1 2 3 4; do
    press "$main" alt+a x alt+o
    box=$(wait_window '^contarello$' 60)
    check "OK on a number that is no number opens a message box ($attempt)" test -n "$box"
    [ -n "$box" ] || break
    check "the message box is centred by its frame ($attempt)" centred "$box" "message box"
    xdotool key Return
    wait_gone '^contarello$'
done

# A window manager slowed by a busy machine frames the window seconds after the
# program showed it (here it is stopped meanwhile): centred by its frame all the same.
kill "$app_pid"
wait_exit "$app_pid"
check "the first program has gone" test -z "$(window '^Contarello - esercizi$')"
kill -STOP "$wm_pid"
"$app" >"$work/late.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
until_true 30 xdotool search --name '^Contarello - esercizi$' >/dev/null 2>&1
sleep 1.5 # the stall itself
kill -CONT "$wm_pid"
main=$(wait_window '^Contarello - esercizi$' 30)
check "framed late, the exercise window appears" test -n "$main"
[ -n "$main" ] && check "framed late, the exercise window is centred by its frame" centred "$main" "exercise window, framed late"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
