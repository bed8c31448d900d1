#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played to its end and one given up after a move show in Statistics
# with the right count, mean and best, as the dialog shows them (its figures
# copied as a player copies them) and as the settings file keeps them.
. "$(dirname "$0")/lib.sh"

e2e_start
command -v xclip >/dev/null 2>&1 || skip "xclip is not installed (scripts/install-deps.sh)"
d=$E2E_DIR

# 5 x 5, two balls put a move, lines of 5: a loaded game with 120 points and
# 22 balls in a pattern with no two equal neighbours ends at its second move
# that makes no line; no line of 5 can form in two moves.
preset_settings "Size=100" "Sound=0" "Music=0" BWidth=5 BHeight=5 NPut=2 NGet=5 NColors=8 InitBalls=3 "Setup Scheme=-1"
printf '120\r\n0\r\n-1\r\n5\r\n5\r\n852\r\n3\r\n12341\r\n34123\r\n12341\r\n34123\r\n12000\r\n' >"$d/ending.qvs"
GAME_FILE=$d/ending.qvs
start_game
focus_game

save_game "$d/a0.qvs"
saved_board "$d/a0.qvs" >"$d/a0.board"
keyboard_move "$d/a0.board" "$d/a0.target"
save_game "$d/a1.qvs"
first=$(tr -d '\r' <"$d/a1.qvs" | head -n 1)
saved_board "$d/a1.qvs" >"$d/a1.board"
keyboard_move "$d/a1.board" "$d/a1.target"
over=$(new_dialog) || exit 1
[ "$(xdotool getwindowname "$over")" = "Game over" ] || fail "the second move did not end the game"
focus_window "$over"
press Return
wait_until 10 "Game over to close" dialog_gone "$over"

# the new game: one move, then Restart gives it up
focus_game
save_game "$d/b0.qvs"
saved_board "$d/b0.qvs" >"$d/b0.board"
keyboard_move "$d/b0.board" "$d/b0.target"
save_game "$d/b1.qvs"
second=$(tr -d '\r' <"$d/b1.qvs" | head -n 1)
press F2
note "scores: $first (ended) and $second (given up)"

games=2
mean=$(((first + second) / 2))
best=$((first > second ? first : second))

# the figures as the dialog shows them: a double click selects one, Ctrl+C
# copies it
press alt+g t
dialog=$(new_dialog) || exit 1
[ "$(xdotool getwindowname "$dialog")" = "Statistics" ] || fail "the dialog is not captioned Statistics"
focus_window "$dialog"
settled_screenshot "$d/statistics.png" "$dialog"
figure() {
    printf '' | xclip -selection clipboard
    xdotool mousemove --window "$dialog" 175 $((28 + 17 * $1 + 7)) click --repeat 2 --delay 80 1
    press ctrl+c
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null
}
shown_games=$(figure 0)
shown_mean=$(figure 1)
shown_best=$(figure 3)
note "the dialog shows $shown_games games, mean $shown_mean, best $shown_best"
[ "$shown_games" = "$games" ] || fail "the dialog shows '$shown_games' games, not $games"
[ "$shown_mean" = "$mean" ] || fail "the dialog shows the mean '$shown_mean', not $mean"
[ "$shown_best" = "$best" ] || fail "the dialog shows the best '$shown_best', not $best"
focus_window "$dialog"
press Return
wait_until 10 "Statistics to close" dialog_gone "$dialog"
close_game

# and as the settings file keeps them, in the setup's own section
section=$(awk '/^\[/ { s = $0 } s == "[Statistics55258]"' "$(settings_file)")
value() {
    echo "$section" | awk -F= -v k="$1" '$1 == k { print $2 }'
}
[ "$(value Games)" = "$games" ] || fail "the file keeps $(value Games) games"
[ "$(value Total)" = "$((first + second))" ] || fail "the file keeps a total of $(value Total)"
[ "$(value Best)" = "$best" ] || fail "the file keeps the best $(value Best)"
[ "$(value Scores)" = "$first $second" ] || fail "the file keeps the scores '$(value Scores)'"
keep_pictures
finish
