#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The three ball sets on a real display at the window size $1 (100 or 200
# per cent): a board with one ball of each colour in its top row, shown in
# each set. In the shapes every colour has an outline of its own, told apart
# in the drawn pixels with the colour taken away; the flat balls, by
# contrast, share one outline. The screenshots are kept for a person to look
# at (E2E_KEEP).
. "$(dirname "$0")/lib.sh"

e2e_start
d=$E2E_DIR
size=${1:-100}
zoom=$((size / 100))

printf '0\r\n0\r\n-1\r\n9\r\n9\r\n853\r\n3\r\n123456780\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n' >"$d/colours.qvs"
GAME_FILE=$d/colours.qvs

# the outline of the ball in cell COLUMN of the top row: its pixels darker
# than the white cell, as a two-colour picture of the ball's 16 x 16 square
# in the middle of the cell (clear of the keyboard cursor's frame)
outline() {
    convert "$d/set$1.png" -crop "$((16 * zoom))x$((16 * zoom))+$((x0 + 21 * zoom * $2 + 2 * zoom))+$((y0 + 2 * zoom))" +repage \
        -colorspace gray -threshold 85% "$d/set$1_cell$2.png"
}
# how many pixels the outlines of two cells differ in
outlines_differ_by() {
    compare -metric AE "$d/set$1_cell$2.png" "$d/set$1_cell$3.png" null: 2>&1 | awk '{ print int($1) }'
}

for set in 0 1 2; do
    preset_settings "Size=$size" "Sound=0" "Music=0" "Ball Set=$set"
    start_game
    focus_game
    settled_screenshot "$d/set$set.png"
    # the board view at the window's zoom: its first cell 15 pixels at x1
    # (31 at x2, with the wider border) in from the board area's corner,
    # which lies below the menu bar; the cells 21 pixels apart at x1
    height=$(xdotool getwindowgeometry "$GAME_WINDOW" | awk '/Geometry/ { split($2, s, "x"); print s[2] }')
    x0=$((16 * zoom - 1))
    y0=$((height - 219 * zoom + x0))
    for c in 0 1 2 3 4 5 6 7 8; do outline "$set" "$c"; done
    # the empty cell next to them is white all through
    empty=$(convert "$d/set${set}_cell8.png" -format '%[fx:round(mean*w*h)]' info:)
    [ "$empty" -eq $((256 * zoom * zoom)) ] || fail "set $set: the cells are not where they were looked for"
    close_game
done

least=100000
most=0
pair=
for a in 0 1 2 3 4 5 6; do
    b=$((a + 1))
    while [ "$b" -le 7 ]; do
        shapes=$(outlines_differ_by 2 "$a" "$b")
        flat=$(outlines_differ_by 1 "$a" "$b")
        [ "$shapes" -lt "$least" ] && least=$shapes && pair="$((a + 1)) and $((b + 1))"
        [ "$flat" -gt "$most" ] && most=$flat
        b=$((b + 1))
    done
done
note "shapes: the closest outlines (colours $pair) differ in $least pixels; flat balls in at most $most"
# a ball's square is 256 pixels at x1; outlines differ when a good part of the shape does
[ "$least" -ge $((12 * zoom * zoom)) ] || fail "the shapes of colours $pair differ in only $least pixels"
[ "$most" -le $((4 * zoom * zoom)) ] || fail "the flat balls differ in outline by $most pixels"
# and each set draws its own look: the three screenshots differ
pictures_differ "$d/set0.png" "$d/set1.png" || fail "the flat balls look like the glossy ones"
pictures_differ "$d/set1.png" "$d/set2.png" || fail "the shapes look like the flat balls"
keep_pictures
finish
