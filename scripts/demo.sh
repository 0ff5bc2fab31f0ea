#!/usr/bin/env bash
# Installs what is missing, builds, starts a throwaway stand-in server with demo
# data, writes a workstation folder pointing at it (once: it is kept between
# runs, with its saved formulas and layouts) and starts the program on the
# display. The server stops when the program ends.
#
#   demo.sh           keep the workstation folder of the last run
#   demo.sh --fresh   start with a new, empty workstation folder
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ADJUST_BUILD_DIR:-$root/build}"
demo="${ADJUST_DEMO_DIR:-/tmp/adjust-demo}"
fresh=0
for arg in "$@"; do
    case "$arg" in
    --fresh) fresh=1 ;;
    *) echo "usage: $0 [--fresh]" >&2; exit 2 ;;
    esac
done
bash "$root/scripts/deps.sh"
ADJUST_BUILD_DIR="$build" bash "$root/scripts/build.sh"

bash "$root/scripts/standin.sh" start "$demo/server"
trap 'bash "$root/scripts/standin.sh" stop "$demo/server" >/dev/null' EXIT
# The stand-in's socket folder does not change between runs, so a kept
# workstation folder still points at the server.
if [ "$fresh" = 1 ]; then
    rm -rf "$demo/workstation"
fi
if [ -f "$demo/workstation/ip.db" ]; then
    echo "Workstation folder kept from the last run: $demo/workstation (saved formulas and"
    echo "layouts are still there; run with --fresh to start with a new one)."
else
    bash "$root/scripts/workstation.sh" "$demo/workstation" "$demo/server/sock" adjust
    echo "New workstation folder: $demo/workstation"
fi

cat <<TEXT

Demo accounts (type the account and the password, choose Line1 or Line2):
  LINE01 ... LINE10, LINE21   password pw01 ... pw10, pw21 (the line in the name, English)
  LINE04CN                    password pw04cn  (line 04, Simplified Chinese)
  NOMAIN                      password nomain  (no product line)
  FORMBIG                     password pwbig   (line 04, about 1,000 ingredients in
                                                10 material and 6 paint categories)
  FORMONE                     password pwone   (line 07, one paint category)
  CATNONE                     password catnone (line 04, no paint category)
  CATONE                      password catone  (line 21, one paint category)
  CATMANY                     password catmany (line 06, three paint categories)
  EDITA, EDITB                password edita, editb (line 21, for the maintenance dialogs
                                                and price forms; they share some codes)
  BENCH14, BENCH104, BENCH1004, BENCH10004
                              password bench   (line 04, 14 to 10,004 ingredients, for the
                                                benchmark)
TEXT

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat <<TEXT

No display found (DISPLAY is not set), so the program cannot be shown here.
Run this command again from a desktop session, or with a virtual display:
    xvfb-run -a -s '-screen 0 1600x1000x24' bash scripts/demo.sh
and look at it with a screenshot tool of that display.
TEXT
    exit 1
fi
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$demo/runtime}"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
cd "$demo/workstation"
ODBCSYSINI="$demo/server/odbc" ODBCINI="$demo/server/odbc/odbc.ini" "$build/src/adjust"
