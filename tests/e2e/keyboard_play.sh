#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played with the keyboard alone: straight after the start, the arrow
# keys move the board's cursor to a ball, Return selects it, an arrow key and
# Space move it to the free cell beside it, and the saved game shows the ball
# there and the balls that the move put.
. "$(dirname "$0")/lib.sh"

e2e_start
start_game
focus_game
save_game "$E2E_DIR/before.qvs"
saved_board "$E2E_DIR/before.qvs" >"$E2E_DIR/before.board"
balls_before=$(tr -d '0\n' <"$E2E_DIR/before.board" | wc -c)

focus_game
keyboard_move "$E2E_DIR/before.board" "$E2E_DIR/target"

save_game "$E2E_DIR/after.qvs"
saved_board "$E2E_DIR/after.qvs" >"$E2E_DIR/after.board"
check_moved "$E2E_DIR/after.board" "$E2E_DIR/target" "after the start"
balls_after=$(tr -d '0\n' <"$E2E_DIR/after.board" | wc -c)
[ "$balls_after" -gt "$balls_before" ] || fail "no balls were put after the move ($balls_before before, $balls_after after)"

close_game
finish
