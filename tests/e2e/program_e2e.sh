#!/usr/bin/env bash
# Drives the real program in a real X server as a person would: xdotool for mouse and keys,
# screenshots for what is on screen. Usage: program_e2e.sh /path/to/tessavorlink
# Exit 77 (skipped) when no X server can be started here.
set -uo pipefail

program=${1:?usage: program_e2e.sh PROGRAM}
source "$(dirname "$0")/x_session.sh"

geometry() { # window id -> sets X Y W H
    eval "$(xdotool getwindowgeometry --shell "$1")"
    X=$((X)); Y=$((Y)); W=$((WIDTH)); H=$((HEIGHT))
}

shot() { sleep 0.4; import -window root "$work/screen.png" 2>/dev/null; }

# Colour of a pixel of the plot (plot coordinates) in the last screenshot, as "r,g,b".
plot_pixel() {
    local sx=$((X + 152 + $1)) sy=$((Y + MENU + 14 + $2))
    convert "$work/screen.png" -format '%[fx:int(255*p{'$sx','$sy'}.r)],%[fx:int(255*p{'$sx','$sy'}.g)],%[fx:int(255*p{'$sx','$sy'}.b)]' info:
}

is_colour() { # plot x, plot y, expected name: red, blue, grey
    local rgb r g b
    rgb=$(plot_pixel "$1" "$2"); IFS=, read -r r g b <<<"$rgb"
    case $3 in
    red) [ "$r" -gt 200 ] && [ "$g" -lt 60 ] && [ "$b" -lt 60 ] ;;
    blue) [ "$r" -lt 60 ] && [ "$g" -lt 60 ] && [ "$b" -gt 200 ] ;;
    grey) [ "$r" -gt 90 ] && [ "$r" -lt 150 ] && [ "$g" -gt 90 ] && [ "$g" -lt 150 ] && [ "$((r - b))" -lt 20 ] ;;
    white) [ "$r" -gt 240 ] && [ "$g" -gt 240 ] && [ "$b" -gt 240 ] ;;
    esac || { echo "   pixel ($1, $2) is $rgb, expected $3"; return 1; }
}

# The content y of the middle of each row of the source list that holds text, top to bottom, in the
# last screenshot. A row is one line of the font high, so the rows are found on screen: each is a band
# of pixel lines with dark pixels between the list's borders (486, 90, 60 x 160).
source_rows() {
    local top=91 height=158
    convert "$work/screen.png" -crop "56x$height+$((X + 488))+$((Y + MENU + top))" +repage \
        -colorspace gray -threshold 50% -negate -scale "1x$height!" -depth 8 txt:- |
        sed -nE 's/^0,([0-9]+): \(([0-9]+).*/\1 \2/p' |
        awk -v top=$top 'BEGIN { start = -1 }
            $2 > 0 { if (start < 0) start = $1; last = $1; next }
            start >= 0 { print top + int((start + last) / 2); start = -1 }
            END { if (start >= 0) print top + int((start + last) / 2) }'
}

click_content() { # content x, content y
    xdotool mousemove --sync $((X + $1)) $((Y + MENU + $2)) click 1
    sleep 0.3
}

"$program" >"$work/program.log" 2>&1 &
app_pid=$!

main_id=$(wait_window Tessavorlink) || { echo "FAILED: the window Tessavorlink did not appear"; cat "$work/program.log"; exit 1; }
sleep 0.5
geometry "$main_id"
MENU=$((H - 330))
check "window is 630 wide with a 330-pixel content area" test "$W" -eq 630 -a "$MENU" -ge 0 -a "$MENU" -lt 60
xdotool windowfocus --sync "$main_id" 2>/dev/null

shot
check "grey x axis" is_colour 20 149 grey
check "grey y axis" is_colour 150 250 grey
# With the identity matrix the red image lies exactly over the blue source.
check "image vertex (190, 109) is red" is_colour 190 109 red
check "image edge at (190, 130) is red" is_colour 190 130 red
check "background is white" is_colour 60 60 white
mapfile -t rows < <(source_rows)
check "the source list shows its nine points (rows found at ${rows[*]})" test "${#rows[@]}" -eq 9

# m1 = 2 doubles every x of the image; the source stays where it was.
click_content 50 34
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 "2"
xdotool key Return
shot
check "after m1 = 2 the image vertex (230, 109) is red" is_colour 230 109 red
check "after m1 = 2 the source vertex (190, 109) is blue" is_colour 190 109 blue
check "after m1 = 2 the image edge at (230, 130) is red" is_colour 230 130 red

# Point 4 (row 3, column 0) becomes 2.5: source vertex (250, 69), image vertex (350, 69) off the plot.
check "before editing point 4 the plot pixel (290, 89) is white" is_colour 290 89 white
click_content 500 "${rows[3]:-0}"
xdotool type --delay 50 "2.5"
xdotool key Tab
shot
check "after editing point 4 the source vertex (250, 69) is blue" is_colour 250 69 blue
check "after editing point 4 the old source vertex (162, 69) is no longer drawn" is_colour 162 69 white
# The image moves too: its edge from (2, 1) to (5, 2) now crosses plot pixel (290, 89).
check "after editing point 4 the image edge at (290, 89) is red" is_colour 290 89 red

# The About window opens with Ctrl+I and closes with its OK button.
xdotool windowfocus --sync "$main_id" 2>/dev/null
xdotool key --clearmodifiers ctrl+i
if info_id=$(wait_window Info); then
    check "Ctrl+I opens Info" true
    sleep 0.4
    eval "$(xdotool getwindowgeometry --shell "$info_id")"
    xdotool mousemove --sync $((X + 85 + 34)) $((Y + HEIGHT - 312 + 272 + 10)) click 1
    check "OK closes Info" gone_window Info
else
    check "Ctrl+I opens Info" false
fi

check_quit "$main_id" "the program"

finish
