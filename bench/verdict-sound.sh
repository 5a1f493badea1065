#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time from a click on "VAI" to the first sample of the verdict's sound in a
# recording of the sound server, on the real program under Xvfb.
# Usage: verdict-sound.sh CONTARELLO_BINARY [RUNS]
#
# The recorder's timeline is pinned to the wall clock by watching its output
# grow: at wall time W it has written S bytes, so its first sample is no later
# than W - S/rate. The smallest such bound over many readings is used, so the
# figure can only err high: by the longest gap between readings (printed as
# the error) and by the sound server's own delivery delay to the recorder,
# which this cannot separate. The readings and the click are made by a small
# X client (xclick.c), so both stand on one clock within a microsecond.
set -uo pipefail
app=$1
runs=${2:-7}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tests/e2e/lib.sh
. "$here/../tests/e2e/lib.sh"
servers_start

xclick=$work/xclick
cc -O2 -o "$xclick" "$here/xclick.c" -lX11 -lXtst || exit 1
rate=44100
bytes_per_second=$((rate * 2))

"$app" >/dev/null 2>&1 &
pids+=($!)
main=$(wait_window '^Contarello - esercizi$' 20) || { echo "no window"; exit 1; }
exercise "$main" "$PLUS" 12 30
type_keys "$main" 42
sleep 1 # the sounds are readied after the first paint

read -r ox oy < <(origin "$main")
results=()
errors=()
silent=0
for run in $(seq "$runs"); do
    raw="$work/rec-$run.raw"
    parec --raw --format=s16le --rate=$rate --channels=1 --latency-msec=5 -d e2e.monitor >"$raw" &
    rec=$!
    while [ ! -s "$raw" ]; do sleep 0.005; done
    focus "$main"
    read -r t0 t_click gap < <("$xclick" "$raw" $bytes_per_second $((ox + ${VAI% *})) $((oy + ${VAI#* })))
    sleep 1.5
    kill -INT "$rec"
    wait "$rec" 2>/dev/null
    onset=$(od -An -v -td2 -w2 "$raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > 328) { print NR - 1; exit } }')
    if [ -z "$onset" ]; then
        # Not noise: a verdict the child does not hear is the program's fault.
        echo "run $run: FAIL, no sound recorded"
        silent=$((silent + 1))
        continue
    fi
    ms=$(awk -v t0="$t0" -v i="$onset" -v r=$rate -v c="$t_click" 'BEGIN { printf "%.1f", (t0 + i * 1e6 / r - c) / 1000 }')
    err=$(awk -v g="$gap" 'BEGIN { printf "%.1f", g / 1000 }')
    echo "run $run: ${ms} ms (error up to ${err} ms)"
    results+=("$ms")
    errors+=("$err")
    # Close the verdict: it stands over "VAI".
    verdict=$(wait_window '^Risultato$' 3) && click "$verdict" $VERDICT_BUTTON
    sleep 0.2
done
echo "sound: $silent of $runs runs silent"
[ ${#results[@]} -gt 0 ] || exit 1
printf '%s\n' "${results[@]}" | sort -g | awk '{ a[NR] = $1 } END {
    m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    printf "sound: ms from VAI to the first sample recorded, %d runs: %.1f / %.1f / %.1f\n", NR, a[1], m, a[NR] }'
printf '%s\n' "${errors[@]}" | sort -g | tail -n1 | awk '{ printf "sound: measuring error at most %.1f ms (figures err high)\n", $1 }'
[ "$silent" -eq 0 ]
