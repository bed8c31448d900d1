#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the picture of the game shown in the README: the built program on a
# screen of its own (Xvfb, xcb), with fresh settings and no sound device,
# plays a few moves as a player would and captures its window.
# Usage: sh scripts/screenshot.sh [PROGRAM [PICTURE]]
#        (defaults: build/bin/quorvel, packaging/screenshot.png)
set -e
cd "$(dirname "$0")/.."
program=${1:-build/bin/quorvel}
picture=${2:-packaging/screenshot.png}
moves=${QUORVEL_SCREENSHOT_MOVES:-14}
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-shot.XXXXXX")
xvfb=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# a display number nobody uses, chosen by the server itself
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy

"$program" >"$work/program.log" 2>&1 &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n 1)
[ -n "$window" ] || { cat "$work/program.log" >&2; echo "the game window did not appear" >&2; exit 1; }
sleep 1

# The board of the first game: 9 by 9 cells of 21 pixels, its first cell at
# (14, 32) in the window. A cell whose middle is white is empty.
cells="$work/cells.txt"
read_board() {
    import -window "$window" "$work/window.png"
    convert "$work/window.png" -crop 189x189+14+32 +repage -sample 9x9! txt:- |
        awk -F'[,: ]+' 'NR > 1 { print $1, $2, ($0 ~ /#FFFFFF/ ? "empty" : "ball") }' >"$cells"
}
click_cell() {
    xdotool mousemove --window "$window" $((14 + 21 * $1 + 10)) $((32 + 21 * $2 + 10)) click 1
}
pick() {
    grep " $1\$" "$cells" | shuf -n 1
}

move=0
while [ "$move" -lt "$moves" ]; do
    read_board
    ball=$(pick ball)
    empty=$(pick empty)
    [ -n "$ball" ] && [ -n "$empty" ] || break
    set -- $ball
    click_cell "$1" "$2"
    sleep 0.3
    set -- $empty
    click_cell "$1" "$2"
    # the ball rolls, lines go, new balls come
    sleep 2
    move=$((move + 1))
done
# away from the board, so that no cell shows the pointer
xdotool mousemove 1000 700
sleep 1

import -window "$window" "$work/window.png"
convert "$work/window.png" -strip "$picture"
echo "$picture: $(convert "$picture" -format '%wx%h' info:) after $move moves"
