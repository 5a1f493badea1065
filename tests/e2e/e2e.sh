#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real contarello binary from outside, as a person would: its own
# Xvfb and PulseAudio (null sink, monitor recorded), mouse clicks at the
# components' places and typed keys through xdotool.
# Usage: e2e.sh CONTARELLO_BINARY ARTIFACT_DIR
set -uo pipefail
app=$1
artifacts=$2
mkdir -p "$artifacts"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
needs sox:sox soxi:sox import:imagemagick
servers_start

# --- from a console: no usable screen is one line of ours and exit code 1, never
# Qt's abort (Qt's own reason, if it gave one, indented under it) ----------------
# (Linux only: a Windows program always has its desktop, and no console.)
console_checks() {
    for bad in "DISPLAY=" "DISPLAY=:89" "DISPLAY= QT_QPA_PLATFORM=nonesuch"; do
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $bad "$app" >"$work/bad.log" 2>&1
        code=$?
        check "with $bad: exit code 1 (got $code), our line first, the rest indented: $(head -n1 "$work/bad.log")" \
            bash -c "[ $code -eq 1 ] && head -n1 '$work/bad.log' | grep -q '^contarello: ' &&
                ! tail -n +2 '$work/bad.log' | grep -qv '^  '"
    done
    for option in --help --version; do
        env -u DISPLAY -u WAYLAND_DISPLAY "$app" "$option" >"$work/option.out" 2>"$work/option.err"
        code=$?
        check "$option without a display: exit code 0 (got $code), an answer on stdout, nothing on stderr" \
            bash -c "[ $code -eq 0 ] && [ -s '$work/option.out' ] && [ ! -s '$work/option.err' ]"
    done
    check "--version names the program and its version" grep -Eqx 'contarello [0-9]+\.[0-9]+\.[0-9]+' "$work/option.out"
    # A console without a login session has no XDG_RUNTIME_DIR, and a fresh root
    # or a container no LANG or LC_* at all: the start is quiet all the same
    # (Qt's fallback folder goes to this test's TMPDIR; the character type
    # becomes UTF-8 without Qt's four lines about it).
    mkdir -p "$work/tmp"
    unset_locale=()
    for v in LANG LANGUAGE $(env | grep -o '^LC_[A-Z_]*'); do unset_locale+=(-u "$v"); done
    env -u XDG_RUNTIME_DIR "${unset_locale[@]}" TMPDIR="$work/tmp" PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native" \
        "$app" >"$work/quiet.log" 2>&1 &
    quiet_pid=$!
    pids+=($quiet_pid)
    # Qt's warning would come while the application is made, before any window.
    wait_window '^Contarello - esercizi$' 60 >/dev/null
    kill "$quiet_pid"
    wait "$quiet_pid" 2>/dev/null
    check "started without XDG_RUNTIME_DIR, LANG or LC_*, it prints nothing: $(head -c 200 "$work/quiet.log")" test ! -s "$work/quiet.log"
}
case $app in
*.exe)
    # Wine keeps its windows' stacking and focus to itself unless a window
    # manager asks: as on a real desktop, one is there.
    echo "     (a Windows program under Wine: no console checks; under openbox)"
    needs openbox:openbox
    wm_start openbox "$work/wm.log"
    ;;
*) console_checks ;;
esac

# --- the program ---------------------------------------------------------------
start_app "$app"
check "the verdict window is hidden at start" test -z "$(window '^Risultato$')"

# 12 + 30 answered 42: the right verdict and the long jingle.
exercise "$main" "$PLUS" 12 30
type_keys "$main" 42
record_start right
click "$main" $VAI
verdict=$(wait_window '^Risultato$' 60)
sound_done
record_stop 0.3
check "42 to 12 + 30 opens Risultato" test -n "$verdict"
right=$(sound_seconds right)
echo "     sound heard: ${right}s"
check "the success sound lasts about 1.06 s" near "$right" 1.06 0.12
shot "$artifacts/verdict-right.png"

