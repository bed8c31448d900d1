#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A window of any size, under a window manager, on a screen of $1 (1920x1080
# or 3840x2160): a first start opens centred at x2 (x4 on the large screen);
# Game Setup opens centred over the window; the window sized to 1200 x 900
# and then maximised shows a larger board (the cells measured on the
# screenshots) and comes back maximised at the next start, and F11 makes it
# full screen and Esc brings it back; a window closed full screen comes back
# full screen.
E2E_SCREEN=${1:-1920x1080}
. "$(dirname "$0")/lib.sh"

e2e_start
start_wm
d=$E2E_DIR
screen_w=${E2E_SCREEN%x*}
screen_h=${E2E_SCREEN#*x}
case $E2E_SCREEN in
3840x2160) zoom=4 ;;
*) zoom=2 ;;
esac

# geometry WINDOW: sets X, Y, WIDTH and HEIGHT of the window's client.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

# near A B TOLERANCE: whether A and B differ by at most TOLERANCE.
near() {
    [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]
}

# cell_pitch FILE: the distance between the board's grid lines, in pixels,
# along the row through the middle of the window's picture: the median gap
# between the starts of the runs of the lines' colour.
cell_pitch() {
    _h=$(identify -format '%h' "$1")
    convert "$1" -crop "x1+0+$((_h / 2))" +repage txt:- | awk '
        NR > 1 {
            split($1, at, "[,:]"); x = at[1]
            line = ($3 == "#C0C0C0")
            if (line && !was) starts[++n] = x
            was = line
        }
        END {
            for (i = 2; i <= n; ++i) gap[i - 1] = starts[i] - starts[i - 1]
            m = n - 1
            for (i = 1; i <= m; ++i) for (j = i + 1; j <= m; ++j) if (gap[j] < gap[i]) { t = gap[i]; gap[i] = gap[j]; gap[j] = t }
            print (m > 0 ? gap[int((m + 1) / 2)] : 0)
        }'
}

# the first start: no settings at all
start_game
wait_until_up
focus_game
geometry "$GAME_WINDOW"
note "first start: $WIDTH x $HEIGHT at $X,$Y on $E2E_SCREEN"
[ "$WIDTH" -eq $((310 * zoom)) ] || fail "the first start is $WIDTH wide, not x$zoom ($((310 * zoom)))"
near $((X + WIDTH / 2)) $((screen_w / 2)) 30 && near $((Y + HEIGHT / 2)) $((screen_h / 2)) 40 ||
    fail "the first start at $X,$Y ($WIDTH x $HEIGHT) is not centred on the screen"
settled_screenshot "$d/first.png"
first_pitch=$(cell_pitch "$d/first.png")
note "x$zoom: the cells are $first_pitch pixels apart"
[ "$first_pitch" -eq $((21 * zoom)) ] || fail "at x$zoom the cells are $first_pitch pixels apart, not $((21 * zoom))"
win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT

# Game Setup opens over the window
press F10
setup=$(new_dialog) || exit 1
geometry "$setup"
note "Game Setup at $X,$Y ($WIDTH x $HEIGHT), the window's middle at $((win_x + win_w / 2)),$((win_y + win_h / 2))"
near $((X + WIDTH / 2)) $((win_x + win_w / 2)) 30 && near $((Y + HEIGHT / 2)) $((win_y + win_h / 2)) 40 ||
    fail "Game Setup at $X,$Y is not centred over the window"
press Escape
wait_until 10 "Game Setup to close" dialog_gone "$setup"

