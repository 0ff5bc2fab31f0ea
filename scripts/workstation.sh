#!/usr/bin/env bash
# Writes a workstation data folder: the local tables, with Line1 and Line2 of
# the login pointing at a server and database.
#   workstation.sh DIR SERVER DATABASE
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 DIR SERVER DATABASE" >&2; exit 2; }
dir=$1 server=$2 database=$3
src="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$dir"
for t in ip category category_solid last; do
    sqlite3 "$dir/$t.db" < "$src/data/local/$t.sql"
done
sqlite3 "$dir/category.db" < "$src/data/local/category_seed.sql"
sqlite3 "$dir/category_solid.db" < "$src/data/local/category_solid_seed.sql"
esc() { printf "%s" "$1" | sed "s/'/''/g"; }
sqlite3 "$dir/ip.db" "DELETE FROM ip;
    INSERT INTO ip (server, database, \"default\") VALUES ('$(esc "$server")', '$(esc "$database")', 1);
    INSERT INTO ip (server, database, \"default\") VALUES ('$(esc "$server")', '$(esc "$database")', 1);"
