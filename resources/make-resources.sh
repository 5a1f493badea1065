#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the program's pictures and sounds from this script alone.
# Needs imagemagick, sox and fonts-liberation2. Run from anywhere.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Window icon (MAINICON), from the SVG drawing.
convert -background none -density 96 icon.svg -resize 256x256 -strip \
    -define png:exclude-chunks=date,time PNG32:icon.png

# The icon theme's sizes, for the desktop.
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "icons/${size}x${size}"
    convert -background none -density $((96 * size / 256 + 96)) icon.svg -resize "${size}x${size}" -strip \
        -define png:exclude-chunks=date,time "PNG32:icons/${size}x${size}/io.github.contarello.contarello.png"
done

# The Windows program's icon: the same drawings, from 16 to 256 pixels.
convert icons/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/io.github.contarello.contarello.png contarello.ico

# Logo: 88 x 32, readable at that size, and drawn again at twice the size for
# high-density screens (Qt picks "@2x" by itself).
logo() { # scale file
    local s=$1
    convert -size $((88 * s))x$((32 * s)) xc:'#ffff80' \
        -fill '#800000' -draw "rectangle 0,0 $((88 * s - 1)),$((32 * s - 1))" \
        -fill '#ffff80' -draw "rectangle $((2 * s)),$((2 * s)) $((86 * s - 1)),$((30 * s - 1))" \
        -font Liberation-Sans-Bold -pointsize $((13 * s)) -fill '#800000' \
        -annotate +$((6 * s))+$((14 * s)) 'Contarello' \
        -font Liberation-Sans-Bold -pointsize $((11 * s)) -fill '#0000ff' \
        -annotate +$((16 * s))+$((27 * s)) '+   -   x   :' \
        -strip "$2"
}
logo 1 logo.gif
logo 2 logo@2x.gif

# Sounds: PCM WAV, mono, 8 bits, 22000 samples per second, as short as the
# sound itself: the player drains each stream, so nothing needs padding.
fmt=(-r 22000 -c 1 -b 8 -e unsigned-integer)
# No dither: the same script gives the same bytes every time.
sox() { command sox -D "$@"; }
note() { # file seconds frequency
    sox -n "${fmt[@]}" "$1" synth "$2" sine "$3" sine "$(echo "$3 * 2" | bc)" \
        remix 1,2 gain -n -4 fade q 0.01 "$2" 0.03
}
# 1: a bright rising jingle, C5 E5 G5 then a held C6 (1.06 s of sound).
note "$tmp/a.wav" 0.2 523.25
note "$tmp/b.wav" 0.2 659.25
note "$tmp/c.wav" 0.2 783.99
note "$tmp/d.wav" 0.46 1046.5
sox "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav" "$tmp/d.wav" sound1.wav

# 2: a soft low "uh-oh", two falling triangle tones (0.44 s of sound).
sox -n "${fmt[@]}" "$tmp/e.wav" synth 0.22 triangle 233.08 gain -n -9 fade q 0.02 0.22 0.05
sox -n "${fmt[@]}" "$tmp/f.wav" synth 0.22 triangle 174.61 gain -n -9 fade q 0.02 0.22 0.08
sox "$tmp/e.wav" "$tmp/f.wav" sound2.wav
