#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Listens to the real sound server's sink through a long session of verdicts
# and checks that every sound the child should hear is heard whole: after a
# burst of fresh verdicts, after a wrong answer corrected at once, after the
# sound server dies and comes back, and through 50 verdicts in a row. With no
# server at all the program stays silent and says so once.
# Usage: sound-e2e.sh CONTARELLO_BINARY SOUND_RUNS_BINARY
set -uo pipefail
app=$1
sound_runs=$2
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
needs sox:sox soxi:sox
servers_start

RIGHT=1.06 # seconds of sound in the success jingle
WRONG=0.44 # and in the error sound
runs() { "$sound_runs" "$work/$1.wav"; } # onset length peak, one sound a line
lengths() { runs "$1" | awk '{ printf "%s ", $2 }'; }
last_length() { runs "$1" | tail -n1 | awk '{ print $2 }'; }
vai() { # clicks "VAI" without raising anything over it
    xdotool mousemove $((ox + ${VAI% *})) $((oy + ${VAI#* })) click 1
}

start_app "$app"
read -r ox oy < <(origin "$main")
exercise "$main" "$PLUS" 12 30
type_keys "$main" 42
sound_ready # the sounds are readied after the first paint
vai
verdict=$(wait_window '^Risultato$' 60)
check "42 to 12 + 30 opens Risultato" test -n "$verdict"
# Moved aside, as a child would, so that it no longer covers "VAI".
xdotool windowmove "$verdict" 0 0
sound_done

# A burst of fresh verdicts, each cutting the one before: the last plays whole.
# Each bound is measured from a moment whose error on a busy machine can only
# help it. The last click cannot leave before 29 pauses of 60 ms after the
# burst begins, so the last sound must go on a whole jingle past that (a
# click sent or handled late only adds to it; a time read after xdotool
# returns would not: that read can come late and fail the check). And it must
# end within one jingle of its stream's start as the sound server announces
# it (announced late, the stream only looks shorter).
stdbuf -oL pactl subscribe 2>/dev/null | while IFS= read -r line; do
    case $line in *"'new' on sink-input"*) date +%s.%N ;; esac
done >"$work/new-streams" &
pids+=($!)
record_start burst
clicks=30 pause_ms=60
burst_start=$(date +%s.%N)
xdotool mousemove $((ox + ${VAI% *})) $((oy + ${VAI#* })) click --repeat $clicks --delay $pause_ms 1
sound_done
record_stop 0.1
last_start=$(tail -n1 "$work/new-streams")
read -r after_click after_start < <(runs burst | tail -n1 |
    awk -v t0="$rec_t0" -v c="$burst_start" -v last=$(((clicks - 1) * pause_ms)) -v s="${last_start:-0}" \
        '{ printf "%.3f %.3f", t0 + $1 + $2 - (c + last / 1000), t0 + $1 + $2 - s }')
check "the last of $clicks quick verdicts is heard whole (${after_click:-no} s of sound after the last click could leave, ${after_start:-no} s after its stream began)" \
    awk -v c="${after_click:-0}" -v s="${after_start:-9}" -v r=$RIGHT 'BEGIN { exit !(c >= r - 0.1 && s <= r + 0.25) }'
record_start after-burst
vai
sound_done
record_stop 0.1
check "the verdict after the burst is heard whole ($(lengths after-burst)s)" near "$(last_length after-burst)" $RIGHT 0.12

# A wrong answer corrected at once: its sound is cut, the right one plays whole.
record_start corrected
key "$main" BackSpace BackSpace
type_keys "$main" 41
vai
sleep 0.15
type_keys "$main" 42
vai
sound_done
record_stop 0.1
len=$(last_length corrected)
check "a wrong answer corrected at once ends in the whole success sound (${len:-nothing} s)" \
    awk -v l="${len:-0}" -v r=$RIGHT -v w=$WRONG 'BEGIN { exit !(l >= r - 0.08 && l <= r + w + 0.1) }'

# The sound server killed in the middle of a sound, then started again.
vai
sleep 0.3
kill -9 "$pulse_pid"
wait "$pulse_pid" 2>/dev/null
sleep 0.5
pulse_start
check "the sound server is back" eval "pactl info >/dev/null"
record_start restart
for _ in $(seq 8); do
    vai
    sound_done # its 0.15 s of silence after each sound let the recording tell them apart
done
record_stop 0.3
heard=$(lengths restart)
n=$(runs restart | awk -v r=$RIGHT '$2 >= r - 0.12 && $2 <= r + 0.12' | wc -l)
check "after the server came back, 8 of 8 verdicts are heard whole (heard: ${heard:-nothing})" test "$n" -eq 8

# 50 verdicts in a row, wrong and right in turn, each heard whole.
record_start fifty
expected=()
for i in $(seq 50); do
    focus "$main"
    if [ $((i % 2)) -eq 1 ]; then
        xdotool key BackSpace BackSpace type 41 # a wrong answer replaces 42
        vai
        expected+=($WRONG)
        sound_done
    else
        xdotool type 42 # after a wrong answer the box holds "0" again
        vai
        expected+=($RIGHT)
        sound_done
    fi
done
record_stop 0.3
mapfile -t got < <(runs fifty | awk '{ print $2 }')
whole=0
for i in "${!expected[@]}"; do
    near "${got[$i]:-0}" "${expected[$i]}" 0.12 && whole=$((whole + 1))
done
check "50 verdicts in a row: ${#got[@]} sounds recorded, $whole of 50 whole in the right order" \
    test "${#got[@]}" -eq 50 -a "$whole" -eq 50
[ "$whole" -eq 50 ] || echo "     heard: ${got[*]}"
check "the program is still running" kill -0 "$app_pid"
kill "$app_pid"
wait "$app_pid" 2>/dev/null

# No sound server at all: silence, and one line on stderr saying so.
PULSE_SERVER=unix:$work/no-such-server "$app" >"$work/none.log" 2>&1 &
none_pid=$!
pids+=($none_pid)
other=$(wait_window '^Contarello - esercizi$' 60)
if [ -n "$other" ]; then
    read -r ox oy < <(origin "$other")
    exercise "$other" "$PLUS" 1 1
    type_keys "$other" 2
    # The module says it when it first tries the server, after the first paint.
    end=$((SECONDS + 30))
    until [ -s "$work/none.log" ] || [ $SECONDS -ge $end ]; do sleep 0.05; done
    # Then three verdicts more, each trying again: none may say it again.
    for _ in 1 2 3; do
        focus "$other"
        vai
        sleep 0.3
    done
    sleep 0.5
fi
check "without a sound server the program keeps running" kill -0 "$none_pid"
lines=$(wc -l <"$work/none.log")
check "without a sound server it says so in one line on stderr (got $lines)" test "$lines" -eq 1
sed 's/^/     stderr: /' "$work/none.log" | head -n 5

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
