#!/usr/bin/env bash
# Runs a command against a fresh Xvfb on the xcb platform and passes its exit status on.
# Usage: in_xvfb.sh COMMAND [ARGS...]. Exit 77 (skipped) when no X server can be started here.
set -uo pipefail

[ $# -gt 0 ] || { echo "usage: in_xvfb.sh COMMAND [ARGS...]"; exit 2; }
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }

work=$(mktemp -d)
cleanup() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections, so servers
# started side by side by other tests never race for the same number.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
read -r -t 10 display <"$work/display"
if [ -z "$display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "SKIP: Xvfb could not start"; cat "$work/xvfb.log"; exit 77
fi

DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
