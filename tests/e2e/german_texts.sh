#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# In German on a real display, read through the accessibility bus as a
# screen reader reads it: the best results name their empty places
# "Niemand" while the settings file keeps "Nobody", the Size menu writes
# its factors with a decimal comma (×1,5), and About names the translators
# below its notes (german_texts.py).
#
# Like accessible_game.sh the case starts an accessibility bus of its own
# and is skipped when the bus or pyatspi is missing.
. "$(dirname "$0")/lib.sh"

e2e_start
start_a11y_bus

# the best results of this setup: one place taken, two left to "Nobody"
preset_settings BWidth=9 BHeight=9 NPut=3 NGet=5 NColors=6 "Setup Scheme=-1" "Anim%20Speed=0" Sound=0 Music=0
cat >>"$(settings_file)" <<'INI'
[HS99356]
High Score0=120
HS Player0=Anna
INI
start_game LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
focus_game

"$PYTHON" "$(dirname "$0")/german_texts.py" "$GAME_PID" "$GAME_WINDOW" "$E2E_DIR" ||
    fail "the German texts through the accessibility bus"
keep_pictures

close_game
# what the dialogs showed in German was never written back as the names
grep -q 'Niemand' "$(settings_file)" && fail "the settings file holds the shown name: $(cat "$(settings_file)")"
finish
