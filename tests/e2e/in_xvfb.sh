#!/usr/bin/env bash
# Runs a command in a private X server on the xcb platform and passes its exit status on.
# Usage: in_xvfb.sh COMMAND [ARGS...]. Exit 77 (skipped) when no X server can be started here.
set -uo pipefail

[ $# -gt 0 ] || { echo "usage: in_xvfb.sh COMMAND [ARGS...]"; exit 2; }
source "$(dirname "$0")/x_session.sh"
QT_QPA_PLATFORM=xcb "$@"
