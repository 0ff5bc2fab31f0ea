#!/usr/bin/env bash
# Installs what is missing, builds, starts a throwaway stand-in server with demo
# data, writes a workstation folder pointing at it and starts the program on
# the display. The server stops when the program ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ADJUST_BUILD_DIR:-$root/build}"
demo="${ADJUST_DEMO_DIR:-/tmp/adjust-demo}"
bash "$root/scripts/deps.sh"
ADJUST_BUILD_DIR="$build" bash "$root/scripts/build.sh"

bash "$root/scripts/standin.sh" start "$demo/server"
trap 'bash "$root/scripts/standin.sh" stop "$demo/server" >/dev/null' EXIT
rm -rf "$demo/workstation"
bash "$root/scripts/workstation.sh" "$demo/workstation" "$demo/server/sock" adjust

cat <<TEXT

Demo accounts (type the account and the password, choose Line1 or Line2):
  LINE01 ... LINE10, LINE21   password pw01 ... pw10, pw21 (the line code)
  LINE04CN                    password pw04cn  (line 04, Simplified Chinese)
  NOMAIN                      password nomain  (no product line)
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
