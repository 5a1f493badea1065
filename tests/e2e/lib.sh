# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests, the benchmarks and the screenshot script:
# helpers that act on windows as a person would, display_start, which starts
# a private Xvfb, and servers_start, which adds a private sound server.
# Sourcing it starts nothing.
cleanup() { # (under set -e too: a process that has already ended is no failure)
    wine_stop # (while its display is still there)
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    sleep 0.2
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    rm -rf "$work"
}

# --- what a test needs ------------------------------------------------------
# shellcheck source=../needs.sh
. "$(dirname "${BASH_SOURCE[0]}")/../needs.sh"
# shellcheck source=../windows/wine.sh
. "$(dirname "${BASH_SOURCE[0]}")/../windows/wine.sh"

# A Windows program (.exe) runs under Wine: run_program PROGRAM [ARGUMENT...].
# It takes the caller's process, so that "run_program ... &" leaves in $! the
# program's own pid, not a subshell's that a signal would not pass on to.
# Under Wine that pid is exit_code.exe's (CONTARELLO_EXIT_CODE), which waits
# for the program and writes the exit code Windows records for it.
run_program() {
    case $1 in
    *.exe) exec wine "$CONTARELLO_EXIT_CODE" "$@" ;;
    *) exec "$@" ;;
    esac
}
# The last exit code exit_code.exe wrote into its output (a file, or stdin).
reported_exit_code() { sed -n 's/^exit code \([0-9]*\)\r*$/\1/p' "$@" | tail -n 1; }
# The exit code of a program started by start_app, once it has ended: the
# one Windows records, under Wine, else the process's own status.
program_exit_code() { # pid
    local status
    wait "$1" 2>/dev/null
    status=$?
    if [ -n "${WINEPREFIX:-}" ]; then reported_exit_code "$work/app.log"; else echo "$status"; fi
}

# --- servers -----------------------------------------------------------------
# On a desktop whose sound server is PipeWire, setup does not install the
# PulseAudio daemon: there the same private server is PipeWire's own, its
# PulseAudio side and its session manager, from this folder's settings only
# and with every device monitor off, so no sound card is ever opened.
private_pipewire() { # the daemon and session manager once; its PulseAudio side each time
    if [ -z "${pipewire_up:-}" ]; then
        mkdir -p "$work/config/wireplumber/main.lua.d" "$work/config/wireplumber/bluetooth.lua.d"
        for monitor in alsa v4l2 libcamera; do
            echo "${monitor}_monitor.enabled = false" >"$work/config/wireplumber/main.lua.d/90-$monitor-off.lua"
        done
        echo "bluez_monitor.enabled = false" >"$work/config/wireplumber/bluetooth.lua.d/90-off.lua"
        # The session manager needs a session bus: a private one.
        session_bus_start "$work/bus" "$work/pulse.log"
        for c in pipewire wireplumber; do
            XDG_CONFIG_HOME=$work/config DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus "$c" >>"$work/pulse.log" 2>&1 &
            pids+=($!)
            sleep 0.3
        done
        pipewire_up=1
    fi
    XDG_CONFIG_HOME=$work/config DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus pipewire-pulse >>"$work/pulse.log" 2>&1 &
    pulse_pid=$! # the PulseAudio side: what the program talks to
    pids+=($pulse_pid)
    for _ in $(seq 300); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
    pactl load-module module-null-sink sink_name=e2e >/dev/null
    for _ in $(seq 300); do pactl set-default-sink e2e 2>/dev/null && break; sleep 0.05; done
}
pulse_start() { # sets pulse_pid; the test may kill and start it again
    if [ "${E2E_SOUND_SERVER:-}" = pipewire ] || ! command -v pulseaudio >/dev/null; then
        private_pipewire
    else
        pulseaudio -n -F "$work/pa.pa" --daemonize=no --exit-idle-time=-1 >>"$work/pulse.log" 2>&1 &
        pulse_pid=$!
        pids+=($pulse_pid)
    fi
    for _ in $(seq 300); do pactl info >/dev/null 2>&1 && return 0; sleep 0.05; done
    echo "no sound server"
    cat "$work/pulse.log"
    return 1
}

