#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Music files that no background piece may be (hostile_midi.sh: an impossible
# header length, a 0x0FFFFFFF-long meta event, 3,000 tracks, 3.7 million
# notes, a well-formed piece of two hours, a million notes at one instant),
# each stored as the music file
# with "Music" on. The program says once that the music cannot be played
# and plays on without it: the window answers (a ball selected and moved
# with the keyboard changes the picture, with its effects sounding), closing
# ends the process within 5 s, the options are stored with "Music" and the
# music file as the player left them, and what the program wrote to stderr
# stays small. With an argument (a file's name without ".mid") only that
# file is tried.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/hostile_midi.sh"

LARGEST_LOG=65536

e2e_start
make_hostile_midi "$E2E_DIR"
for piece in ${1:-header meta tracks notes long dense}; do
    file=$E2E_DIR/$piece.mid
    [ -f "$file" ] || fail "no such hostile file: $piece"
    note "$piece.mid ($(file_size "$file") bytes) as the music file"
    preset_settings "MIDI%20Music=$file" "Music=1"
    start_game
    FIRST_SOUND=
    SCANNED_BYTES=0
    wait_until_up

    # the one message: the music cannot be played
    box=$(new_dialog 10) || exit 1
    focus_window "$box"
    press Return
    wait_until 10 "the message to close" dialog_gone "$box"
    other_window >/dev/null && fail "$piece: a second message"

    focus_game
    save_game "$E2E_DIR/$piece.qvs"
    saved_board "$E2E_DIR/$piece.qvs" >"$E2E_DIR/$piece.board"
    focus_game
    settled_screenshot "$E2E_DIR/$piece.before.png"
    keyboard_move "$E2E_DIR/$piece.board" "$E2E_DIR/$piece.target"
    settled_screenshot "$E2E_DIR/$piece.after.png"
    pictures_differ "$E2E_DIR/$piece.before.png" "$E2E_DIR/$piece.after.png" ||
        fail "$piece: the window did not change after the move"

    # the CPU time that the program took over a second of waiting for the player
    ticks_before=$(awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat")
    sleep 1
    ticks_after=$(awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat")
    note "$piece: $((ticks_after - ticks_before)) clock ticks of CPU in a second of waiting ($(getconf CLK_TCK) a second)"

    closing=$(date +%s%N)
    close_game
    took=$((($(date +%s%N) - closing) / 1000000))
    note "$piece: the program ended $took ms after Alt+F4"
    [ "$took" -le 5000 ] || fail "$piece: closing took $took ms"

    settings=$(settings_file)
    grep -qx 'Music=1' "$settings" || fail "$piece: Music not stored as chosen: $(grep '^Music=' "$settings")"
    grep -qxF "MIDI%20Music=$file" "$settings" ||
        fail "$piece: the music file changed: $(grep '^MIDI%20Music=' "$settings")"
    log=$(file_size "$E2E_DIR/game.log")
    note "$piece: $log bytes on stdout and stderr"
    [ "$log" -le "$LARGEST_LOG" ] || fail "$piece: $log bytes on stdout and stderr"
done
finish
