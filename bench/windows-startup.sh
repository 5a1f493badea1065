#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of contarello.exe under Wine against the floor, the smallest Qt
# Widgets program (qt6floor.exe) from the same Qt: one run of each per round,
# in turns, on one private Xvfb and in one Wine prefix whose server stays up
# between runs, as Windows' own services do. Prints min / median / max of the
# time to the window and to its first content, and the ratio of the medians.
# Usage: bench/windows-startup.sh BUILD_DIR [ROUNDS]   (build/windows, 11)
set -euo pipefail
build=$(realpath "$1")
rounds=${2:-11}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tests/e2e/lib.sh
. "$here/../tests/e2e/lib.sh"
display_start 1280x800x24
wine_start "$work"
wineserver -p
declare -A cmd=([floor]="wine $build/qt6floor.exe" [contarello]="wine $build/contarello.exe")
declare -A title=([floor]='^qt6floor$' [contarello]='^Contarello - esercizi$')
for _ in $(seq "$rounds"); do
    for p in floor contarello; do
        XDISPLAY=$DISPLAY QUIET=1 SHOT=none OUTDIR="$work/$p-$RANDOM" "$here/startup.sh" "${cmd[$p]}" "${title[$p]}" 1 |
            sed -n 's/.*time-to-window s \([0-9.]*\) .*time-to-paint s \([0-9.]*\) .*/\1 \2/p' >>"$work/$p.txt"
    done
done
# shellcheck source=scripts/common.sh
. "$here/../scripts/common.sh"
printf 'Start-up under Wine (%d rounds, min / median / max)   window mapped s       first content s\n' "$rounds"
for p in floor contarello; do
    read -r a b c < <(stat3 1 "$work/$p.txt")
    read -r d e f < <(stat3 2 "$work/$p.txt")
    printf '  %-12s %36s   %s\n' "$p" "$a / $b / $c" "$d / $e / $f"
done
awk -v a="$(stat3 2 "$work/contarello.txt" | cut -d' ' -f2)" -v b="$(stat3 2 "$work/floor.txt" | cut -d' ' -f2)" \
    'BEGIN { printf "  first content, contarello.exe / qt6floor.exe: %.2fx\n", a / b }'
