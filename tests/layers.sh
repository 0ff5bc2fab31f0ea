#!/usr/bin/env bash
# The folders of src/core form layers: a folder includes only folders below
# it, never one that includes it back, directly or through others.
set -euo pipefail
core="${1:?usage: layers.sh SRC_CORE_DIR}"
cd "$core"
edges=$(for dir in */; do
    dir=${dir%/}
    grep -rhoE '^#include "[a-z0-9_]+/' "$dir" | sed -E 's/#include "//; s|/$||' | sort -u |
        while read -r used; do
            [ "$used" != "$dir" ] && [ -d "$used" ] && echo "$used $dir"
        done
done)
status=0
while read -r below above; do
    [ -n "$below" ] || continue
    if [[ "$below" < "$above" ]] && grep -qx "$above $below" <<<"$edges"; then
        echo "$above and $below include each other" >&2
        status=1
    fi
done <<<"$edges"
loops=$(mktemp)
if ! tsort <<<"$edges" >/dev/null 2>"$loops"; then
    cat "$loops" >&2
    status=1
fi
rm -f "$loops"
[ $status = 0 ] && echo "core layers, lowest first:" $(tsort <<<"$edges")
exit $status
