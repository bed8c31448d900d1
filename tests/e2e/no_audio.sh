#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A run without any sound output (SDL's driver set to one that does not
# exist): the player is told once, plays without sound, and closing keeps
# Sound and Music as the player set them for the next run.
. "$(dirname "$0")/lib.sh"

e2e_start
preset_settings Sound=1 Music=1
start_game SDL_AUDIODRIVER=no-such-driver
box=$(new_dialog 20) || exit 1
screenshot "$E2E_DIR/told.png" "$box"
focus_window "$box"
press Return
wait_until 10 "the message to close" dialog_gone "$box"
# told once: nothing else comes up
sleep 1
other_window >/dev/null && fail "a second message came up"
focus_game
press Right Down
close_game
grep -qx 'Sound=1' "$(settings_file)" || fail "Sound was not kept: $(grep '^Sound' "$(settings_file)")"
grep -qx 'Music=1' "$(settings_file)" || fail "Music was not kept: $(grep '^Music' "$(settings_file)")"
finish
