#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game kept between runs and what may come in its way, on a real X
# server:
#   link     "Last game.qvs" is a link to a file outside the data folder: the
#            start says so and moves the link aside, the close keeps the game
#            in a file of its own, and the outside file stays byte for byte.
#   display  the X server killed while the program runs: the option changed
#            in the run and the game in progress are stored all the same, as
#            at SIGHUP, and the program ends within a second.
#   proc     a stored "Saved Games Folder" of /proc, and the Save dialog
#            sent into /proc by the player: the dialog and the game keep
#            answering the window manager's _NET_WM_PING within 2 s.
. "$(dirname "$0")/lib.sh"

mode=${1:?link, display or proc}
e2e_start
d=$E2E_DIR
data="$d/data/Bramwick/Quorvel"
kept="$data/Last game.qvs"

now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

case $mode in
link)
    preset_settings "Size=100" "Sound=0" "Music=0" "Continue Game=1"
    mkdir -p "$data" "$d/elsewhere"
    printf 'precious\nnot a saved game\n' >"$d/elsewhere/victim.txt"
    cp "$d/elsewhere/victim.txt" "$d/victim.orig"
    ln -s "$d/elsewhere/victim.txt" "$kept"
    start_game
    box=$(new_dialog) || exit 1
    focus_window "$box"
    press Return
    wait_until 10 "the error box to close" dialog_gone "$box"
    [ -L "$kept.unreadable" ] || fail "the link was not moved aside (the folder holds: $(ls "$data"))"
    focus_game
    save_game "$d/before.qvs"
    saved_board "$d/before.qvs" >"$d/before.board"
    keyboard_move "$d/before.board" "$d/target"
    save_game "$d/after.qvs"
    close_game
    cmp -s "$d/victim.orig" "$d/elsewhere/victim.txt" || fail "the file the link led to changed"
    [ -f "$kept" ] && [ ! -L "$kept" ] || fail "the game was not kept in a file of its own"
    [ "$(head -n 16 "$kept")" = "$(head -n 16 "$d/after.qvs")" ] || fail "the kept game is not the one played"
    note "the outside file is byte for byte as it was; the link is kept aside as $(basename "$kept").unreadable"
    ;;
display)
    preset_settings "Size=100" "Sound=0" "Music=0" "Continue Game=1" "Show Next=1"
    start_game
    focus_game
    save_game "$d/before.qvs"
    saved_board "$d/before.qvs" >"$d/before.board"
    keyboard_move "$d/before.board" "$d/target"
    save_game "$d/after.qvs"
    focus_game
    # the option changed in this run: the "Next:" panel off
    press F4
    sleep 0.5
    grep -qE '^Show(%20| )Next=0' "$(settings_file)" 2>/dev/null && fail "the option was stored before the end"
    killed=$(now_ms)
    kill -KILL "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
    wait_until 10 "the program to end without its display" process_gone "$GAME_PID"
    ended=$(now_ms)
    wait "$GAME_PID" 2>/dev/null
    status=$?
    GAME_PID=
    note "the program ended $((ended - killed)) ms after the X server's death, status $status"
    [ $((ended - killed)) -le 1000 ] || fail "the program took $((ended - killed)) ms to end"
    grep -qE '^Show(%20| )Next=0' "$(settings_file)" || fail "the changed option is not stored"
    [ -f "$kept" ] || fail "the game in progress was not kept (the folder holds: $(ls "$data" 2>&1))"
    [ "$(head -n 16 "$kept")" = "$(head -n 16 "$d/after.qvs")" ] || fail "the kept game is not the one played"
    note "the changed option and the game in progress are stored"
    ;;
proc)
    [ -n "${NET_WM_PING:-}" ] && [ -x "$NET_WM_PING" ] || fail "NET_WM_PING must name the ping tool"
    preset_settings "Size=100" "Sound=0" "Music=0" "Saved Games Folder=/proc"
    start_wm
    start_game
    focus_game
    press ctrl+s
    dialog=$(new_dialog) || exit 1
    sleep 1
    answer=$("$NET_WM_PING" "$dialog" 2000) || fail "the Save dialog opened with /proc stored did not answer the ping within 2 s"
    note "the Save dialog answered the ping in $answer ms"
    focus_window "$dialog"
    press ctrl+a
    type_text "/proc/"
    press Return
    sleep 2
    answer=$("$NET_WM_PING" "$dialog" 2000) || fail "the Save dialog in /proc did not answer the ping within 2 s"
    note "in /proc, the Save dialog answered the ping in $answer ms"
    answer=$("$NET_WM_PING" "$GAME_WINDOW" 2000) || fail "the main window did not answer the ping within 2 s"
    screenshot "$d/dialog_in_proc.png" "$dialog"
    focus_window "$dialog"
    # the first Esc may close the name box's completion list
    press Escape
    sleep 0.5
    dialog_gone "$dialog" || press Escape
    wait_until 10 "the save dialog to close" dialog_gone "$dialog"
    close_game
    grep -qE '^Saved(%20| )Games(%20| )Folder=/proc$' "$(settings_file)" || note "the stored folder is now $(grep Folder "$(settings_file)")"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
[ "$mode" = proc ] && [ -n "${KEEP_SHOTS:-}" ] && cp "$d/dialog_in_proc.png" "$KEEP_SHOTS"
finish
