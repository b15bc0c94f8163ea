#!/usr/bin/env bash
# Only the framework includes Qt, and only its private helpers under detail/ do so in a header.
# Usage: check_includes.sh SRC_DIR
set -uo pipefail
src=${1:?usage: check_includes.sh SRC_DIR}
status=0
report() { # what, grep output
    [ -z "$2" ] && return
    echo "$1:"; echo "$2"; status=1
}
report "Qt included outside the framework" \
    "$(grep -rnE '^\s*#\s*include\s*[<"]Q' "$src" --include='*.h' --include='*.cpp' | grep -v "^$src/framework/")"
report "framework/detail/ included outside the framework" \
    "$(grep -rnE '^\s*#\s*include\s*"[^"]*detail/' "$src" | grep -v "^$src/framework/")"
report "Qt included in a public framework header" \
    "$(grep -rnE '^\s*#\s*include\s*[<"]Q' "$src/framework" --include='*.h' | grep -v "^$src/framework/detail/")"
[ $status -eq 0 ] && echo "layers: clean"
exit $status
