#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A kill (SIGKILL) the moment the window has gone from the screen after a
# close, as when the session ends or the machine is switched off right after
# the player saw it go, loses nothing the player saw done: the options
# changed (Show next switched by F4, the size set by Ctrl+Minus) are in the
# settings file, and with "Continue Game" on the game as the last move left
# it is kept. Three rounds, each from what the last one stored.
. "$(dirname "$0")/lib.sh"

e2e_start
d=$E2E_DIR
kept="$d/data/Bramwick/Quorvel/Last game.qvs"
[ -x "${KILL_ON_UNMAP:-}" ] || fail "KILL_ON_UNMAP must name the tool that kills at the window's going"
preset_settings "Size=150" "Sound=0" "Music=0" "Continue Game=1"

show_next=1
killed=0
for round in 1 2 3; do
    start_game
    focus_game
    save_game "$d/before$round.qvs"
    saved_board "$d/before$round.qvs" >"$d/before$round.board"
    keyboard_move "$d/before$round.board" "$d/target$round"
    save_game "$d/after$round.qvs"
    saved_board "$d/after$round.qvs" >"$d/after$round.board"
    check_moved "$d/after$round.board" "$d/target$round" "round $round"
    focus_game
    press F4
    show_next=$((1 - show_next))
    [ "$round" = 1 ] && press ctrl+minus
    sleep 0.5
    outcome=$("$KILL_ON_UNMAP" "$GAME_WINDOW" "$GAME_PID") || fail "round $round: the window did not close"
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=
    note "round $round: the process was $outcome"
    [ "$outcome" = killed ] && killed=$((killed + 1))

    grep -qx "Show%20Next=$show_next" "$(settings_file)" ||
        fail "round $round: Show next is not stored as switched ($(grep "Show%20Next" "$(settings_file)"))"
    grep -qx "Size=100" "$(settings_file)" || fail "round $round: the size is not stored ($(grep '^Size' "$(settings_file)"))"
    [ -f "$kept" ] || fail "round $round: no game was kept"
    saved_board "$kept" | cmp -s - "$d/after$round.board" ||
        fail "round $round: the kept board is $(saved_board "$kept" | tr '\n' ' '), not $(tr '\n' ' ' <"$d/after$round.board")"
done
note "killed while it still ran in $killed of 3 rounds"
finish
