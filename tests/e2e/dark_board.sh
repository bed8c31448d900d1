#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The board on a dark desktop (KDE's Breeze Dark colour scheme, read from a
# real kdeglobals, under a window manager) at x2: its cells are dark, and
# in each of the three ball sets every colour's edge stands off its cell by
# at least 3:1, measured on the screen's pixels. The same board on a light
# desktop keeps its white cells and the same contrast.
E2E_SCREEN=1280x1024
. "$(dirname "$0")/lib.sh"

e2e_start
start_wm
d=$E2E_DIR
zoom=2
mkdir -p "$d/home"

# one ball of each colour in the top row
printf '0\r\n0\r\n-1\r\n9\r\n9\r\n853\r\n3\r\n123456780\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n' >"$d/colours.qvs"
GAME_FILE=$d/colours.qvs

# colour_at FILE X Y: the pixel's colour as "r g b".
colour_at() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# edge_contrast FILE X Y "R G B": how far the ball in the 32 x 32 square at
# X, Y stands off the cell colour given: along rays from its middle outwards
# (its sides and its top, clear of the shadow below), the most contrasting
# of the 5 pixels inside the last one that differs from the cell; the
# weakest ray counts (WCAG contrast).
edge_contrast() {
    convert "$1" -crop "32x32+$2+$3" +repage -colorspace sRGB txt:- | awk -v bg="$4" '
        function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
        function lum(r, g, b) { return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b) }
        function ratio(a, b) { return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05) }
        BEGIN { split(bg, c, " "); back = lum(c[1], c[2], c[3]) }
        NR > 1 {
            split($1, at, "[,:]"); gsub(/[()]/, "", $2); split($2, c, ",")
            l[at[1], at[2]] = lum(c[1], c[2], c[3])
        }
        END {
            weakest = 21
            for (deg = 180; deg <= 360; deg += 15) {
                a = deg * 3.14159265 / 180; n = 0
                for (r = 0; r < 16; r += 0.5) {
                    x = int(16 + r * cos(a)); y = int(17 + r * sin(a))
                    if (x < 0 || y < 0 || x > 31 || y > 31) break
                    v[++n] = ratio(l[x, y], back)
                }
                last = 0
                for (i = 1; i <= n; ++i) if (v[i] > 1.15) last = i
                best = 1
                for (i = last; i >= 1 && i > last - 10; --i) if (v[i] > best) best = v[i]
                if (best < weakest) weakest = best
            }
            printf "%.2f\n", weakest
        }'
}

names="black blue green violet red brown pale-cyan-grey orange"
for desktop in dark light; do
    for set in 0 1 2; do
        preset_settings "Size=200" "Sound=0" "Music=0" "Ball Set=$set"
        if [ "$desktop" = dark ]; then
            cp "$(dirname "$0")/breeze-dark.kdeglobals" "$d/config/kdeglobals"
            start_game HOME="$d/home" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
        else
            rm -f "$d/config/kdeglobals"
            start_game
        fi
        focus_game
        settled_screenshot "$d/${desktop}_set$set.png"
        # the first cell 31 pixels in from the board area's corner, which
        # lies below the menu bar; the cells 42 pixels apart; each ball's
        # 32 x 32 square 4 pixels into its cell
        height=$(xdotool getwindowgeometry "$GAME_WINDOW" | awk '/Geometry/ { split($2, s, "x"); print s[2] }')
        x0=31
        y0=$((height - 219 * zoom + x0))
        cell=$(colour_at "$d/${desktop}_set$set.png" $((x0 + 42 * 8 + 20)) $((y0 + 20)))
        cell_lum=$(echo "$cell" | awk '
            function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
            { printf "%.3f\n", 0.2126 * lin($1) + 0.7152 * lin($2) + 0.0722 * lin($3) }')
        note "$desktop desktop, set $set: the empty cell is $cell (luminance $cell_lum)"
        if [ "$desktop" = dark ]; then
            awk -v l="$cell_lum" 'BEGIN { exit !(l < 0.05) }' || fail "on the dark desktop the cells are $cell, not dark"
        else
            [ "$cell" = "255 255 255" ] || fail "on the light desktop the cells are $cell, not white"
        fi
        figures=
        c=0
        for name in $names; do
            r=$(edge_contrast "$d/${desktop}_set$set.png" $((x0 + 42 * c + 4)) $((y0 + 4)) "$cell")
            figures="$figures $name $r"
            awk -v r="$r" 'BEGIN { exit !(r >= 3) }' ||
                fail "$desktop desktop, set $set: the $name ball stands off its cell only $r:1"
            c=$((c + 1))
        done
        note "$desktop desktop, set $set:$figures"
        close_game
    done
done
keep_pictures
finish