session_bus_start() { # socket log: a private session bus, listening on socket
    dbus-daemon --session --nofork --address="unix:path=$1" >>"$2" 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do [ -S "$1" ] && break; sleep 0.05; done
}
wm_start() { # openbox|xfwm4 log: that window manager on the test's display, once it manages it
    case $1 in
    openbox) openbox --sm-disable >>"$2" 2>&1 & ;;
    xfwm4)
        # Xfce's settings daemon answers on the session bus: a private one,
        # never the desktop's. No accessibility bridge in the window manager.
        session_bus_start "$work/wm-bus" "$2"
        DBUS_SESSION_BUS_ADDRESS=unix:path=$work/wm-bus NO_AT_BRIDGE=1 \
            xfwm4 --compositor=off --sm-client-disable >>"$2" 2>&1 &
        ;;
    esac
    pids+=($!)
    for _ in $(seq 300); do xdotool get_desktop >/dev/null 2>&1 && break; sleep 0.05; done
}

# Starts a private Xvfb (SCREEN, 1024x768x24 unless given) in a folder of its
# own, sets DISPLAY, HOME and the XDG folders there, and stops it all on exit.
display_start() { # [SCREEN]
    needs Xvfb:xvfb
    work=$(mktemp -d)
    pids=()
    # A Wine prefix is the test's own, made at its first Windows program.
    unset WINEPREFIX
    trap cleanup EXIT
    # -noreset: without it the server resets whenever its last client leaves,
    # and a setting made by a short-lived client (a keymap) is silently lost.
    # -nolisten unix: clients reach it by the abstract socket, and no
    # /tmp/.X11-unix is left behind on a machine that had none.
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -nolisten unix -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$work/display")"

    # Every program a test starts writes here, never in the real home: Mesa's
    # shader cache follows XDG_CACHE_HOME, not HOME.
    export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
        XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share
    mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# display_start, and a private sound server (null sink "e2e") beside it.
servers_start() {
    needs Xvfb:xvfb xdotool:xdotool xwininfo:x11-utils pactl:pulseaudio-utils parecord:pulseaudio-utils dbus-daemon:dbus
    command -v pulseaudio >/dev/null || command -v pipewire-pulse >/dev/null ||
        needs pulseaudio:pulseaudio
    display_start
    printf '%s\n' 'load-module module-native-protocol-unix auth-anonymous=1' \
        'load-module module-null-sink sink_name=e2e norewinds=1' 'set-default-sink e2e' >"$work/pa.pa"
    pulse_start || exit 1
}

# --- helpers -----------------------------------------------------------------
failures=0
passes=0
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
# Every wait below is for a condition, its ceiling generous: on a busy
# machine (a loaded build server, the sanitizer build beside other suites)
# a window or a sound can take many times as long as on an idle one.
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
wait_window() { # regex [seconds [pid]]: prints the window id; gives up if pid ends
    local end=$((SECONDS + ${2:-60})) id
    while [ $SECONDS -lt $end ] && { [ -z "${3:-}" ] || kill -0 "$3" 2>/dev/null; }; do
        id=$(window "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}
until_true() { # seconds command...: until the command succeeds, or seconds have passed
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.05
    done
}
wait_gone() { # regex [seconds]: until the window system shows no such window
    local end=$((SECONDS + ${2:-30}))
    while [ -n "$(window "$1")" ] && [ $SECONDS -lt $end ]; do sleep 0.05; done
}
# The client area's top-left corner on the screen. (xdotool's own answer is
# off by the frame's height once a window manager has framed the window.)
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'; }
click() { # window x y (client coordinates)
    local ox oy
    focus "$1"
    read -r ox oy < <(origin "$1")
    # (--sync would wait forever when the pointer is already there)
    xdotool mousemove $((ox + $2)) $((oy + $3)) sleep 0.05 click 1
    sleep 0.15
}
# With no window manager, raising and focusing a window is what a click on it
# would do for a person. Wine takes the keyboard from a window only when the
# window manager activates another (its tests run under one).
focus() {
    if [ -n "${WINEPREFIX:-}" ]; then
        xdotool windowactivate --sync "$1" 2>/dev/null
        local end=$((SECONDS + 10))
        until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] || [ $SECONDS -ge $end ]; do sleep 0.02; done
    else
        xdotool windowraise "$1" windowfocus "$1" 2>/dev/null
    fi
    sleep 0.05
}
type_keys() { focus "$1"; xdotool type --delay 30 "$2"; sleep 0.1; }
key() { focus "$1"; shift; xdotool key "$@"; sleep 0.1; }
record_start() { # sets rec_t0, the wall-clock time of the recording's first sample
    local file=$work/$1.wav size=0 end=$((SECONDS + 20))
    rm -f "$file" # an earlier recording of the same name would date this one wrong
    parecord --latency-msec=20 --rate=44100 --channels=2 --format=s16le -d e2e.monitor --file-format=wav "$file" &
    rec=$!
    while [ $SECONDS -lt $end ]; do
        size=$(stat -c %s "$file" 2>/dev/null || echo 0)
        [ "$size" -gt 44 ] && break
        sleep 0.005
    done
    # Bytes past the 44-byte header, at 4 bytes a frame, date back to sample 0.
    rec_t0=$(awk -v now="$(date +%s.%N)" -v s="$size" 'BEGIN { printf "%.6f", now - (s - 44) / 176400 }')
    sleep 0.3
}
record_stop() { sleep "$1"; kill -INT "$rec"; wait "$rec" 2>/dev/null; }
# A sound has ended when the server has no playback stream left. Waits for
# one to start (20 s at most), then until none has been left for 0.15 s: a
# verdict that cuts the one before drops a stream and starts the next within
# that time.
streams() { pactl list short sink-inputs 2>/dev/null | wc -l; }
sound_done() {
    local end=$((SECONDS + 20)) quiet=0
    until [ "$(streams)" -gt 0 ]; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.02
    done
    end=$((SECONDS + 30))
    while [ $quiet -lt 8 ] && [ $SECONDS -lt $end ]; do
        if [ "$(streams)" -eq 0 ]; then quiet=$((quiet + 1)); else quiet=0; fi
        sleep 0.02
    done
}
# The program has opened its sound module and reached the server.
sound_ready() {
    local end=$((SECONDS + 30))
    until pactl list clients 2>/dev/null | grep -q 'application.name = "Contarello"'; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.02
    done
}
# Until process pid has ended, or seconds (30) have passed.
wait_exit() { # pid [seconds]
    local end=$((SECONDS + ${2:-30}))
    while kill -0 "$1" 2>/dev/null && [ $SECONDS -lt $end ]; do sleep 0.05; done
}
# How long a recording heard the program's sound. Natively, from its first
# sound to its last, so that a break inside counts against the sound module.
# Under Wine the player is Wine's own: starved on a busy machine, it breaks
# off and fills the break, and the stream's end, with zero bytes, which the
# clips' 8-bit unsigned samples sound as full-scale DC (seen at load 6 on two
# cores, in 30 ms bursts). Neither is the program's or what Windows plays, so
# there the 5 ms spans that sound below full scale are counted instead.
sound_seconds() {
    if [ -n "${WINEPREFIX:-}" ]; then
        sox "$work/$1.wav" -t dat - remix 1 2>/dev/null | awk '!/^;/ {
            t = int($1 * 200); v = $2 < 0 ? -$2 : $2; if (v > peak[t]) peak[t] = v }
            END { for (t in peak) if (peak[t] > 0.005 && peak[t] < 0.99) n++; printf "%.3f\n", n / 200 }'
        return
    fi
    sox "$work/$1.wav" "$work/$1-trim.wav" silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse 2>/dev/null
    soxi -D "$work/$1-trim.wav" 2>/dev/null || echo 0
}
near() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= t) }'; }
shot() { import -window "${2:-root}" "$1"; } # file [window]

