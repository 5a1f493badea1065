#!/usr/bin/env bash
# Drives the real contarello binary from outside, as a person would: its own
# Xvfb and PulseAudio (null sink, monitor recorded), mouse clicks at the
# components' places and typed keys through xdotool.
# Usage: e2e.sh CONTARELLO_BINARY ARTIFACT_DIR
set -uo pipefail
app=$1
artifacts=$2
mkdir -p "$artifacts"
work=$(mktemp -d)
pids=()
failures=0
passes=0

cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    sleep 0.2
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

check() { # description, then a command that must succeed
    local what=$1
    shift
    if "$@"; then
        echo "ok   - $what"
        passes=$((passes + 1))
    else
        echo "FAIL - $what"
        failures=$((failures + 1))
    fi
}

# --- servers -----------------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"

export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$work/pa.pa" <<'PA'
load-module module-native-protocol-unix auth-anonymous=1
load-module module-null-sink sink_name=e2e norewinds=1
set-default-sink e2e
PA
pulseaudio -n -F "$work/pa.pa" --daemonize=no --exit-idle-time=-1 >"$work/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl info >/dev/null 2>&1 || { echo "no sound server"; cat "$work/pulse.log"; exit 1; }

# --- helpers -----------------------------------------------------------------
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
wait_window() { # regex [seconds]: prints the window id
    local end=$((SECONDS + ${2:-10})) id
    while [ $SECONDS -lt $end ]; do
        id=$(window "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}
origin() { xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'; }
click() { # window x y (client coordinates)
    local ox oy
    focus "$1"
    read -r ox oy < <(origin "$1")
    # (--sync would wait forever when the pointer is already there)
    xdotool mousemove $((ox + $2)) $((oy + $3)) sleep 0.05 click 1
    sleep 0.15
}
# With no window manager, raising and focusing a window is what a click on it
# would do for a person.
focus() { xdotool windowraise "$1" windowfocus "$1" 2>/dev/null; sleep 0.05; }
type_keys() { focus "$1"; xdotool type --delay 30 "$2"; sleep 0.1; }
key() { focus "$1"; shift; xdotool key "$@"; sleep 0.1; }
record_start() { parecord --latency-msec=20 -d e2e.monitor --file-format=wav "$work/$1.wav" & rec=$!; sleep 0.3; }
record_stop() { sleep "$1"; kill -INT "$rec"; wait "$rec" 2>/dev/null; }
sound_seconds() { # length of the recording between its first and last sound
    sox "$work/$1.wav" "$work/$1-trim.wav" silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse 2>/dev/null
    soxi -D "$work/$1-trim.wav" 2>/dev/null || echo 0
}
near() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= t) }'; }
shot() { import -window root "$artifacts/$1.png"; }

# Client coordinates of the exercise window's components.
PLUS="114 28"; DIV="488 28"; OK1="327 181"; OK2="327 225"; VAI="352 288"; ESCI="561 348"
VERDICT_BUTTON="339 208"

# --- the program ---------------------------------------------------------------
"$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
main=$(wait_window '^Contarello - esercizi$' 20)
check "the exercise window appears" test -n "$main"
[ -n "$main" ] || { cat "$work/app.log"; exit 1; }
check "the verdict window is hidden at start" test -z "$(window '^Risultato$')"

# 12 + 30 answered 42: the right verdict and the long jingle.
click "$main" $PLUS
type_keys "$main" 12
click "$main" $OK1
type_keys "$main" 30
click "$main" $OK2
type_keys "$main" 42
record_start right
click "$main" $VAI
verdict=$(wait_window '^Risultato$' 5)
record_stop 1.8
check "42 to 12 + 30 opens Risultato" test -n "$verdict"
right=$(sound_seconds right)
echo "     sound heard: ${right}s"
check "the success sound lasts about 1.06 s" near "$right" 1.06 0.12
shot verdict-right

# Answered 41 with the verdict still open: a fresh wrong verdict and the short sound.
key "$main" BackSpace BackSpace
type_keys "$main" 41
record_start wrong
click "$main" $VAI
record_stop 1.2
wrong=$(sound_seconds wrong)
echo "     sound heard: ${wrong}s"
check "the error sound lasts about 0.44 s" near "$wrong" 0.44 0.1
check "Risultato is still shown" test -n "$(window '^Risultato$')"
shot verdict-wrong

# 7 : 0 gives the error box, captioned with the application title, and no verdict.
verdict=$(window '^Risultato$')
click "$verdict" $VERDICT_BUTTON
check "the verdict window's button hides it" test -z "$(window '^Risultato$')"
click "$main" $DIV
type_keys "$main" 7
click "$main" $OK1
type_keys "$main" 0
click "$main" $OK2
type_keys "$main" 1
click "$main" $VAI
box=$(wait_window '^contarello$' 5)
check "7 : 0 opens the error box" test -n "$box"
check "no verdict after 7 : 0" test -z "$(window '^Risultato$')"
shot division-by-zero
[ -n "$box" ] && key "$box" Return
sleep 0.3
check "the error box is dismissed" test -z "$(window '^contarello$')"

# Closing the exercise window while Risultato is open ends the program with 0.
click "$main" $DIV
type_keys "$main" 7
click "$main" $OK1
type_keys "$main" 5
click "$main" $OK2
type_keys "$main" 1
click "$main" $VAI
check "7 : 5 answered 1 opens Risultato" test -n "$(wait_window '^Risultato$' 5)"
click "$main" $ESCI
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$app_pid" 2>/dev/null; then
    check "ESCI ends the program" false
else
    wait "$app_pid"
    code=$?
    check "ESCI ends the program with exit code 0 (got $code)" test "$code" -eq 0
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
