#!/usr/bin/env bash
# Each demo account, with psql as a plain client outside the program, reads
# only its own line's coefficients and can make nothing of its own: no
# temporary table to shadow ours, no large object, no other database, and no
# access to the code guard's register.
#   account_rights.sh STANDIN_DIR
set -uo pipefail
dir=$1
sock=$dir/sock
export PGPASSWORD
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# As ACCOUNT with PASSWORD: run SQL, print the result (unaligned, no headers).
as() {
    PGPASSWORD=$2 psql -X -q -At -h "$sock" -U "$1" -d "${4:-adjust}" -v ON_ERROR_STOP=1 -c "$3" 2>&1
}

# Every login of the accounts' group must be in this list, so none is left out.
declare -A pw=(
    [LINE01]=pw01 [LINE02]=pw02 [LINE03]=pw03 [LINE04]=pw04 [LINE05]=pw05 [LINE06]=pw06
    [LINE07]=pw07 [LINE08]=pw08 [LINE09]=pw09 [LINE10]=pw10 [LINE21]=pw21 [LINE04CN]=pw04cn
    [NOMAIN]=nomain [FORMBIG]=pwbig [FORMONE]=pwone [CATNONE]=catnone [CATONE]=catone
    [CATMANY]=catmany [EDITA]=edita [EDITB]=editb
    [BENCH14]=bench [BENCH104]=bench [BENCH1004]=bench [BENCH10004]=bench
)
# Statistics of every table, as the server gathers them on its own in time:
# their most common values must not show another account's data either.
PGPASSWORD=$(cat "$dir/superuser.pw") psql -X -q -h "$sock" -U postgres -d adjust -c "ANALYZE" \
    || fail "ANALYZE"
listed=$(PGPASSWORD=$(cat "$dir/superuser.pw") psql -X -At -h "$sock" -U postgres -d adjust -c \
    "SELECT r.rolname FROM pg_roles r JOIN pg_auth_members m ON m.member = r.oid
      JOIN pg_roles g ON g.oid = m.roleid WHERE g.rolname = 'adjust_accounts' AND r.rolcanlogin
      ORDER BY 1")
[ -n "$listed" ] || fail "no demo accounts found"
for acc in $listed; do
    [ -n "${pw[$acc]:-}" ] || fail "$acc: demo account without a password in this test"
done

for acc in $listed; do
    p=${pw[$acc]:-}
    [ -n "$p" ] || continue
    other=05
    [ "$(as "$acc" "$p" "SELECT string_agg(DISTINCT mno, ' ') FROM sys_secondary")" = 05 ] && other=04
    # One session of checks; each refusal prints its own error line.
    out=$(PGPASSWORD=$p psql -X -q -At -h "$sock" -U "$acc" -d adjust 2>&1 <<SQL
-- Coefficient rows of lines other than the account's own: none.
SELECT 'other lines=' || count(*) FROM coefficient WHERE mno NOT IN (SELECT mno FROM sys_secondary);
-- Another line's function with another line's series: no row.
SELECT 'other function=' || count(*) FROM c${other}s('${other}A1');
-- Function sources hold no numbers to read.
SELECT 'sources with numbers=' || count(*) FROM pg_proc p
  JOIN pg_namespace n ON n.oid = p.pronamespace
 WHERE n.nspname IN ('public', 'dbo') AND p.prosrc ~ '[0-9]\.[0-9]';
-- Statistics of our tables (row-level security hides them).
SELECT 'statistics=' || count(*) FROM pg_stats WHERE schemaname IN ('public', 'dbo');
-- Shadowing by a temporary table, large objects: refused.
CREATE TEMP TABLE sys_secondary (mno text, sno text);
SELECT 'large object ' || lo_creat(-1);
SELECT 'large object ' || lo_create(0);
SELECT 'large object ' || lo_from_bytea(0, 'x');
-- The code guard's register: only its trigger function reads and writes it.
SELECT 'register=' || count(*) FROM code_register;
DELETE FROM code_register;
SQL
)
    for expected in "other lines=0" "other function=0" "sources with numbers=0" "statistics=0"; do
        grep -qx "$expected" <<<"$out" || fail "$acc: expected $expected in: $out"
    done
    refused=$(grep -c "permission denied" <<<"$out")
    [ "$refused" = 6 ] || fail "$acc: temporary table, large object or code register not refused: $out"
    # Other databases: refused.
    for db in postgres template1; do
        out=$(as "$acc" "$p" "SELECT 1" "$db")
        [[ $out == *"permission denied"* ]] || fail "$acc connected to $db: $out"
    done
done

# Every function of ours runs with a fixed search path.
n=$(PGPASSWORD=$(cat "$dir/superuser.pw") psql -X -At -h "$sock" -U postgres -d adjust -c \
    "SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
      WHERE n.nspname IN ('public', 'dbo')
        AND NOT coalesce(p.proconfig::text ~ 'search_path=', false)")
[ "$n" = 0 ] || fail "$n functions without a fixed search path"

# The program's own use still works: an account gets its line's row.
n=$(as LINE04 pw04 "SELECT count(*) FROM c04s('04A1')")
[ "$n" = 1 ] || fail "LINE04 does not get its own coefficients: $n"
n=$(as LINE21 pw21 "SELECT count(*) FROM c21m('21A1')")
[ "$n" = 1 ] || fail "LINE21 does not get its own coefficients: $n"

[ $failures = 0 ] && echo "account rights: all checks passed"
exit $((failures > 0))
