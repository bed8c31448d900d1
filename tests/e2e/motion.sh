#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Balls that move as they go, seen in screenshots taken while they move, at
# the slowest speed: a scoring move whose line shrinks away and whose points
# rise over the board, then a long move whose ball is caught between cells,
# again and again, on its way; before it, the way the selected ball would
# take is shown faintly to the cell under the pointer, and only there.
. "$(dirname "$0")/lib.sh"

e2e_start
d=$E2E_DIR
command -v python3 >/dev/null || skip "python3 is not installed"

# Rows from the top: a black ball in the top-left corner; four blue balls
# in column 2 (rows 2 to 5) and a fifth blue one that completes them from
# (5, 6); a pale ball in the bottom-right corner. 7 colours, line of 5, put 3.
preset_settings "Size=100" "Sound=0" "Music=0" "Anim%20Speed=100"
printf '0\r\n0\r\n-1\r\n9\r\n9\r\n753\r\n3\r\n100000000\r\n000000000\r\n002000000\r\n002000000\r\n002000000\r\n002000000\r\n000002000\r\n000000000\r\n000000007\r\n' >"$d/start.qvs"
GAME_FILE=$d/start.qvs
start_game LC_ALL= LANGUAGE=en LANG=C.UTF-8
focus_game
board_origin
settled_screenshot "$d/start.png"

# lightness PICTURE GEOMETRY: the mean lightness of that part, 0 to 1000.
lightness() {
    convert "$1" -crop "$2" +repage -colorspace gray -format '%[fx:round(mean*1000)]' info:
}

# shots FIRST COUNT: COUNT screenshots as fast as they come, from number FIRST
shots() {
    _i=$1
    _end=$(($1 + $2))
    while [ "$_i" -lt "$_end" ]; do
        screenshot "$d/shot-$(printf %03d "$_i").png"
        _i=$((_i + 1))
    done
}

# The scoring move: three steps to (2, 6), then the line of five goes.
click_cell 5 6
click_cell 2 6
shots 0 40
settled_screenshot "$d/scored.png"
[ "$(lightness "$d/scored.png" "$(cell_box 2 4)")" -eq 1000 ] || fail "the line was not removed"

# The way shown: the black ball selected, the pointer over (8, 7): a faint
# dot on a cell of the way (row 0 is walked to the right, then column 8
# down), none on a cell off it.
click_cell 0 0
xdotool mousemove --window "$GAME_WINDOW" $((BOARD_X + 21 * 8 + 10)) $((BOARD_Y + 21 * 7 + 10))
sleep 0.4
screenshot "$d/way.png"
on_way=$(lightness "$d/way.png" "$(cell_box 4 0)")
off_way=$(lightness "$d/way.png" "$(cell_box 4 4)")
note "lightness of a cell on the way: $on_way, off it: $off_way (of 1000)"
[ "$off_way" -eq 1000 ] || fail "a cell off the way is marked"
[ "$on_way" -lt 995 ] && [ "$on_way" -gt 900 ] || fail "the way is not shown faintly"

# The long move: 15 steps of 60 ms; screenshots all the way.
click_cell 8 7
shots 100 40
settled_screenshot "$d/end.png"

# Where the black ball is in each shot: the middle of the board's dark
# pixels, and whether that is the middle of a cell or between two.
report=$(python3 - "$d" "$BOARD_X" "$BOARD_Y" <<'PY'
import glob, subprocess, sys
folder, bx, by = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
size = 9 * 21 - 1
rest = None
between = at_cells = 0
seen = []
for shot in sorted(glob.glob(folder + "/shot-1*.png")):
    raw = subprocess.run(["convert", shot, "-crop", f"{size}x{size}+{bx}+{by}", "+repage",
                          "-colorspace", "gray", "-depth", "8", "gray:-"], capture_output=True, check=True).stdout
    dark = [(i % size, i // size) for i, v in enumerate(raw) if v < 70]
    if not dark:
        continue
    if rest is None:
        rest = len(dark)
    if len(dark) > 1.3 * rest:
        break  # a ball put after the move has come in
    x = sum(p[0] for p in dark) / len(dark)
    y = sum(p[1] for p in dark) / len(dark)
    off = max(min(abs(x - (10 + 21 * k)) for k in range(9)), min(abs(y - (10 + 21 * k)) for k in range(9)))
    seen.append(f"({x:.0f},{y:.0f})")
    if off > 2.5:
        between += 1
    else:
        at_cells += 1
        if abs(x - (10 + 21 * 8)) < 2.5 and abs(y - (10 + 21 * 7)) < 2.5:
            break  # arrived
print(between, at_cells, " ".join(seen))
PY
) || fail "cannot measure the shots"
note "ball between cells in $(echo "$report" | cut -d' ' -f1) shots, in a cell in $(echo "$report" | cut -d' ' -f2): $(echo "$report" | cut -d' ' -f3-)"
[ "$(echo "$report" | cut -d' ' -f1)" -ge 3 ] || fail "the ball was hardly ever seen between two cells: $report"
[ "$(count_colour "$d/end.png" "$(cell_box 8 7)" black 30%)" -gt 60 ] || fail "the ball did not arrive at (8, 7)"

finish pass
