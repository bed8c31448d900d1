#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played with the keyboard alone: straight after the start, the arrow
# keys move the board's cursor to a ball, Return selects it, an arrow key and
# Space move it to the free cell beside it, and the saved game shows the ball
# there and the balls that the move put. (To come: the same across Restart,
# a load and an undo, each followed by keyboard play.)
. "$(dirname "$0")/lib.sh"

e2e_start
start_game
focus_game
save_game "$E2E_DIR/before.qvs"
saved_board "$E2E_DIR/before.qvs" >"$E2E_DIR/before.board"

# A ball with a free cell to its right, left, below or above: a one-step move
# always finds its path. Printed as: column row key column' row' colour.
plan=$(awk '
    { for (c = 1; c <= length($0); ++c) cell[c - 1, NR - 1] = substr($0, c, 1); w = length($0); h = NR }
    END {
        for (r = 0; r < h; ++r) for (c = 0; c < w; ++c) {
            if (cell[c, r] == 0) continue
            if (c + 1 < w && cell[c + 1, r] == 0) { print c, r, "Right", c + 1, r, cell[c, r]; exit }
            if (c > 0 && cell[c - 1, r] == 0) { print c, r, "Left", c - 1, r, cell[c, r]; exit }
            if (r + 1 < h && cell[c, r + 1] == 0) { print c, r, "Down", c, r + 1, cell[c, r]; exit }
            if (r > 0 && cell[c, r - 1] == 0) { print c, r, "Up", c, r - 1, cell[c, r]; exit }
        }
    }' "$E2E_DIR/before.board")
[ -n "$plan" ] || fail "no ball with a free neighbour on the board"
set -- $plan
col=$1 row=$2 step=$3 toCol=$4 toRow=$5 colour=$6
balls_before=$(tr -d '0\n' <"$E2E_DIR/before.board" | wc -c)
note "moving the ball of colour $colour at column $col, row $row: $step"

focus_game
press ctrl+Home
i=0; while [ "$i" -lt "$col" ]; do press Right; i=$((i + 1)); done
i=0; while [ "$i" -lt "$row" ]; do press Down; i=$((i + 1)); done
press Return "$step" space

save_game "$E2E_DIR/after.qvs"
saved_board "$E2E_DIR/after.qvs" >"$E2E_DIR/after.board"
moved=$(awk -v c="$toCol" -v r="$toRow" 'NR == r + 1 { print substr($0, c + 1, 1) }' "$E2E_DIR/after.board")
balls_after=$(tr -d '0\n' <"$E2E_DIR/after.board" | wc -c)
[ "$moved" = "$colour" ] || fail "the ball did not reach column $toCol, row $toRow (the board: $(tr '\n' ' ' <"$E2E_DIR/after.board"))"
[ "$balls_after" -gt "$balls_before" ] || fail "no balls were put after the move ($balls_before before, $balls_after after)"

close_game
finish
