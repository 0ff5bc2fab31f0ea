#!/usr/bin/env bash
# The demo prints every demo account the README lists.
#   demo_accounts.sh SOURCE_DIR
set -uo pipefail
src=$1
# The accounts of the README's table of demo accounts (its rows begin with
# an account in backticks).
listed=$(grep -E '^\| `[A-Z]' "$src/README.md" | cut -d'|' -f2 | grep -oE '`[A-Z0-9]+`' | tr -d '`')
[ -n "$listed" ] || { echo "FAIL: no demo accounts found in README.md"; exit 1; }
# What the demo prints: its text between "Demo accounts" and the end of the block.
printed=$(sed -n '/^Demo accounts/,/^TEXT$/p' "$src/scripts/demo.sh")
failures=0
for acc in $listed; do
    grep -qw -- "$acc" <<<"$printed" || { echo "FAIL: demo.sh does not print $acc"; failures=1; }
done
[ $failures = 0 ] && echo "demo accounts: all $(wc -w <<<"$listed") listed accounts printed"
exit $failures
