#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A turn at animation speed 0, where everything the turn changes reaches the
# screen in one paint after it: the ball moved with the keyboard, the balls
# put, the Next panel. What the window then shows is what a full painting of
# it shows, and the saved game has the ball where it was sent.
. "$(dirname "$0")/lib.sh"

e2e_start
preset_settings "Anim%20Speed=0"
start_game
focus_game
d=$E2E_DIR
save_game "$d/before.qvs"
saved_board "$d/before.qvs" >"$d/before.board"

focus_game
keyboard_move "$d/before.board" "$d/target"
# After a click the cursor's frame shows again once a cell was painted: the
# cursor goes to the first cell and on to the last, so that it shows in both
# pictures.
press ctrl+Home ctrl+End
settled_screenshot "$d/turned.png"
repainted_screenshot "$d/repainted.png"
pictures_differ "$d/turned.png" "$d/repainted.png" && fail "the window after the turn differs from its full painting"

save_game "$d/after.qvs"
saved_board "$d/after.qvs" >"$d/after.board"
check_moved "$d/after.board" "$d/target" "at speed 0"

close_game
finish
