# Shared by the end-to-end scripts (sourced): a scratch folder `work`, a private X server, the
# helpers that wait for windows and count checks. A script sets `app_pid` for the program it starts,
# which is ended on exit. Exit 77 (skipped) when no X server can be started here; the other tools
# come with scripts/install-deps, so their absence is a broken install and fails.

work=$(mktemp -d)
failures=0
passes=0

cleanup() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

check() { # description, command...
    local what=$1; shift
    if "$@"; then
        passes=$((passes + 1)); echo "ok: $what"
    else
        failures=$((failures + 1)); echo "FAILED: $what"
    fi
}

# Ctrl+Q in the given window ends the program (app_pid) with status 0.
check_quit() { # window id, what the program is called in the report
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key --clearmodifiers ctrl+q
    wait_exit "$app_pid"
    app_pid=
    check "Ctrl+Q ends $2 with status 0 (got $exit_status)" test "$exit_status" = 0
}

# The closing count; the script's exit status.
finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
for tool in xdotool convert import; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is not installed"; exit 1; }
done

# Xvfb picks a free display number itself and writes it once it accepts connections, so that
# several sessions on one machine never race for a number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if ! [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "SKIP: Xvfb could not start"; exit 77
fi
display=":$(head -n 1 "$work/display")"
export DISPLAY=$display
unset QT_QPA_PLATFORM

wait_window() { # title -> window id on stdout
    for _ in $(seq 100); do
        local id
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

gone_window() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Waits for the process to end and sets exit_status to its status, or "timeout". (Not to be run in
# a subshell: only this shell can wait for its own child.)
wait_exit() { # pid
    exit_status=timeout
    for _ in $(seq 50); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1"
            exit_status=$?
            return
        fi
        sleep 0.1
    done
}
