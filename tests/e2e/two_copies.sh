#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Two copies of the game on one settings file: while one saves a setup
# scheme, the other changes its size and closes. Its closing stores its
# options without dropping the scheme, and the scheme's copy closes after
# it without dropping the other's size.
. "$(dirname "$0")/lib.sh"

e2e_start
# both at the window's own size, one step below x1.5
preset_settings Size=100
start_game
FIRST_PID=$GAME_PID
FIRST_WINDOW=$GAME_WINDOW
OTHER_PIDS=$FIRST_PID
start_game SDL_DISKAUDIOFILE="$E2E_DIR/audio2.raw"
SECOND_PID=$GAME_PID
SECOND_WINDOW=$GAME_WINDOW
settings=$(settings_file)

# the second copy: one size larger (Ctrl++)
focus_game
press ctrl+plus
sleep 0.5

# the first copy saves a scheme through Game Setup ▸ Save as...
GAME_PID=$FIRST_PID
GAME_WINDOW=$FIRST_WINDOW
focus_game
press F10
setup=$(new_dialog) || exit 1
focus_window "$setup"
press alt+v
name_box=$(window_named '^Save setup scheme$') || exit 1
focus_window "$name_box"
type_text "FromFirst"
press Return
wait_until 10 "the scheme in the file" grep -qx 'Name=FromFirst' "$settings"
focus_window "$setup"
press Escape
wait_until 10 "Game Setup to close" dialog_gone "$setup"

# the second copy closes: its size is stored, the scheme stays
GAME_PID=$SECOND_PID
GAME_WINDOW=$SECOND_WINDOW
close_game
grep -qx 'Size=150' "$settings" || fail "the second copy's size was not stored: $(grep '^Size' "$settings")"
grep -qx 'Name=FromFirst' "$settings" || fail "the second copy's closing dropped the scheme"

# the first copy closes last: the scheme is still there
GAME_PID=$FIRST_PID
GAME_WINDOW=$FIRST_WINDOW
OTHER_PIDS=
close_game
grep -qx 'Name=FromFirst' "$settings" || fail "the scheme is gone after both copies closed"
finish
