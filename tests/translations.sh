#!/usr/bin/env bash
# The translation files are current: the lupdate run of the target
# update_translations, made over a copy of translations/, changes nothing, and
# every text in them has its translation. A text wrapped for translation and
# not yet in the files, or one whose context or source changed, fails here.
set -euo pipefail
usage="usage: translations.sh LUPDATE TRANSLATIONS_DIR CHECK_DIR [LUPDATE_OPTION...]"
lupdate="${1:?$usage}"
translations="${2:?$usage}"
check="${3:?$usage}"
shift 3
# CHECK_DIR holds project.json, the target's sources with the copy as output.
[ -f "$check/project.json" ] || { echo "$check/project.json is missing" >&2; exit 2; }
find "$check" -maxdepth 1 -name '*.ts' -delete
cp "$translations"/*.ts "$check"/
"$lupdate" -silent -project "$check/project.json" "$@"

status=0
for ts in "$translations"/*.ts; do
    if ! changes=$(diff -u "$ts" "$check/${ts##*/}"); then
        echo "update_translations would change ${ts##*/}:" >&2
        head -n 60 <<<"$changes" >&2
        status=1
    fi
done
if grep -nE 'type="(unfinished|vanished|obsolete)"|<translation( [^>]*)?(/>|></translation>)' \
    "$translations"/*.ts >&2; then
    echo "these texts have no translation" >&2
    status=1
fi
if [ $status != 0 ]; then
    echo "Run 'cmake --build <build> --target update_translations' and translate what it adds." >&2
fi
exit $status
