#!/usr/bin/env bash
# The real program started where it can open no display: one line of its own on standard error,
# Qt's diagnostics after it, exit status 1, never an abort. Needs no X server.
# Usage: start_failure_test.sh PROGRAM
set -uo pipefail
program=${1:?usage: start_failure_test.sh PROGRAM}
name=$(basename "$program")
failures=0

expect_report() { # description, expected first line, environment assignments...
    local what=$1 expected=$2
    shift 2
    local errors status
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM "$@" \
        timeout 60 "$program" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -eq 1 ] && [ "$(head -n 1 <<<"$errors")" = "$expected" ] &&
        [ "$(grep -c "^$name: " <<<"$errors")" -eq 1 ] && [ "$(wc -l <<<"$errors")" -gt 1 ]; then
        echo "ok: $what"
    else
        echo "FAILED: $what (exit status $status)"
        echo "$errors"
        failures=$((failures + 1))
    fi
}

expect_report "no display" "$name: cannot open the display: DISPLAY is not set"
expect_report "missing platform plug-in" \
    "$name: cannot start the user interface: the platform plug-in \"nosuchplugin\" did not start" \
    QT_QPA_PLATFORM=nosuchplugin
[ "$failures" -eq 0 ]
