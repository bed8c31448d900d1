#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Options > Size reaches every window, under a window manager, in the
# language $1 (en or de): at x3 the Game Setup dialog is three times as wide
# and as high as at x1, its texts three times as tall, and so is the Options
# menu; and the Save scheme dialog's title bar shows its caption whole at x1
# (the caption drawn by the window manager on a window wide enough for it is
# found, pixel for pixel, in the dialog's title bar).
E2E_SCREEN=1600x1200
. "$(dirname "$0")/lib.sh"

language=${1:-en}
e2e_start
start_wm
d=$E2E_DIR
if [ "$language" = de ]; then
    set -- LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES=
else
    set -- LANGUAGE=en LANG=C.UTF-8 LC_ALL= LC_MESSAGES=
fi

# text_height FILE X Y W H: the height of the ink of the dark text in the box.
text_height() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 40% -negate -format "%@" info: |
        sed 's/^[0-9]*x\([0-9]*\).*/\1/'
}

# measure ZOOM: opens the Options menu and the Game Setup dialog at that
# size; sets MENU_W, MENU_H, SETUP_W, SETUP_H and OK_TEXT (the height of the
# OK button's text).
measure() {
    _size=$1
    shift
    preset_settings Size="$_size"
    start_game "$@"
    focus_game
    z=$(awk -v s="$_size" 'BEGIN { print s / 100 }')
    press alt+o
    menu=$(new_dialog) || exit 1
    settled_screenshot "$d/menu$_size.png" "$menu"
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    MENU_W=$WIDTH MENU_H=$HEIGHT
    press Escape Escape
    wait_until 10 "the menu to close" dialog_gone "$menu"
    focus_game
    press F10
    setup=$(new_dialog) || exit 1
    settled_screenshot "$d/setup$_size.png" "$setup"
    eval "$(xdotool getwindowgeometry --shell "$setup")"
    SETUP_W=$WIDTH SETUP_H=$HEIGHT
    # inside the OK button at 124, 280 (75 x 25), clear of its frame
    OK_TEXT=$(text_height "$d/setup$_size.png" $(awk -v z="$z" 'BEGIN { printf "%d %d %d %d\n", 129 * z, 285 * z, 65 * z, 15 * z }'))
    note "x$z: menu $MENU_W x $MENU_H, Game Setup $SETUP_W x $SETUP_H, OK $OK_TEXT pixels high"
}

# near A B RATIO TOLERANCE: whether B is about RATIO times A.
near() {
    awk -v a="$1" -v b="$2" -v r="$3" -v t="$4" 'BEGIN { q = b / (a * r); exit !(q >= 1 - t && q <= 1 + t) }'
}

measure 100 "$@"
m1w=$MENU_W m1h=$MENU_H s1w=$SETUP_W s1h=$SETUP_H t1=$OK_TEXT
[ "$s1w" -eq 281 ] && [ "$s1h" -eq 310 ] || fail "Game Setup is $s1w x $s1h at x1, not 281 x 310"

# the Save scheme dialog, from the Game Setup dialog's "Save as..." button
press Tab space
save=$(new_dialog) || exit 1
[ "$save" != "$setup" ] || save=$(xdotool search --all --onlyvisible --pid "$GAME_PID" --name '.*' | grep -v "^$GAME_WINDOW$" | grep -v "^$setup$" | head -n 1)
caption=$(xdotool getwindowname "$save")
note "the Save scheme dialog: '$caption'"
settled_screenshot "$d/save.png" "$save"
title_bar() {
    _extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    set -- "$1" "$2" $_extents
    _info=$(xwininfo -id "$1")
    X=$(echo "$_info" | awk '/Absolute upper-left X/ { print $4 }')
    Y=$(echo "$_info" | awk '/Absolute upper-left Y/ { print $4 }')
    WIDTH=$(echo "$_info" | awk '/Width:/ { print $2 }')
    import -window root -crop "$((WIDTH + $3 + $4))x$5+$((X - $3))+$((Y - $5))" +repage "$2" ||
        fail "cannot take the title bar"
}
title_bar "$save" "$d/save-title.png"
# the same caption on a window wide enough for it, made active as the dialog was
xmessage -title "$caption" -geometry 700x80+0+0 "$caption" &
OTHER_PIDS="$OTHER_PIDS $!"
other_caption() {
    xdotool search --onlyvisible --name "^$caption\$" | grep -v "^$save\$" | head -n 1 | grep .
}
wait_until 10 "xmessage" other_caption
wide=$(other_caption)
xdotool windowactivate --sync "$wide"
sleep 0.5
title_bar "$wide" "$d/wide-title.png"
# the caption's ink in the wide title bar, away from its icon and buttons
h=$(identify -format %h "$d/wide-title.png")
convert "$d/wide-title.png" -crop "560x$h+70+0" +repage "$d/wide-label.png"
convert "$d/wide-label.png" -crop "1x$h+0+0" +repage -scale "560x$h!" "$d/wide-plain.png"
box=$(convert "$d/wide-label.png" "$d/wide-plain.png" -compose difference -composite -colorspace Gray \
    -threshold 12% -format "%@" info:)
note "the caption's ink on the wide window: $box"
convert "$d/wide-label.png" -crop "$box" +repage "$d/caption.png"
found=$(compare -metric AE -fuzz 8% -subimage-search "$d/save-title.png" "$d/caption.png" null: 2>&1 | awk '{ print $1 }')
area=$(identify -format "%[fx:w*h]" "$d/caption.png")
note "the caption found in the dialog's title bar with $found of $area pixels differing"
awk -v f="$found" -v a="$area" 'BEGIN { exit !(f <= a * 0.03) }' ||
    fail "the title bar of '$caption' does not show the caption whole ($found of $area pixels differ)"
xdotool windowclose "$wide"
focus_window "$save"
press Escape
wait_until 10 "the Save scheme dialog to close" dialog_gone "$save"
focus_window "$setup"
press Escape
wait_until 10 "Game Setup to close" dialog_gone "$setup"
close_game

measure 300 "$@"
near "$s1w" "$SETUP_W" 3 0.01 && near "$s1h" "$SETUP_H" 3 0.01 ||
    fail "Game Setup is $SETUP_W x $SETUP_H at x3 against $s1w x $s1h at x1"
near "$t1" "$OK_TEXT" 3 0.2 || fail "the OK button's text is $OK_TEXT pixels high at x3 against $t1 at x1"
near "$m1w" "$MENU_W" 3 0.05 && near "$m1h" "$MENU_H" 3 0.05 ||
    fail "the Options menu is $MENU_W x $MENU_H at x3 against $m1w x $m1h at x1"
press Escape
close_game
finish
