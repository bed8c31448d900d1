#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Playable without sight: whole games through the accessibility bus alone
# (AT-SPI, as Orca reads it), on a 4 x 4 board that fills within a few
# moves, the board known only from what the game says; every move checked
# against a saved game, the focus back on the board after Load, the best
# results and the statistics readable, and every dialog's controls checked
# for names (accessible_game.py).
#
# The case starts an accessibility bus of its own (at-spi-bus-launcher) on
# the session bus of lib.sh; it is skipped when the bus or pyatspi is missing
# (as in a package build, whose build dependencies leave them out) or the
# bus cannot start.
. "$(dirname "$0")/lib.sh"

e2e_start
start_a11y_bus

# a 4 x 4 board, 3 balls put a move, lines of 3 in 5 colours; no pauses.
# With E2E_MEASURE=N the first N turns of a default game are played and
# what was said is kept (E2E_KEEP) for the measure of its length.
if [ -n "${E2E_MEASURE:-}" ]; then
    preset_settings BWidth=9 BHeight=9 NPut=3 NGet=5 NColors=6 InitBalls=5 "Setup Scheme=-1" \
        "Anim%20Speed=0" Sound=0 Music=0
else
    preset_settings BWidth=4 BHeight=4 NPut=3 NGet=3 NColors=5 InitBalls=5 "Setup Scheme=-1" \
        "Anim%20Speed=0" Sound=0 Music=0
fi
start_game LANGUAGE=en LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
focus_game

"$PYTHON" "$(dirname "$0")/accessible_game.py" "$GAME_PID" "$GAME_WINDOW" "$E2E_DIR" ||
    fail "the game through the accessibility bus"
keep_pictures
# what was said, for the measure of its length (bench/speech_time.sh)
[ -z "${E2E_KEEP:-}" ] || cp "$E2E_DIR/spoken.txt" "$E2E_KEEP/${E2E_NAME}_spoken.txt"

close_game
finish
