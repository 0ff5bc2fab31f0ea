#!/usr/bin/env bash
# The database stand-in: a private PostgreSQL server holding the server tables,
# procedures and function the program reads, with demo accounts and data.
#
#   standin.sh start DIR [case-insensitive]
#                          create DIR anew, start the server, load data/server/*.sql;
#                          case-insensitive: the code columns compare without
#                          letter case, as on a usual SQL Server
#                          (data/server/variants/case_insensitive_codes.sql)
#   standin.sh stop DIR    stop the server of DIR
#
# The server listens on a Unix socket in DIR/sock only, with password
# authentication. DIR/odbc holds the unixODBC configuration that names
# psqlODBC "SQL Server" (point ODBCSYSINI there).
set -euo pipefail

usage() { echo "usage: $0 start DIR [case-insensitive] | stop DIR" >&2; exit 2; }
[ $# -eq 2 ] || [ $# -eq 3 ] || usage
cmd=$1
dir=$2
variant=${3:-}
case "$variant" in
"" | case-insensitive) ;;
*) usage ;;
esac
src="$(cd "$(dirname "$0")/.." && pwd)"
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$pgbin" ] || { echo "PostgreSQL server binaries not found (apt-get install postgresql)" >&2; exit 1; }

# The server refuses to run as root: run it as the postgres system user then.
as_server() {
    if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop_server() {
    if [ -f "$dir/data/postmaster.pid" ]; then
        as_server "$pgbin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
}

case "$cmd" in
start)
    stop_server
    rm -rf "$dir"
    mkdir -p "$dir/data" "$dir/sock" "$dir/odbc"
    chmod 755 "$dir" "$dir/sock"
    # A throwaway superuser password for loading the scripts.
    head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' > "$dir/superuser.pw"
    chmod 600 "$dir/superuser.pw"
    if [ "$(id -u)" = 0 ]; then
        chown -R postgres:postgres "$dir/data" "$dir/sock"
        chown postgres "$dir/superuser.pw"
    fi
    as_server "$pgbin/initdb" -D "$dir/data" -U postgres --auth-local=scram-sha-256 \
        --auth-host=reject --pwfile="$dir/superuser.pw" -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
        || { cat "$dir/initdb.log" >&2; exit 1; }
    as_server "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/data/server.log" -w \
        -o "-c listen_addresses='' -c unix_socket_directories='$dir/sock'" start >/dev/null
    export PGPASSWORD
    PGPASSWORD=$(cat "$dir/superuser.pw")
    psql=(psql -X -q -h "$dir/sock" -U postgres -v ON_ERROR_STOP=1)
    "${psql[@]}" -d postgres -c "CREATE DATABASE adjust ENCODING 'UTF8' TEMPLATE template0" >/dev/null
    for f in "$src"/data/server/*.sql; do
        "${psql[@]}" -d adjust -f "$f" >/dev/null
        # The variant changes the tables before any data, index or trigger.
        if [ "$variant" = case-insensitive ] && [ "$(basename "$f")" = 10_tables.sql ]; then
            "${psql[@]}" -d adjust -f "$src/data/server/variants/case_insensitive_codes.sql" >/dev/null
        fi
    done
    driver=$(find /usr/lib -name psqlodbcw.so -print -quit 2>/dev/null)
    [ -n "$driver" ] || { echo "psqlODBC not found (apt-get install odbc-postgresql)" >&2; exit 1; }
    printf '[SQL Server]\nDescription=PostgreSQL stand-in through psqlODBC\nDriver=%s\n' "$driver" > "$dir/odbc/odbcinst.ini"
    : > "$dir/odbc/odbc.ini"
    echo "stand-in running: socket folder $dir/sock, database adjust"
    ;;
stop)
    stop_server
    echo "stand-in stopped"
    ;;
*)
    usage
    ;;
esac
