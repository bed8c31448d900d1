#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# An audio system that never answers: the sound output goes to a FIFO that
# nobody reads, so opening it waits for ever. The game plays without sound,
# and closing still ends the program in a few seconds and stores the Music
# and Sound options as they stood.
. "$(dirname "$0")/lib.sh"

e2e_start
mkfifo "$E2E_DIR/stalled" || fail "cannot make a FIFO"
start_game SDL_DISKAUDIOFILE="$E2E_DIR/stalled"
focus_game
# the opening begins after the first frame and then waits on the FIFO
sleep 1
press Right Down
close_game
grep -qx 'Music=1' "$(settings_file)" || fail "the Music option was not stored as it stood: $(grep Music "$(settings_file)")"
grep -qx 'Sound=1' "$(settings_file)" || fail "the Sound option was not stored as it stood: $(grep Sound "$(settings_file)")"
finish