start_app() { # binary: sets app_pid and main (the exercise window), or exits
    # A Windows program's prefix is the test's own, made here, before the
    # program starts: in this shell, and not in the time the window is given.
    case $1 in *.exe)
        : "${CONTARELLO_EXIT_CODE:?the Windows tests run exit_code.exe}"
        [ -n "${WINEPREFIX:-}" ] || wine_start "$work" || exit 1
        ;;
    esac
    run_program "$1" >"$work/app.log" 2>&1 &
    app_pid=$!
    pids+=($app_pid)
    main=$(wait_window '^Contarello - esercizi$' 60 "$app_pid")
    check "the exercise window appears" test -n "$main"
    [ -n "$main" ] || { cat "$work/app.log"; exit 1; }
}

# The centre of a control, in its window's client coordinates, read from the
# form itself (tests/harness/forms.py) so that no script can drift from it:
# centre FORM NAME.
harness_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../harness" && pwd)
centre() { /usr/bin/python3 "$harness_dir/forms.py" centre "$1" "$2"; }
PLUS=$(centre exercisewindow additionButton)
DIV=$(centre exercisewindow divisionButton)
OK1=$(centre exercisewindow firstOkButton)
OK2=$(centre exercisewindow secondOkButton)
VAI=$(centre exercisewindow vaiButton)
ANSWER=$(centre exercisewindow answerEntry)
ESCI=$(centre exercisewindow esciButton)
VERDICT_BUTTON=$(centre verdictwindow verdictButton)


# Chooses an operation and types and confirms both operands: exercise WINDOW
# SELECTOR FIRST SECOND (the selector as one of the coordinates above).
exercise() {
    click "$1" $2
    type_keys "$1" "$3"
    click "$1" $OK1
    type_keys "$1" "$4"
    click "$1" $OK2
}
