#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# With "Continue Game" on, a board changed by a move comes back after the
# window was closed and the program started again: the same board and score
# (a save made before the close and one made after the start match), and the
# same right-hand column with its Next balls. A game that came back and is
# closed again without a move is kept as it came back, its Next balls
# included. The same after SIGTERM, as at the end of a desktop session. With
# the option off, a start begins anew. The first argument is the board's
# side (9 unless given; 10 for the tallest board, whose Next balls are the
# file's last line).
. "$(dirname "$0")/lib.sh"

side=${1:-9}
e2e_start
d=$E2E_DIR
kept="$d/data/Bramwick/Quorvel/Last game.qvs"
preset_settings "Size=100" "Sound=0" "Music=0" "Continue Game=1" "BWidth=$side" "BHeight=$side"

# the right-hand column of the window at x1: score, best, next, logo
column() {
    if [ "$side" = 9 ]; then
        convert "$1" -crop "91x219+219+$(($(identify -format '%h' "$1") - 219))" +repage "$2"
    else
        convert "$1" -crop "91x$(($(identify -format '%h' "$1") - 25))+$(($(identify -format '%w' "$1") - 91))+25" +repage "$2"
    fi
}

# play_and_keep N: a move, a save of the board as it then stands, and a
# screenshot
play_and_keep() {
    focus_game
    save_game "$d/before$1.qvs"
    saved_board "$d/before$1.qvs" >"$d/before$1.board"
    keyboard_move "$d/before$1.board" "$d/target$1"
    save_game "$d/after$1.qvs"
    saved_board "$d/after$1.qvs" >"$d/after$1.board"
    check_moved "$d/after$1.board" "$d/target$1" "move $1"
    settled_screenshot "$d/kept$1.png"
}

# the game on the board after a start is the one kept
check_resumed() {
    focus_game
    settled_screenshot "$d/resumed$1.png"
    save_game "$d/resumed$1.qvs"
    cmp -s "$d/after$1.qvs" "$d/resumed$1.qvs" ||
        fail "$2: the game came back as $(tr '\r\n' ' ' <"$d/resumed$1.qvs"), not $(tr '\r\n' ' ' <"$d/after$1.qvs")"
    column "$d/kept$1.png" "$d/kept$1_column.png"
    column "$d/resumed$1.png" "$d/resumed$1_column.png"
    pictures_differ "$d/kept$1_column.png" "$d/resumed$1_column.png" &&
        fail "$2: score, best result or Next balls differ after the start"
    note "$2: the same board, score and Next balls"
}

start_game
play_and_keep 1
close_game
[ -f "$kept" ] || fail "nothing was kept at $kept"
start_game
check_resumed 1 "closed"
[ "$(tr -d '\r' <"$d/after1.qvs" | sed -n 4p)" = "$side" ] || fail "the board is not $side rows high"

# closed again without a move: the same game is kept, Next balls and all
close_game
[ -f "$kept" ] || fail "a resumed game closed without a move was not kept"
tr -d '\r' <"$kept" | awk -v h="$side" 'NR == 8 + h { found = 1 } END { exit !found }' ||
    fail "the kept game has no Next balls after its board"
cp "$d/after1.qvs" "$d/after1b.qvs"
cp "$d/kept1.png" "$d/kept1b.png"
start_game
check_resumed 1b "closed again without a move"

play_and_keep 2
kill -TERM "$GAME_PID"
wait_until 15 "the program to end on SIGTERM" process_gone "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
GAME_PID=
start_game
check_resumed 2 "SIGTERM"

# switched off: the kept game goes, and the next start is a new game
focus_game
press alt+o c
wait_until 5 "the kept game to go" sh -c "! test -e '$kept'"
close_game
start_game
focus_game
save_game "$d/fresh.qvs"
[ "$(tr -d '\r' <"$d/fresh.qvs" | head -n 1)" = 0 ] || fail "the start after switching off did not begin a new game"
close_game
grep -qxE 'Continue(%20| )Game=0' "$(settings_file)" || fail "the option is not stored as off"
keep_pictures
finish
