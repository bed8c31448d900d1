#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Right to left on a real display: the game started with Qt's -reverse (or,
# with the argument "ar", in Arabic, once the program has that translation)
# against the same game left to right. The status column stands on the
# board's left and the board keeps its columns (A on the left: a ball of the
# saved game shows in its own cell, a keyboard move and a click play as
# left to right); the menus' dialogs come mirrored: their frames, boxes and
# buttons stand where those of the left-to-right dialog stand seen in a
# mirror, at the same size. Every window is kept for a person to look at
# (E2E_KEEP).
. "$(dirname "$0")/lib.sh"

e2e_start
d=$E2E_DIR
mode=${1:-reverse}
if [ "$mode" = ar ]; then
    [ -f "$(dirname "$QUORVEL")/translations/quorvel_ar.qm" ] || skip "the program has no Arabic translation yet"
    rtl_language="LANGUAGE=ar LANG=ar_EG.UTF-8"
    rtl_options=
else
    rtl_language="LANGUAGE=en LANG=C.UTF-8"
    rtl_options=-reverse
fi

# a 9 x 9 board whose top row holds balls in columns A, C and D, the rest
# empty: the first move with the keys goes to the right, to B
printf '0\r\n0\r\n-1\r\n9\r\n9\r\n853\r\n3\r\n102300000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n' >"$d/start.qvs"

# width PICTURE, height PICTURE
width() { identify -format '%w' "$1"; }
height() { identify -format '%h' "$1"; }
# crop PICTURE X WIDTH OUT: a band of the client area's full height
crop() {
    convert "$1" -crop "$3x219+$2+$(($(height "$1") - 219))" +repage "$4"
}
differ_by() {
    compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 | awk '{ print int($1) }'
}
# tall_edges PICTURE: the columns of the picture down which a grey or black
# line runs unbroken for 16 pixels or more: a frame's side, a box's or a
# button's edge (not text, whose strokes are shorter, nor the coloured
# pictures, which are drawn as they are in either direction), one a line
tall_edges() {
    convert "$1" -fx '(saturation < 0.2 && lightness < 0.8) ? 1 : 0' -morphology Erode rectangle:1x16 \
        -scale "$(width "$1")x1!" -depth 16 txt:- |
        awk -F'[,:() ]+' 'NR > 1 && $4 > 0 { print $1 }'
}
# unmatched_edges LTR RTL: how many of the long dark lines of each picture
# have no counterpart within a pixel at the mirrored place in the other
unmatched_edges() {
    _w=$(width "$1")
    tall_edges "$1" >"$d/edges.ltr"
    tall_edges "$2" >"$d/edges.rtl"
    awk -v w="$_w" 'FNR == NR { ltr[w - 1 - $1] = 1; nl++; next }
        { rtl[$1] = 1; nr++ }
        END {
            for (x in rtl) if (!((x in ltr) || ((x - 1) in ltr) || ((x + 1) in ltr))) miss++
            for (x in ltr) if (!((x in rtl) || ((x - 1) in rtl) || ((x + 1) in rtl))) miss++
            print miss + 0, nl + 0, nr + 0
        }' "$d/edges.ltr" "$d/edges.rtl"
}

# shoot_all PREFIX: the main window and every dialog, each closed again
shoot_all() {
    focus_game
    settled_screenshot "$d/$1-main.png"
    save_game "$d/$1-saved.qvs"
    # Game Setup, and Save as... in it
    press F10
    w=$(new_dialog) && sleep 0.5 && screenshot "$d/$1-setup.png" "$w"
    press Tab space
    sleep 0.6
    w2=$(xdotool search --all --onlyvisible --pid "$GAME_PID" --name '.*' | grep -v "^$GAME_WINDOW$" | grep -v "^$w$" | head -n 1)
    [ -n "$w2" ] || fail "$1: the Save setup scheme dialog did not open"
    screenshot "$d/$1-save-scheme.png" "$w2"
    press Escape
    wait_until 10 "the Save setup scheme dialog to close" dialog_gone "$w2"
    press Escape
    wait_until 10 "Game Setup to close" dialog_gone "$w"
    focus_game
    press F9
    w=$(new_dialog) && sleep 0.5 && screenshot "$d/$1-best-results.png" "$w"
    press Return
    wait_until 10 "Best results to close" dialog_gone "$w"
    # the menus' own entries from the Game menu's foot and the Help menu's,
    # whatever their words: the Game menu is the first in the bar, at its
    # right-hand end right to left
    for entry in "2 preferences" "3 statistics"; do
        menu_entry "$1" game ${entry%% *}
        w=$(new_dialog) && sleep 0.5 && screenshot "$d/$1-${entry#* }.png" "$w"
        press Escape
        wait_until 10 "${entry#* } to close" dialog_gone "$w"
    done
    menu_entry "$1" help 1
    w=$(new_dialog) && sleep 0.5 && screenshot "$d/$1-about.png" "$w"
    press Return
    wait_until 10 "About to close" dialog_gone "$w"
    # Qt's own file dialog, for a person to look at
    focus_game
    press ctrl+o
    w=$(new_dialog) && sleep 0.8 && screenshot "$d/$1-load.png" "$w"
    press Escape
    wait_until 10 "the load dialog to close" dialog_gone "$w"
}
# menu_entry DIRECTION MENU UPS: opens the Game menu with a click on its
# title, goes on to the Help menu when MENU says so, and takes the entry
# UPS from the menu's foot
menu_entry() {
    focus_game
    _width=$(xdotool getwindowgeometry "$GAME_WINDOW" | awk '/Geometry/ { split($2, s, "x"); print s[1] }')
    if [ "$1" = rtl ]; then
        click_at $((_width - 12)) 10
        [ "$2" = help ] && press Left Left
    else
        click_at 12 10
        [ "$2" = help ] && press Right Right
    fi
    sleep 0.3
    _i=0
    while [ "$_i" -lt "$3" ]; do press Up; _i=$((_i + 1)); done
    press Return
}

