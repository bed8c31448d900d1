#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The board at a pixel ratio of $1 (1.5, 2): the keyboard cursor walks over
# the board, and what the screen then shows is what a full painting of the
# board shows: no frame left behind, no seam, no pixel left unpainted.
. "$(dirname "$0")/lib.sh"

e2e_start
start_game QT_SCALE_FACTOR="$1"
wait_until_up
focus_game
d=$E2E_DIR

press Right Right Down Down Right Down Left Up Up
settled_screenshot "$d/walked.png"
repainted_screenshot "$d/repainted.png"
pictures_differ "$d/walked.png" "$d/repainted.png" && fail "the walked board differs from its full painting"

close_game
finish
