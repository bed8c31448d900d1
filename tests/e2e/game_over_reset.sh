#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Game over, under a window manager: the dialog opens over the window and
# shows the game's line below the table (kept as a picture for a person to
# read); Alt+R asks before it erases the table, and Esc (No, the default)
# leaves the table whole and the dialog open; OK then stores it unchanged.
E2E_SCREEN=1280x1024
. "$(dirname "$0")/lib.sh"

e2e_start
start_wm
d=$E2E_DIR
# a 3 x 3 board that fills up at the first move that makes no line, and a
# table of best results for it (950, 420, 138)
preset_full_soon 200 Sound=0 Music=0
start_game
focus_game
n=0
while ! other_window >/dev/null; do
    [ "$n" -lt 20 ] || fail "no Game over after $n moves"
    save_game "$d/board$n.qvs"
    saved_board "$d/board$n.qvs" >"$d/board$n"
    keyboard_move "$d/board$n" "$d/target$n"
    sleep 1
    n=$((n + 1))
done
over=$(new_dialog) || exit 1
[ "$(xdotool getwindowname "$over")" = "Game over" ] || fail "'$(xdotool getwindowname "$over")' opened, not Game over"
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
game_mid_x=$((X + WIDTH / 2)) game_mid_y=$((Y + HEIGHT / 2))
eval "$(xdotool getwindowgeometry --shell "$over")"
[ $((X + WIDTH / 2 - game_mid_x)) -le 30 ] && [ $((game_mid_x - X - WIDTH / 2)) -le 30 ] &&
    [ $((Y + HEIGHT / 2 - game_mid_y)) -le 40 ] && [ $((game_mid_y - Y - HEIGHT / 2)) -le 40 ] ||
    fail "Game over at $X,$Y is not centred over the window"
settled_screenshot "$d/over.png" "$over"
# the line below the table holds text: dark ink on the dialog's face
ink=$(convert "$d/over.png" -crop "$((247 * 2))x$((32 * 2))+12+296" +repage -colorspace Gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:)
note "the game's line has $ink pixels of ink"
[ "$ink" -gt 200 ] || fail "the Game over dialog says nothing of the game"

focus_window "$over"
press alt+r
question=
wait_until 10 "the question" sh -c "xdotool search --all --onlyvisible --pid $GAME_PID --name '^Confirm$' >/dev/null"
question=$(xdotool search --all --onlyvisible --pid "$GAME_PID" --name '^Confirm$' | head -n 1)
settled_screenshot "$d/question.png" "$question"
press Escape
wait_until 10 "the question to close" dialog_gone "$question"
sleep 0.5
dialog_gone "$over" && fail "Esc at the question closed Game over too"
grep -qxE 'High( |%20)Score0=950' "$(settings_file)" && grep -qxE 'High( |%20)Score2=138' "$(settings_file)" ||
    fail "the table was touched after Esc: $(grep 'High' "$(settings_file)")"
focus_window "$over"
press Return
wait_until 10 "Game over to close" dialog_gone "$over"
sleep 0.5
for entry in 'High( |%20)Score0=950' 'HS( |%20)Player0=Ann' 'High( |%20)Score1=420' 'High( |%20)Score2=138' 'HS( |%20)Player2=Cy'; do
    grep -qxE "$entry" "$(settings_file)" || fail "the table lost $entry: $(grep -A7 HS33538 "$(settings_file)")"
done
keep_pictures
close_game
finish
