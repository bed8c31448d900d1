#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs' text boxes read through the accessibility bus piece by piece,
# as a screen reader reads them, at every offset up to the end: the program
# answers each call and stays responsive (accessible_text.py).
#
# Like accessible_game.sh, the case starts an accessibility bus of its own and
# is skipped when the bus or pyatspi is missing.
. "$(dirname "$0")/lib.sh"

e2e_start
start_a11y_bus

preset_settings "Anim%20Speed=0" Sound=0 Music=0
start_game LANGUAGE=en LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
focus_game

if ! "$PYTHON" "$(dirname "$0")/accessible_text.py" "$GAME_PID" "$GAME_WINDOW"; then
    # a program held in a search that never ends answers no close either
    kill -KILL "$GAME_PID" 2>/dev/null
    fail "the dialogs' text boxes through the accessibility bus"
fi

close_game
finish
