#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Each dialog opens under its own caption (nothing appended to it) and, once
# closed, gives the keyboard back to the board: a move with the keys right
# after it plays. Then a move with the mouse.
. "$(dirname "$0")/lib.sh"

e2e_start
# the mouse move clicks the cells of the window's own size (a first start
# on this screen would pick x1.5)
preset_settings Size=100
start_game
focus_game
d=$E2E_DIR

# open_and_close KEYS CAPTION CLOSEKEY: the dialog that KEYS open carries
# exactly CAPTION, and CLOSEKEY closes it.
open_and_close() {
    press $1
    _dialog=$(new_dialog) || exit 1
    _name=$(xdotool getwindowname "$_dialog")
    [ "$_name" = "$2" ] || fail "the caption is '$_name', not '$2'"
    press "$3"
    wait_until 10 "'$2' to close" dialog_gone "$_dialog"
}

n=0
for dialog in "F10|Game Setup|Escape" "F9|Best results|Return" "alt+g f|Preferences|Escape" \
    "alt+h a|About Quorvel|Return"; do
    keys=${dialog%%|*}
    rest=${dialog#*|}
    open_and_close "$keys" "${rest%%|*}" "${rest#*|}"
    # the keys play at once, with nobody clicking the board
    save_game "$d/before$n.qvs"
    saved_board "$d/before$n.qvs" >"$d/before$n.board"
    open_and_close "$keys" "${rest%%|*}" "${rest#*|}"
    keyboard_move "$d/before$n.board" "$d/target$n"
    save_game "$d/after$n.qvs"
    saved_board "$d/after$n.qvs" >"$d/after$n.board"
    check_moved "$d/after$n.board" "$d/target$n" "after ${rest%%|*}"
    n=$((n + 1))
done

# a move with the mouse: a click on a ball, a click on a free cell; the
# board's cells are 21 pixels apart from its corner inside the window
board=$(xdotool search --all --onlyvisible --pid "$GAME_PID" --name '^Quorvel$' | head -n 1)
plan=$(awk '
    { for (c = 1; c <= length($0); ++c) cell[c - 1, NR - 1] = substr($0, c, 1); w = length($0); h = NR }
    END {
        for (r = 0; r < h; ++r) for (c = 0; c < w; ++c)
            if (cell[c, r] != 0 && c + 1 < w && cell[c + 1, r] == 0) { print c, r, cell[c, r]; exit }
    }' "$d/after3.board")
[ -n "$plan" ] || fail "no ball with a free cell to its right"
set -- $plan
# the 9 x 9 board view (192 pixels) sits centred in its 219-pixel area
# below the menu bar; a cell's centre is 2 + 10 pixels into the view
x0=$(((219 - 192) / 2 + 2 + 10))
y0=$(( $(xdotool getwindowgeometry "$board" | awk '/Geometry/ { split($2, s, "x"); print s[2] }') - 219 + (219 - 192) / 2 + 2 + 10 ))
click_at $((x0 + 21 * $1)) $((y0 + 21 * $2))
click_at $((x0 + 21 * ($1 + 1))) $((y0 + 21 * $2))
save_game "$d/mouse.qvs"
saved_board "$d/mouse.qvs" >"$d/mouse.board"
[ "$(ball_at "$d/mouse.board" $(($1 + 1)) "$2")" = "$3" ] ||
    fail "the mouse move did not take the ball to column $(($1 + 1)), row $2"

close_game
finish
