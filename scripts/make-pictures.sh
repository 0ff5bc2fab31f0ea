#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick. The results are committed;
# run this only to change them.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/resources/images"
mkdir -p "$out"
font=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null || true)
fontarg=()
[ -n "$font" ] && fontarg=(-font "$font")

convert -size 420x280 gradient:'#dfe9f3'-'#7f9fbf' \
    "${fontarg[@]}" -fill '#ffffff' -pointsize 30 -gravity north -annotate +0+8 'Quillore' \
    -quality 90 "$out/password.jpg"
convert -size 180x130 gradient:'#c9d6df'-'#8ea4b4' \
    -fill none -stroke '#5a6f80' -strokewidth 3 -draw 'roundrectangle 8,8 171,121 14,14' \
    -quality 90 "$out/tt.jpg"
convert -size 180x130 gradient:'#fff3c4'-'#f0a830' \
    -fill none -stroke '#8a4b00' -strokewidth 3 -draw 'roundrectangle 8,8 171,121 14,14' \
    -quality 90 "$out/tt1.jpg"
