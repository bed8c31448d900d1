#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A music file that is a FIFO does not hold the start-up up: the window
# appears, the music is off (the file did not open) and a message says so
# once the sound has started, and closing stores "Music" as it stood ("1"):
# the choice holds for the next run.
. "$(dirname "$0")/lib.sh"

e2e_start
mkfifo "$E2E_DIR/music.mid" || fail "cannot make a FIFO"
preset_settings "MIDI%20Music=$E2E_DIR/music.mid"
start_game
wait_until_up
box=$(new_dialog 10) || exit 1
focus_window "$box"
press Return
wait_until 10 "the message to close" dialog_gone "$box"
close_game
grep -qx 'Music=1' "$(settings_file)" || fail "the Music option was not kept: $(grep Music "$(settings_file)")"
finish