if [ "$zoom" = 2 ]; then
    # sized by the window manager as a drag of its frame sizes it (xdotool
    # cannot drive openbox's own drag under Xvfb)
    xdotool windowsize "$GAME_WINDOW" 1200 900 || fail "cannot size the window"
    sleep 1
    geometry "$GAME_WINDOW"
    note "dragged to $WIDTH x $HEIGHT"
    near "$WIDTH" 1200 12 && near "$HEIGHT" 900 12 || fail "the window was dragged to $WIDTH x $HEIGHT, not 1200 x 900"
    settled_screenshot "$d/dragged.png"
    dragged_pitch=$(cell_pitch "$d/dragged.png")
    note "at 1200 x 900 the cells are $dragged_pitch pixels apart"
    [ "$dragged_pitch" -ge 75 ] || fail "at 1200 x 900 the cells are only $dragged_pitch pixels apart"
    dragged_w=$WIDTH dragged_h=$HEIGHT

    # maximised through the window manager's window menu (Alt+Space, Maximize)
    focus_game
    press alt+space
    sleep 0.5
    press x
    wait_until 10 "the window to be maximised" sh -c "xprop -id $GAME_WINDOW _NET_WM_STATE | grep -q MAXIMIZED_HORZ"
    sleep 1
    settled_screenshot "$d/maximised.png"
    max_pitch=$(cell_pitch "$d/maximised.png")
    note "maximised the cells are $max_pitch pixels apart"
    [ "$max_pitch" -ge "$dragged_pitch" ] || fail "maximised the cells are $max_pitch pixels apart, fewer than before"
    close_game
    grep -q '^Maximized=1' "$(settings_file)" || fail "the maximised state was not stored: $(grep -i maxim "$(settings_file)")"
    size=$(sed -n 's/^Size=//p' "$(settings_file)")
    note "stored Size=$size"
    [ "$size" -ge 370 ] && [ "$size" -le 390 ] || fail "the stored size $size is not the dragged window's (about 387)"

    # it comes back maximised, and back to its dragged size
    start_game
    wait_until 10 "the window to come back maximised" sh -c "xprop -id $GAME_WINDOW _NET_WM_STATE | grep -q MAXIMIZED_HORZ"
    focus_game
    sleep 1
    settled_screenshot "$d/again.png"
    [ "$(cell_pitch "$d/again.png")" -eq "$max_pitch" ] || fail "the window came back with another board"
    # the size it comes back to from maximised is kept meanwhile
    close_game
    [ "$(sed -n 's/^Size=//p' "$(settings_file)")" = "$size" ] || fail "the size to come back to was lost"
    grep -q '^Maximized=1' "$(settings_file)" || fail "the maximised state was lost"
    start_game
fi

# F11 fills the screen, Esc brings the window back
focus_game
press F11
wait_until 10 "full screen" sh -c "xprop -id $GAME_WINDOW _NET_WM_STATE | grep -q FULLSCREEN"
sleep 1
geometry "$GAME_WINDOW"
[ "$WIDTH" -eq "$screen_w" ] && [ "$HEIGHT" -eq "$screen_h" ] || fail "full screen is $WIDTH x $HEIGHT"
settled_screenshot "$d/fullscreen.png"
note "full screen: the cells are $(cell_pitch "$d/fullscreen.png") pixels apart"
press Escape
wait_until 10 "the window back from full screen" sh -c "! xprop -id $GAME_WINDOW _NET_WM_STATE | grep -q FULLSCREEN"

# a window closed full screen comes back so
focus_game
press F11
wait_until 10 "full screen" sh -c "xprop -id $GAME_WINDOW _NET_WM_STATE | grep -q FULLSCREEN"
close_game
grep -qxE 'Full( |%20)Screen=1' "$(settings_file)" || fail "the full-screen state was not stored"
start_game
wait_until 10 "the window to come back full screen" sh -c "xprop -id $GAME_WINDOW _NET_WM_STATE | grep -q FULLSCREEN"
focus_game
press F11
wait_until 10 "the window back from full screen" sh -c "! xprop -id $GAME_WINDOW _NET_WM_STATE | grep -q FULLSCREEN"
keep_pictures
close_game
grep -qxE 'Full( |%20)Screen=0' "$(settings_file)" || fail "the window left full screen, but not in the settings"
finish
