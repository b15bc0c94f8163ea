#!/usr/bin/env bash
# The real program started where its user interface cannot come up: exit status 1, never an abort,
# and one line of its own on standard error naming the cause. Qt's diagnostics follow that line only
# where they tell more: a platform plug-in that was found but could not be loaded, or when the user
# asks for them with QT_DEBUG_PLUGINS. Needs no X server.
# Usage: start_failure_test.sh PROGRAM
set -uo pipefail
program=${1:?usage: start_failure_test.sh PROGRAM}
name=$(basename "$program")
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A library the X11 plug-in needs that cannot be loaded: the plug-in is found but does not load.
: >"$scratch/libQt6XcbQpa.so.6"

expect_report() { # description, expected first line, "alone" or "with Qt's", environment assignments...
    local what=$1 expected=$2 lines=$3
    shift 3
    local errors status
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
        -u QT_DEBUG_PLUGINS -u LD_LIBRARY_PATH "$@" timeout 60 "$program" 2>&1 >/dev/null)
    status=$?
    local count ok=1
    count=$(wc -l <<<"$errors")
    [ "$status" -eq 1 ] && [ "$(head -n 1 <<<"$errors")" = "$expected" ] &&
        [ "$(grep -c "^$name: " <<<"$errors")" -eq 1 ] || ok=0
    if [ "$lines" = alone ]; then [ "$count" -eq 1 ] || ok=0; else [ "$count" -gt 1 ] || ok=0; fi
    if [ "$ok" -eq 1 ]; then
        echo "ok: $what"
    else
        echo "FAILED: $what (exit status $status, $count lines, expected the line $lines)"
        echo "$errors"
        failures=$((failures + 1))
    fi
}

plugin_failure() { echo "$name: cannot start the user interface: the platform plug-in \"$1\" did not start"; }

expect_report "no display" "$name: cannot open the display: DISPLAY is not set" alone
expect_report "a display that cannot be opened" "$name: cannot open the display \":99999\"" alone DISPLAY=:99999
expect_report "missing platform plug-in" "$(plugin_failure nosuchplugin)" alone QT_QPA_PLATFORM=nosuchplugin
expect_report "X11 plug-in named, without a display" "$name: cannot open the display: DISPLAY is not set" alone \
    QT_QPA_PLATFORM=xcb
expect_report "X11 plug-in named, with a display that cannot be opened" "$name: cannot open the display \":99999\"" \
    alone QT_QPA_PLATFORM=xcb DISPLAY=:99999
# Its fatal message comes after the plug-in is named.
if compgen -G "/dev/dri/card*" >/dev/null; then
    echo "skip: eglfs without a DRM device (this machine has one)"
else
    expect_report "eglfs without a DRM device" "$(plugin_failure eglfs)" alone QT_QPA_PLATFORM=eglfs
fi
# Comes up without a screen; Qt would abort when the first window is made.
expect_report "linuxfb without its framebuffer" "$(plugin_failure linuxfb:fb=/dev/nonexistent)" alone \
    QT_QPA_PLATFORM=linuxfb:fb=/dev/nonexistent
expect_report "plug-in found but not loaded" "$name: cannot open the display: DISPLAY is not set" \
    "with Qt's" LD_LIBRARY_PATH="$scratch"
expect_report "Qt's plug-in diagnostics asked for" "$name: cannot open the display: DISPLAY is not set" \
    "with Qt's" QT_DEBUG_PLUGINS=1
[ "$failures" -eq 0 ]
