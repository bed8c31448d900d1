#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played with the keyboard alone across the commands that replace the
# board: a move straight after the start, then Restart (F2), a load (Ctrl+O)
# and an undo (Ctrl+Z), each followed by a move with the arrow keys, Return
# and Space, with nobody clicking the board in between. Saved games show
# each move.
. "$(dirname "$0")/lib.sh"

e2e_start
start_game
focus_game
d=$E2E_DIR

# moves, then a save: the board before the next move
play() {
    keyboard_move "$d/$1.board" "$d/$1.target"
    save_game "$d/$2.qvs"
    saved_board "$d/$2.qvs" >"$d/$2.board"
    check_moved "$d/$2.board" "$d/$1.target" "$3"
}

save_game "$d/start.qvs"
saved_board "$d/start.qvs" >"$d/start.board"
play start first "after the start"

press F2
save_game "$d/restarted.qvs"
saved_board "$d/restarted.qvs" >"$d/restarted.board"
cmp -s "$d/first.board" "$d/restarted.board" && fail "Restart left the board as it was"
play restarted second "after Restart"

press ctrl+o
dialog=$(new_dialog) || exit 1
focus_window "$dialog"
press ctrl+a
type_text "$d/first.qvs"
press Return
wait_until 10 "the open dialog to close" dialog_gone "$dialog"
play first loaded "after a load"

press ctrl+z
save_game "$d/undone.qvs"
saved_board "$d/undone.qvs" >"$d/undone.board"
cmp -s "$d/undone.board" "$d/first.board" || fail "Undo did not bring back the loaded board"
play undone last "after an undo"

close_game
finish
