#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A saved game whose name holds a byte that is not UTF-8, named on the
# command line as a file manager names it: the game in it opens (a copy
# saved through Ctrl+S holds its score of 120), and nothing else is written
# beside it.
. "$(dirname "$0")/lib.sh"

e2e_start
odd="$E2E_DIR/$(printf 'bad\377name.qvs')"
# the file format's own example: 9 by 9, score 120
printf '%s\r\n' 120 0 -1 9 9 653 3 004000120 004000120 004000120 004000120 004000120 \
    004000120 004000120 004000120 004000120 >"$odd"
GAME_FILE=$odd
start_game
save_game "$E2E_DIR/copy.qvs"
tr -d '\r' <"$E2E_DIR/copy.qvs" | head -n 1 | grep -qx 120 || fail "the game in the odd-named file did not open"
[ "$(ls "$E2E_DIR" | grep -c 'name\.qvs$')" = 1 ] || fail "a second file appeared beside the odd-named one"
close_game
finish
