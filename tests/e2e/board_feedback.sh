#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What the board shows beyond the sound, seen in screenshots with Sound and
# Music off: the paused board's word, the red cross of a move that has no
# path, a selection put down with a right click and with Esc, and the
# keyboard cursor's frame, hidden by a click and shown again by the first
# arrow, still there after a move made with Space.
# Argument: "de" plays in German (the word then reads "Pause").
. "$(dirname "$0")/lib.sh"

e2e_start
d=$E2E_DIR
if [ "${1:-}" = de ]; then
    language="LANGUAGE=de LANG=de_DE.UTF-8"
else
    language="LANGUAGE=en LANG=C.UTF-8"
fi

# A known board, four colours (no red among them): the ball in the corner is
# walled in, one ball stands free in the middle.
preset_settings "Size=100" "Sound=0" "Music=0"
printf '0\r\n0\r\n-1\r\n9\r\n9\r\n453\r\n3\r\n230000000\r\n400000000\r\n000000000\r\n000000000\r\n000020000\r\n000000000\r\n000000000\r\n000000000\r\n000000003\r\n' >"$d/start.qvs"
GAME_FILE=$d/start.qvs
start_game LC_ALL= $language
focus_game
board_origin
settled_screenshot "$d/start.png"

# Paused: a plate with the word in the middle of the board, in the window's
# text colour (black here), where the running board has empty white cells.
press F3
settled_screenshot "$d/paused.png"
middle="60x20+$((BOARD_X + 21 * 4 + 10 - 30))+$((BOARD_Y + 21 * 4 + 10 - 10))"
[ "$(count_colour "$d/start.png" "$middle" black 25%)" -eq 0 ] || fail "the running board's middle is not empty"
written=$(count_colour "$d/paused.png" "$middle" black 25%)
[ "$written" -gt 30 ] || fail "the paused board shows no word ($written dark pixels in its middle)"
press F3
settled_screenshot "$d/resumed.png"
pictures_differ "$d/start.png" "$d/resumed.png" && fail "the resumed board differs from the board before the pause"

# A move that has no path: the walled-in ball, sent to the far corner. With
# the sound off the cell shows a red cross for a moment.
click_cell 0 0
click_cell 7 8
# the mark lasts 2 s: looked for while it shows
tries=0
while :; do
    screenshot "$d/blocked.png"
    red=$(count_colour "$d/blocked.png" "$(cell_box 7 8)" "#D01010" 15%)
    [ "$red" -gt 15 ] && break
    tries=$((tries + 1))
    [ "$tries" -lt 8 ] || fail "no red mark on the cell the ball could not reach ($red red pixels)"
    sleep 0.1
done
[ "$(count_colour "$d/start.png" "$(cell_box 7 8)" "#D01010" 15%)" -eq 0 ] || fail "the cell was red before"

# The selection put down: with a right click, and with Esc; a click on an
# empty cell then moves nothing.
save_game "$d/before.qvs"
for way in right escape; do
    focus_game
    click_cell 4 4
    if [ "$way" = right ]; then click_cell 6 6 3; else press Escape; fi
    click_cell 4 6
    save_game "$d/after_$way.qvs"
    cmp -s "$d/before.qvs" "$d/after_$way.qvs" || fail "the ball moved after its selection was put down ($way)"
done
# a ball still selected would jump, and the window would never settle
settled_screenshot "$d/put_down.png"

# A click hides the cursor's frame (6,6 was clicked last with the right
# button, 4,6 with the left); the first arrow shows it at once, on the cell
# above.
frame() {
    count_colour "$1" "$(cell_box "$2" "$3")" "#5A5A5A" 0%
}
focus_game
[ "$(frame "$d/put_down.png" 4 6)" -eq 0 ] || fail "the frame shows after a click"
press Up
settled_screenshot "$d/arrow.png"
[ "$(frame "$d/arrow.png" 4 5)" -ge 60 ] || fail "the first arrow after a click showed no frame"

# A move made with the keys: the frame stays on the cell the ball went to.
saved_board "$d/before.qvs" >"$d/before.board"
keyboard_move "$d/before.board" "$d/target"
settled_screenshot "$d/keyboard_move.png"
set -- $(cat "$d/target")
save_game "$d/moved.qvs"
saved_board "$d/moved.qvs" >"$d/moved.board"
check_moved "$d/moved.board" "$d/target" "the keyboard move"
[ "$(frame "$d/keyboard_move.png" "$1" "$2")" -ge 60 ] || fail "no frame on cell $1 $2 after the keyboard move"

keep_pictures
close_game
finish