# first left to right, in English, then right to left
for direction in ltr rtl; do
    preset_settings Size=100 Sound=0 Music=0 "Anim%20Speed=0"
    GAME_FILE=$d/start.qvs
    if [ "$direction" = ltr ]; then
        GAME_OPTIONS= start_game LANGUAGE=en LANG=C.UTF-8 LC_ALL= LC_MESSAGES=
    else
        GAME_OPTIONS=$rtl_options start_game $rtl_language LC_ALL= LC_MESSAGES=
    fi
    GAME_FILE=
    focus_game
    sleep 1
    shoot_all "$direction"
    if [ "$direction" = rtl ]; then
        # the keys and the mouse play as left to right: Right takes a ball to
        # the next column, and a click on a cell reaches that cell
        saved_board "$d/rtl-saved.qvs" >"$d/rtl.board"
        keyboard_move "$d/rtl.board" "$d/rtl.target"
        sleep 0.5
        save_game "$d/rtl-moved.qvs"
        saved_board "$d/rtl-moved.qvs" >"$d/rtl-moved.board"
        check_moved "$d/rtl-moved.board" "$d/rtl.target" "a keyboard move right to left"
    fi
    close_game
done

# The main window: the same size; the column left of the board; the board
# itself as left to right, not its mirror.
[ "$(width "$d/ltr-main.png")x$(height "$d/ltr-main.png")" = "$(width "$d/rtl-main.png")x$(height "$d/rtl-main.png")" ] ||
    fail "the window has another size right to left"
w=$(width "$d/ltr-main.png")
board=$((w - 91))
crop "$d/ltr-main.png" 0 "$board" "$d/ltr-board.png"
crop "$d/ltr-main.png" "$board" 91 "$d/ltr-column.png"
crop "$d/rtl-main.png" 91 "$board" "$d/rtl-board.png"
crop "$d/rtl-main.png" 0 91 "$d/rtl-column.png"
crop "$d/rtl-main.png" "$board" 91 "$d/rtl-right.png"
same_board=$(differ_by "$d/ltr-board.png" "$d/rtl-board.png")
convert "$d/ltr-board.png" -flop "$d/ltr-board-mirrored.png"
mirrored_board=$(differ_by "$d/ltr-board-mirrored.png" "$d/rtl-board.png")
note "the board right to left differs from left to right in $same_board pixels, from its mirror in $mirrored_board"
[ "$same_board" -lt 200 ] || fail "the board right to left is not the board left to right ($same_board pixels differ)"
[ "$mirrored_board" -gt $((same_board * 4 + 400)) ] || fail "the board right to left looks mirrored"
column_left=$(differ_by "$d/ltr-column.png" "$d/rtl-column.png")
column_right=$(differ_by "$d/ltr-column.png" "$d/rtl-right.png")
note "the column differs from the left-hand band in $column_left pixels, from the right-hand one in $column_right"
[ "$column_left" -lt $((column_right / 3)) ] || fail "the status column is not on the board's left"

# the saved game's balls stayed in their columns
saved_board "$d/ltr-saved.qvs" >"$d/ltr.board"
cmp -s "$d/ltr.board" "$d/rtl.board" || fail "the board was read differently right to left"

# The dialogs: each mirrored at the same size (with -reverse, in English:
# the same texts; in Arabic other texts, and only kept to be looked at).
for shot in setup save-scheme best-results preferences statistics about; do
    [ -f "$d/rtl-$shot.png" ] || fail "no $shot right to left"
    [ "$mode" = ar ] && continue
    [ "$(width "$d/ltr-$shot.png")x$(height "$d/ltr-$shot.png")" = "$(width "$d/rtl-$shot.png")x$(height "$d/rtl-$shot.png")" ] ||
        fail "$shot has another size right to left"
    set -- $(unmatched_edges "$d/ltr-$shot.png" "$d/rtl-$shot.png")
    note "$shot: $2 long edges left to right, $3 right to left, $1 without a mirrored counterpart"
    [ "$2" -ge 3 ] || fail "$shot: too few long edges to compare ($2)"
    # the bevels' shadows stay at the right and the foot, lit from the top left
    [ "$1" -le $(( ($2 + $3) / 4 )) ] || fail "$shot: $1 of its long edges are not mirrored"
done

keep_pictures
finish
