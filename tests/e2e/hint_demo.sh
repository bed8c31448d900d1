#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The hint and the demo on a real display. H marks a ball and a free cell
# on the board (found in a screenshot by the marks' colour); Return, the
# arrow keys to the marked cell and Return play that move, and the saved
# game shows the ball there. Game > Demo then plays by itself (the window
# keeps changing) until a key stops it (the window stays still); the
# player's game is back as it was, and nothing was stored: no statistics,
# no best results, no kept game.
. "$(dirname "$0")/lib.sh"

MARK="#00c8c8"

e2e_start
preset_settings Size=100
start_game
focus_game
board_origin
d=$E2E_DIR

save_game "$d/before.qvs"
saved_board "$d/before.qvs" >"$d/before.board"

focus_game
press h
screenshot "$d/hint.png"
marked=
r=0
while [ "$r" -lt 9 ]; do
    c=0
    while [ "$c" -lt 9 ]; do
        n=$(count_colour "$d/hint.png" "$(cell_box "$c" "$r")" "$MARK" "3%")
        [ "$n" -ge 40 ] && marked="$marked $c,$r"
        c=$((c + 1))
    done
    r=$((r + 1))
done
note "marked cells:$marked"
set -- $marked
[ $# -eq 2 ] || fail "H marked $# cells, not a ball and its cell:$marked"
from=
to=
for cell in "$@"; do
    col=${cell%,*}
    row=${cell#*,}
    if [ "$(ball_at "$d/before.board" "$col" "$row")" = 0 ]; then to="$col $row"; else from="$col $row"; fi
done
[ -n "$from" ] && [ -n "$to" ] || fail "the marks are not on a ball and a free cell:$marked"
set -- $from $to
colour=$(ball_at "$d/before.board" "$1" "$2")
note "the hint: the ball of colour $colour at $1,$2 to $3,$4"

# the cursor is on the ball: Return selects it, the arrows lead to the cell
press Return
dx=$(($3 - $1))
dy=$(($4 - $2))
while [ "$dx" -gt 0 ]; do press Right; dx=$((dx - 1)); done
while [ "$dx" -lt 0 ]; do press Left; dx=$((dx + 1)); done
while [ "$dy" -gt 0 ]; do press Down; dy=$((dy - 1)); done
while [ "$dy" -lt 0 ]; do press Up; dy=$((dy + 1)); done
press Return
save_game "$d/after.qvs"
saved_board "$d/after.qvs" >"$d/after.board"
[ "$(ball_at "$d/after.board" "$3" "$4")" = "$colour" ] ||
    fail "the hinted move was not played (the board: $(tr '\n' ' ' <"$d/after.board"))"

# the demo plays by itself
focus_game
press alt+g d
sleep 1.5
screenshot "$d/demo1.png"
sleep 1.5
screenshot "$d/demo2.png"
pictures_differ "$d/demo1.png" "$d/demo2.png" || fail "the demo did not play"
press Escape
sleep 1
settled_screenshot "$d/stopped1.png"
sleep 1.5
screenshot "$d/stopped2.png"
pictures_differ "$d/stopped1.png" "$d/stopped2.png" && fail "the demo went on after a key"

save_game "$d/back.qvs"
saved_board "$d/back.qvs" >"$d/back.board"
cmp -s "$d/after.board" "$d/back.board" || fail "the player's game did not come back after the demo"
if [ -f "$(settings_file)" ] && grep -q '^\[\(Hinted\)\?Statistics\|^\[HS' "$(settings_file)"; then
    fail "the demo stored a result: $(grep '^\[' "$(settings_file)" | tr '\n' ' ')"
fi
[ -z "$(find "$d/data" -name '*.qvs' 2>/dev/null)" ] || fail "the demo kept a game"

close_game
finish
