#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A stored size too large for the screen (×3 on a 640×480 screen): the
# window opens at the largest size that fits, wholly on the screen, and the
# stored size stays for a larger screen. A size the player picks is stored.
E2E_SCREEN=640x480
. "$(dirname "$0")/lib.sh"

e2e_start
preset_settings Size=300
start_game
settled_screenshot "$E2E_DIR/capped.png"
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
note "window at $X,$Y, $WIDTH x $HEIGHT"
[ "$WIDTH" -le 640 ] && [ "$HEIGHT" -le 480 ] || fail "the window ($WIDTH x $HEIGHT) is larger than the screen"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 640 ] && [ $((Y + HEIGHT)) -le 480 ] ||
    fail "the window at $X,$Y ($WIDTH x $HEIGHT) is not wholly on the screen"
# ×2 (620 pixels wide) fits: it came down only as far as it must
[ "$WIDTH" -eq 620 ] || fail "the window is $WIDTH pixels wide, not 620 (×2)"
close_game
grep -qx 'Size=300' "$(settings_file)" || fail "the stored size changed: $(grep '^Size' "$(settings_file)")"

start_game
focus_game
press ctrl+minus
sleep 0.3
close_game
# one step down from ×2
grep -qx 'Size=150' "$(settings_file)" || fail "the size the player picked was not stored: $(grep '^Size' "$(settings_file)")"
finish
