#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The habits of a desktop program: --version and --help answer in a terminal
# with no display at all; Esc closes Best results; Ctrl+N starts a new game;
# SIGTERM (a session's end, a kill) after a change of Size closes the
# program with the new Size stored; Ctrl+Q quits storing the options.
# Argument: "de" runs in German.
. "$(dirname "$0")/lib.sh"

e2e_start
d=$E2E_DIR
if [ "${1:-}" = de ]; then
    language="LANGUAGE=de LANG=de_DE.UTF-8"
    best="Bestenliste"
    described="Ein gespeichertes Spiel (.qvs), das geöffnet wird."
else
    language="LANGUAGE=en LANG=C.UTF-8"
    best="Best results"
    described="A saved game (.qvs) to open."
fi

# No display: the X platform with no DISPLAY, as over ssh.
for option in --version --help; do
    env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL= $language QT_QPA_PLATFORM=xcb \
        XDG_CONFIG_HOME="$d/config" "$QUORVEL" $option >"$d/out" 2>"$d/err"
    status=$?
    [ "$status" -eq 0 ] || fail "$option with no display ended with $status: $(cat "$d/err")"
done
env -u DISPLAY QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$d/config" "$QUORVEL" --version >"$d/version" 2>&1 || fail "--version failed"
grep -Eq '^Quorvel [0-9]+\.[0-9]+\.[0-9]+$' "$d/version" || fail "--version printed: $(cat "$d/version")"
grep -qF "$described" "$d/out" || fail "--help printed: $(cat "$d/out")"
[ ! -e "$d/config/Bramwick" ] || fail "--help or --version touched the settings"

preset_settings "Size=100" "Music=0"
start_game LC_ALL= $language
wait_until_up
focus_game

# Esc closes Best results, which has no Cancel button
press F9
dialog=$(new_dialog) || exit 1
[ "$(xdotool getwindowname "$dialog")" = "$best" ] || fail "F9 opened '$(xdotool getwindowname "$dialog")'"
screenshot "$d/best_results.png" "$dialog"
press Escape
wait_until 10 "Esc to close $best" dialog_gone "$dialog"

# Ctrl+N: a new game on a new board
save_game "$d/first.qvs"
focus_game
press ctrl+n
save_game "$d/second.qvs"
saved_board "$d/first.qvs" >"$d/first.board"
saved_board "$d/second.qvs" >"$d/second.board"
cmp -s "$d/first.board" "$d/second.board" && fail "Ctrl+N left the board as it was"

# a larger Size, then SIGTERM: the program ends as its window's close ends
# it, the new Size stored
focus_game
width=$(xdotool getwindowgeometry "$GAME_WINDOW" | awk '/Geometry/ { split($2, s, "x"); print s[1] }')
press ctrl+plus
wait_until 5 "the window to grow" sh -c "xdotool getwindowgeometry $GAME_WINDOW | grep -q 'Geometry: $((width * 3 / 2))x'"
settled_screenshot "$d/larger.png"
grep -q '^Size=100$' "$(settings_file)" || fail "the Size was stored before the program closed"
kill -TERM "$GAME_PID"
wait_until 15 "the program to end on SIGTERM" process_gone "$GAME_PID"
wait "$GAME_PID"
status=$?
GAME_PID=
[ "$status" -eq 0 ] || fail "the program ended with $status on SIGTERM"
grep -q '^Size=150$' "$(settings_file)" || fail "SIGTERM lost the Size: $(grep Size "$(settings_file)")"

# Ctrl+Q quits and stores what changed: Show next off
start_game LC_ALL= $language
wait_until_up
focus_game
press F4
press ctrl+q
wait_until 15 "the program to end on Ctrl+Q" process_gone "$GAME_PID"
wait "$GAME_PID"
GAME_PID=
grep -Eq '^Show( |%20)Next=(0|false)$' "$(settings_file)" || fail "Ctrl+Q did not store Show next: $(grep -i next "$(settings_file)")"

keep_pictures
finish
