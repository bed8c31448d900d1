#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A dark desktop as a player has one: KDE Plasma with its Breeze Dark colour
# scheme, which Plasma writes into ~/.config/kdeglobals and which Qt reads
# itself on a KDE desktop (XDG_CURRENT_DESKTOP=KDE), under a window manager.
# At the size $1 (100 or 300): the window takes the dark scheme, and the
# digits over every place picture, in Best results and in Game over, stand
# out from the picture by at least 4.5:1.
. "$(dirname "$0")/lib.sh"

size=${1:-100}
E2E_SCREEN=1280x1024
e2e_start
start_wm
d=$E2E_DIR
mkdir -p "$d/home"
cp "$(dirname "$0")/breeze-dark.kdeglobals" "$d/config/kdeglobals"
# a board that fills up at the first move that makes no line, and a table
# of best results for it
preset_full_soon "$size"
start_game HOME="$d/home" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
focus_game
zoom=$(awk -v s="$size" 'BEGIN { print s / 100 }')

# scaled N: a length of the layout at the zoom
scaled() {
    awk -v n="$1" -v z="$zoom" 'BEGIN { printf "%d\n", n * z + 0.5 }'
}

# colour_at FILE X Y: the pixel's colour as "r,g,b".
colour_at() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# digits_contrast FILE X Y W H: how far the digits in the box stand out from
# the picture behind them: the contrast (WCAG) between the pixel that stands
# out most and the picture's colour around them (the median luminance of the
# box's edge, which the digits do not reach).
digits_contrast() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace sRGB txt:- | awk -v w="$4" -v h="$5" '
        function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
        NR > 1 {
            split($1, at, "[,:]"); x = at[1]; y = at[2]
            gsub(/[()]/, "", $2); split($2, c, ",")
            l = 0.2126 * lin(c[1]) + 0.7152 * lin(c[2]) + 0.0722 * lin(c[3])
            lum[++n] = l
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) edge[++e] = l
        }
        END {
            # the median of the edge
            for (i = 1; i <= e; ++i) for (j = i + 1; j <= e; ++j) if (edge[j] < edge[i]) { t = edge[i]; edge[i] = edge[j]; edge[j] = t }
            bg = edge[int((e + 1) / 2)]
            best = 1
            for (i = 1; i <= n; ++i) {
                hi = lum[i] > bg ? lum[i] : bg; lo = lum[i] > bg ? bg : lum[i]
                r = (hi + 0.05) / (lo + 0.05); if (r > best) best = r
            }
            printf "%.2f\n", best
        }'
}

# check_places FILE WHAT: the window FILE shows (the Best results dialog)
# has the dark face, and its three place pictures' digits stand out.
check_places() {
    face=$(colour_at "$1" "$(scaled 250)" "$(scaled 148)")
    [ "$face" = "42,46,50" ] || fail "$2: the dialog's face is $face, not Breeze Dark's window colour 42,46,50"
    for p in 1 2 3; do
        top=$(scaled $((25 + (p - 1) * 40 + 12)))
        # the middle 40 of the picture's 82 pixels, over the height of its digits
        c=$(digits_contrast "$1" "$(scaled 193)" "$top" "$(scaled 40)" "$(scaled 16)")
        note "$2, place $p: the digits stand out $c:1"
        awk -v c="$c" 'BEGIN { exit !(c >= 4.5) }' || fail "$2, place $p: the digits stand out only $c:1"
    done
}

settled_screenshot "$d/main.png"
face=$(colour_at "$d/main.png" "$(scaled 4)" "$(($(xdotool getwindowgeometry --shell "$GAME_WINDOW" | awk -F= '/HEIGHT/ { print $2 }') - $(scaled 4)))")
[ "$face" = "42,46,50" ] || fail "the main window's face is $face: the desktop's dark scheme did not reach it"

press F9
dialog=$(new_dialog) || exit 1
[ "$(xdotool getwindowname "$dialog")" = "Best results" ] || fail "F9 opened '$(xdotool getwindowname "$dialog")'"
settled_screenshot "$d/best.png" "$dialog"
check_places "$d/best.png" "Best results"
press Return
wait_until 10 "Best results to close" dialog_gone "$dialog"

# moves until the board is full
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
dialog=$(new_dialog) || exit 1
[ "$(xdotool getwindowname "$dialog")" = "Game over" ] || fail "the board filled up, and '$(xdotool getwindowname "$dialog")' opened"
settled_screenshot "$d/over.png" "$dialog"
check_places "$d/over.png" "Game over"
focus_window "$dialog"
press Return
wait_until 10 "Game over to close" dialog_gone "$dialog"

close_game
finish
