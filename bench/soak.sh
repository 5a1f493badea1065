#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long session on the real program under its own Xvfb and sound server:
# EXERCISES whole exercises typed at full speed by keyboard, each verdict's
# sound cut off by the next exercise, and every tenth one followed by one more
# verdict that is left to play alone while the sink is recorded and its length
# checked. Prints the exercises run, the
# sounds recorded whole, and the program's memory at the start and the end.
# Usage: soak.sh CONTARELLO_BINARY SOUND_RUNS_BINARY [EXERCISES]
# SOAK_KEEP=DIR keeps the recording of every failed check there.
set -uo pipefail
app=$1
sound_runs=$2
exercises=${3:-2000}
# shellcheck source=../tests/e2e/lib.sh
. "$(dirname "$0")/../tests/e2e/lib.sh"
servers_start

rss_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$app_pid/status"; }

start_app "$app"
sleep 1 # the sounds are readied after the first paint
checked=0
whole=0
started=$SECONDS
for i in $(seq "$exercises"); do
    # 12 + 30, answered 42 (right) or 41 (wrong) in turn.
    answer=$((41 + i % 2))
    xdotool windowfocus "$main" key --delay 8 alt+a 1 2 alt+o 3 0 alt+o 4 ${answer#4} alt+v
    [ "$i" -eq 10 ] && rss_start=$(rss_mb)
    if [ $((i % 10)) -eq 0 ]; then
        sleep 1.2 # this exercise's own sound ends, so the checked one stands alone
        record_start "check"
        pressed=$(date +%s.%N)
        xdotool windowfocus "$main" key alt+v # a fresh verdict on the same answer
        record_stop 1.4
        read -r onset len < <("$sound_runs" "$work/check.wav" | tail -n1 |
            awk -v t0="$rec_t0" -v p="$pressed" '{ printf "%.3f %s\n", $1 - (p - t0), $2 }')
        expected=$([ "$answer" -eq 42 ] && echo 1.06 || echo 0.44)
        checked=$((checked + 1))
        if [ -n "${len:-}" ] && near "$len" "$expected" 0.12 && awk -v o="$onset" 'BEGIN { exit !(o > -0.02) }'; then
            whole=$((whole + 1))
            echo "$onset" >>"$work/onsets"
        else
            echo "exercise $i: expected ${expected} s of sound after the key, heard ${len:-nothing} s" \
                "starting ${onset:-never} s after the key; sounds (onset length peak):" \
                $("$sound_runs" "$work/check.wav")
            [ -n "${SOAK_KEEP:-}" ] && cp "$work/check.wav" "$SOAK_KEEP/exercise-$i.wav"
        fi
    else
        sleep 0.05
    fi
done
kill -0 "$app_pid" 2>/dev/null && alive=yes || alive=no
onsets=$(sort -g "$work/onsets" 2>/dev/null | awk '{ a[NR] = $1 * 1000 } END { if (NR)
    printf "onset after the key (ms, including xdotool) min %.0f median %.0f max %.0f", a[1], a[int((NR + 1) / 2)], a[NR] }')
echo "soak: $onsets"
echo "soak: $exercises exercises in $((SECONDS - started)) s, $whole of $checked checked sounds recorded whole," \
    "RSS ${rss_start:-?} MB after 10 exercises, $(rss_mb) MB at the end, still running: $alive"
[ "$whole" -eq "$checked" ] && [ "$alive" = yes ]