# Answered 41 with the verdict still open: a fresh wrong verdict and the short sound.
# (The child clicks into the answer box first.)
click "$main" $ANSWER
key "$main" BackSpace BackSpace
type_keys "$main" 41
record_start wrong
click "$main" $VAI
sound_done
record_stop 0.3
wrong=$(sound_seconds wrong)
echo "     sound heard: ${wrong}s"
check "the error sound lasts about 0.44 s" near "$wrong" 0.44 0.1
check "Risultato is still shown" test -n "$(window '^Risultato$')"
shot "$artifacts/verdict-wrong.png"

# 7 : 0 gives the error box, captioned with the application title, and no verdict.
verdict=$(window '^Risultato$')
click "$verdict" $VERDICT_BUTTON
wait_gone '^Risultato$'
check "the verdict window's button hides it" test -z "$(window '^Risultato$')"
exercise "$main" "$DIV" 7 0
type_keys "$main" 1
click "$main" $VAI
box=$(wait_window '^contarello$' 60)
check "7 : 0 opens the error box" test -n "$box"
check "no verdict after 7 : 0" test -z "$(window '^Risultato$')"
shot "$artifacts/division-by-zero.png"
[ -n "$box" ] && key "$box" Return
wait_gone '^contarello$'
check "the error box is dismissed" test -z "$(window '^contarello$')"

# Ctrl+letter arrives as its control character (so "OK" refuses it). (That
# Alt combinations type nothing is checked, more closely, by the AT-SPI test.)
focus "$main"
xdotool key alt+a 7
click "$main" $OK1
key "$main" 5 ctrl+a
click "$main" $OK2
box=$(wait_window '^contarello$' 60)
check "Ctrl+A is typed as a character: 5 and it is not a number" test -n "$box"
[ -n "$box" ] && key "$box" Return
wait_gone '^contarello$'

# By keys alone, as a child without the mouse, through the platform's own
# key path (Windows' Alt keys are system keys, which Wine delivers as Windows
# does): the shortcuts reach their buttons and Enter presses the focused one.
# A shortcut presses its button once: pressed twice, the refusal of a number
# that is no number would come twice, one box over the other.
key "$main" alt+a
type_keys "$main" x
key "$main" alt+o
box=$(wait_window '^contarello$' 60)
check "by keys alone, Alt+O on x opens the refusal" test -n "$box"
[ -n "$box" ] && key "$box" Return
wait_gone '^contarello$'
check "Return on the refusal leaves no box: Alt+O pressed OK once" test -z "$(window '^contarello$')"
key "$main" alt+a
type_keys "$main" 12
key "$main" alt+o
type_keys "$main" 30
key "$main" alt+o
type_keys "$main" 42
record_start keys
key "$main" alt+v
verdict=$(wait_window '^Risultato$' 60)
sound_done
record_stop 0.3
by_keys=$(sound_seconds keys)
check "by keys alone (Alt+A, Alt+O, Alt+V), 12 + 30 = 42 is right: the success sound (${by_keys}s)" \
    near "$by_keys" 1.06 0.12
# The verdict's button has the keyboard: Enter presses it, once.
[ -n "$verdict" ] && key "$verdict" Return
wait_gone '^Risultato$'
check "Enter on the verdict's button closes it" test -z "$(window '^Risultato$')"

# Closing the exercise window while Risultato is open ends the program with 0.
exercise "$main" "$DIV" 7 5
type_keys "$main" 1
click "$main" $VAI
check "7 : 5 answered 1 opens Risultato" test -n "$(wait_window '^Risultato$' 60)"
shot "$artifacts/verdict-remainder.png"
click "$main" $ESCI
wait_exit "$app_pid"
if kill -0 "$app_pid" 2>/dev/null; then
    check "ESCI ends the program" false
else
    code=$(program_exit_code "$app_pid")
    check "ESCI ends the program with exit code 0 (got ${code:-none})" test "${code:-1}" -eq 0
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
