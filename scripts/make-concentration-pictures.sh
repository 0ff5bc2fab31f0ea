#!/usr/bin/env bash
# Draws the picture labels of the concentration screens with ImageMagick: for
# every stem a Chinese <stem>_ch.gif and an English <stem>_en.gif. The results
# are committed; run this only to change them.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/resources/images"
mkdir -p "$out"
font=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null || true)
fontarg=()
[ -n "$font" ] && fontarg=(-font "$font")

# draw STEM WIDTH HEIGHT POINTSIZE COLOUR ENGLISH CHINESE
draw() {
    local stem=$1 w=$2 h=$3 pt=$4 bg=$5 en=$6 ch=$7
    convert -size "${w}x${h}" "xc:$bg" "${fontarg[@]}" -fill '#1f2d3a' -pointsize "$pt" \
        -gravity center -annotate +0+0 "$en" "$out/${stem}_en.gif"
    convert -size "${w}x${h}" "xc:$bg" "${fontarg[@]}" -fill '#1f2d3a' -pointsize "$pt" \
        -gravity center -annotate +0+0 "$ch" "$out/${stem}_ch.gif"
}
title() { draw "$1" 260 30 14 '#d8e4ee' "$2" "$3"; }
row() { draw "$1" 110 26 11 '#eef2f5' "$2" "$3"; }
column() { draw "$1" 130 26 11 '#eef2f5' "$2" "$3"; }

# Titles beside the panels.
title color "Color concentration" "色浓度"
title matting "Matting agent concentration" "消光粉浓度"
title fillpowerder "Filler concentration" "填充粉浓度"
title silver "Aluminum concentration" "银浓度"
title pearl "Pearl concentration" "珍珠浓度"
title silverpearl "Aluminum + pearl concentration" "银+珍珠浓度"

# The main-resin rows.
row ar "Main resin AR" "主树脂 AR"
row ka "Main resin KA" "主树脂 KA"
# Line 21 shows second-resin amounts in that row.
row ar21 "Second resin BS" "第二树脂 BS"
row ka21 "Second resin KB" "第二树脂 KB"

# Concentration rows and the adjusted (O), limit (L) and desired (N) columns.
# panel: row stem, column stems, abbreviation, English and Chinese name
panel() {
    local rowstem=$1 o=$2 l=$3 n=$4 abbr=$5 en=$6 ch=$7
    row "$rowstem" "$en" "$ch"
    column "$o" "O$abbr original" "原$ch"
    column "$l" "L$abbr max. limit" "最大极限$ch"
    column "$n" "N$abbr desired" "新$ch"
}
panel scc oscc lscc nscc CC "Color conc." "色浓度"
panel smac osmac lsmac nsmac MAC "Matting conc." "消光粉浓度"
panel sfc osfc lsfc nsfc FC "Filler conc." "填充粉浓度"
panel sc occ lcc ncc CC "Color conc." "色浓度"
panel sic osic lsic nsic ALC "Aluminum conc." "银浓度"
panel prc oprc lprc nprc PRC "Pearl conc." "珍珠浓度"
panel mc omc lmc nmc APC "Al + pearl conc." "银+珍珠浓度"
panel mac omac lmac nmac MAC "Matting conc." "消光粉浓度"
panel fc ofc lfc nfc FC "Filler conc." "填充粉浓度"
