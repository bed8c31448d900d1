#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A music file that is a FIFO does not hold the start-up up: the window
# appears, the music is off (the file did not open), and closing stores
# "Music" as "0".
. "$(dirname "$0")/lib.sh"

e2e_start
mkfifo "$E2E_DIR/music.mid" || fail "cannot make a FIFO"
preset_settings "MIDI%20Music=$E2E_DIR/music.mid"
start_game
close_game
grep -qx 'Music=0' "$(settings_file)" || fail "the Music option stayed on: $(grep Music "$(settings_file)")"
finish
