#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed program: its files are where a
# desktop expects them, its desktop entry is valid, and its About window shows both pictures, which
# it finds from its own folder. Usage: install_e2e.sh BUILD_FOLDER
# Exit 77 (skipped) when no X server can be started here.
set -uo pipefail

build=${1:?usage: install_e2e.sh BUILD_FOLDER}
source "$(dirname "$0")/x_session.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

for file in bin/tessavorlink share/tessavorlink/resources/VeveraVodi.jpg \
    share/tessavorlink/resources/mathematikquendal-100px.jpg share/applications/tessavorlink.desktop \
    share/icons/hicolor/128x128/apps/tessavorlink.png; do
    check "installs $file" test -s "$prefix/$file"
done
check "the desktop entry is valid" desktop-file-validate "$prefix/share/applications/tessavorlink.desktop"
check "the icon is a 128 x 128 PNG" \
    test "$(identify -format '%m %wx%h' "$prefix/share/icons/hicolor/128x128/apps/tessavorlink.png")" = "PNG 128x128"

# Runs the installed program as the given command from elsewhere, with no pictures beside what it
# was started as, and checks that its About window shows both pictures.
check_pictures() { # how it is started, command...
    local how=$1; shift
    (cd "$work" && exec "$@" >"$work/program.log" 2>&1) &
    app_pid=$!
    local main_id info_id
    main_id=$(wait_window Tessavorlink) ||
        { check "the installed program $how shows a window" false; cat "$work/program.log"; return; }
    xdotool windowfocus --sync "$main_id" 2>/dev/null
    xdotool key --clearmodifiers ctrl+i
    if info_id=$(wait_window Info); then
        sleep 0.5
        import -window "$info_id" "$work/info.png" 2>/dev/null
        # Content coordinates of the About window: the logo canvas at (0, 0, 100 x 50), the image
        # well at (39, 57, 160 x 160). An empty control shows the plain white background: one colour.
        eval "$(xdotool getwindowgeometry --shell "$info_id")"
        local top=$((HEIGHT - 312))
        colours() { convert "$work/info.png" -crop "$1" +repage -format '%k' info:; }
        check "$how, the logo canvas shows its picture" test "$(colours 100x50+0+$top)" -gt 50
        check "$how, the image well shows its picture" test "$(colours 160x160+39+$((top + 57)))" -gt 50
    else
        check "$how, Ctrl+I opens the About window" false
    fi
    check_quit "$main_id" "the installed program $how"
}

mkdir -p "$work/links/resources"
ln -s "$prefix/bin/tessavorlink" "$work/links/tv"
check_pictures "started by its path" "$prefix/bin/tessavorlink"
# A link of another name, in a folder whose own resources folder is empty.
check_pictures "started through a link of another name" "$work/links/tv"
check_pictures "started under another argv[0]" bash -c 'exec -a tv "$0"' "$prefix/bin/tessavorlink"

finish
