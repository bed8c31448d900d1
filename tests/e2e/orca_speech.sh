#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca itself says: the screen reader runs headless on the case's own
# accessibility bus and speaks through a speech server of the case's own
# whose output module writes each utterance to a file. On a board loaded
# with red A1, blue B2 and green G2, each arrow key's cell says only what
# the step changed ("B" to the right; in Orca's row mode, Down reads the row
# with "blue 2" at the cursor and "green G" beside it, and a cell at a time
# only the cell); after Best results
# closes the cell is named in full; in the help the Down key reads the line
# the caret reaches; the game's messages are said without Orca calling them
# a notification; and at the game's end the name box says "Nobody
# selected", the whole name, and the Game over dialog says what the game
# came to once and then its table.
#
# Skipped when Orca, the speech server, the accessibility bus or pyatspi is
# missing (a package build's dependencies leave them out).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/orca.sh"

e2e_start
start_speech

# red A1, blue B2, green G2 on a 9 x 9 board
preset_settings "Anim%20Speed=0" Sound=0 Music=0
printf '0\r\n0\r\n-1\r\n9\r\n9\r\n653\r\n3\r\n500000000\r\n020000300\r\n' >"$E2E_DIR/board.qvs"
for _row in 3 4 5 6 7 8 9; do printf '000000000\r\n' >>"$E2E_DIR/board.qvs"; done
GAME_FILE=$E2E_DIR/board.qvs
start_game LANGUAGE=en LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_orca "$SPEECH_HOME/orca"
focus_game
settle

# the cursor stands on A1
hear Right
heard_line "B" || fail "Right to the empty B1 said '$HEARD', not 'B'"
hear Down
[ "$(echo "$HEARD" | tr '\n' ' ')" = "blue 2 green G " ] ||
    fail "Down to B2 read the row as '$HEARD', not 'blue 2' and 'green G'"
hear Right
heard_line "C" || fail "Right to the empty C2 said '$HEARD', not 'C'"

# a dialog closing gives the cell back, named in full
press F9
new_dialog >/dev/null || exit 1
settle
hear Escape
heard_line "C2" || fail "back on the board after Best results Orca said '$HEARD', not 'C2'"

# the help: the caret's line is read
press F1
help=$(window_named '^Quorvel Help$') || exit 1
settle
hear Down
line=$(echo "$HEARD" | head -n 1)
[ "${#line}" -ge 4 ] || fail "Down in the help said '$HEARD', no line of it"
help_file=$(dirname "$QUORVEL")/Quorv.html
if [ -f "$help_file" ]; then
    # the line as the help's text has it, its tags and breaks aside
    words=$(echo "$line" | cut -d' ' -f1-3)
    tr '\n' ' ' <"$help_file" | sed 's/<[^>]*>//g; s/&nbsp;/ /g; s/  */ /g' | grep -qF "$words" ||
        fail "Down in the help said '$line', which is not in the help"
fi
hear Escape
wait_until 10 "the help to close" dialog_gone "$help"
close_game

# Orca again, reading a cell at a time in tables (its "speak cell"), on a
# game that ends at its first move with a score that takes place 1
stop_orca
cell_prefs "$SPEECH_HOME/cells"
printf '100\r\n0\r\n-1\r\n3\r\n3\r\n835\r\n8\r\n120\r\n304\r\n567\r\n' >"$E2E_DIR/full.qvs"
GAME_FILE=$E2E_DIR/full.qvs
start_game LANGUAGE=en LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_orca "$SPEECH_HOME/cells"
focus_game
settle
# green A2 to the free B2; the two free cells that are left share no line,
# so the put fills the board without a line. A cell at a time, Down says
# the cell it reaches alone.
hear Down
[ "$(echo "$HEARD" | tr '\n' ' ')" = "green 2 " ] || fail "Down to A2, a cell at a time, said '$HEARD', not 'green 2'"
# the game's messages are said as they are, not as a "notification"
hear Return
heard_line "Selected" || fail "picking up green A2 said '$HEARD', not 'Selected'"
hear Right
hear Return
wait_until 15 "the name box" sh -c "grep -q 'Name at place 1' '$SPOKEN'"
settle
HEARD=$(said_since 0)
heard_line "Nobod selected" && fail "the name box was read 'Nobod selected'"
heard_line "Nobody selected" || fail "the name box did not say 'Nobody selected': $(tail -n 8 "$SPOKEN")"
heard_line "Game over. Score 100, place 1" || fail "the game's end was not said: $(tail -n 8 "$SPOKEN")"
grep -i notification "$SPOKEN" && fail "Orca called a message a notification"
# the Game over dialog says what the game came to once, then the table
times=$(echo "$HEARD" | grep -c 'A new best result: place 1')
[ "$times" = 1 ] || fail "the Game over dialog's message was said $times times: $(tail -n 8 "$SPOKEN")"
heard_line "Place 1, Nobody, 100. Place 2, Nobody, 0. Place 3, Nobody, 0" ||
    fail "the Game over dialog did not read its table: $(tail -n 8 "$SPOKEN")"
over=$(window_named '^Game over$') || exit 1
focus_window "$over"
press Return
wait_until 10 "Game over to close" dialog_gone "$over"
close_game
finish
