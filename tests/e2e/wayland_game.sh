#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on Wayland: the real program on Qt's Wayland platform under a
# headless weston of its own (no X server at all), driven through the
# accessibility bus (wayland_game.py): it opens at the size the store
# gives, saves, makes a move, changes options and its size, shows a dialog
# and ends through Exit, with screenshots through weston's screenshooter.
# Every dialog must stand over its own window: the game's requests to the
# compositor (WAYLAND_DEBUG) give each dialog's window its parent.
# Afterwards the store must hold the options and the size, and a position,
# which Wayland does not tell, must be left as it was: none written into a
# fresh store ("fresh"), the one stored from an X desktop kept ("placed",
# whose window ends in full screen, stored with the size under it).
# In "gone" the options and the size are changed and the compositor is
# killed under the game, which must store them before it ends (status 1).
#
# Skipped when weston, Qt's Wayland platform, the accessibility bus or
# pyatspi is missing (scripts/install-deps.sh brings them all).
. "$(dirname "$0")/lib.sh"

MODE=${1:-fresh}
PYTHON=/usr/bin/python3
full_screen=
WESTON_PID=

LAUNCHER=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && LAUNCHER=$candidate && break
done

# what the program said besides its requests to the compositor, where a
# failed case shows the program's output
program_said() {
    [ "$E2E_FAILED" = 0 ] || [ ! -f "$E2E_DIR/wayland.log" ] ||
        grep -v '^\[ *[0-9.]*\] ' "$E2E_DIR/wayland.log" >>"$E2E_DIR/game.log"
    e2e_cleanup
}

wayland_start() {
    trap program_said EXIT
    trap 'exit 1' INT TERM HUP
    for tool in weston weston-screenshooter compare dbus-daemon dbus-send; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/install-deps.sh)"
    done
    [ -n "$LAUNCHER" ] || skip "at-spi-bus-launcher is not installed (scripts/install-deps.sh)"
    "$PYTHON" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is missing (scripts/install-deps.sh)"
    [ -n "${QUORVEL:-}" ] && [ -x "$QUORVEL" ] || fail "QUORVEL must name the built program"
    _plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
    ls "$_plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 ||
        skip "Qt's Wayland platform is not installed (qt6-wayland, scripts/install-deps.sh)"
    e2e_case_dir
    # the compositor's socket and the accessibility bus live in a runtime
    # folder of the case's own
    XDG_RUNTIME_DIR=$E2E_DIR/runtime
    export XDG_RUNTIME_DIR
    unset DISPLAY

    e2e_session_bus

    # --debug lets the screenshooter in; the pixman renderer gives it pixels
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
        --socket=wayland-quorvel --no-config --idle-time=0 --debug --log="$E2E_DIR/weston.log" \
        >"$E2E_DIR/weston.out" 2>&1 &
    WESTON_PID=$!
    OTHER_PIDS="$OTHER_PIDS $WESTON_PID"
    WAYLAND_DISPLAY=wayland-quorvel
    export WAYLAND_DISPLAY
    wait_until 15 "weston's socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    note "weston on $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

    "$LAUNCHER" --launch-immediately >"$E2E_DIR/atspi.log" 2>&1 &
    OTHER_PIDS="$OTHER_PIDS $!"
    wait_until 10 "the accessibility bus" a11y_bus_up
}
a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
        grep -q 'unix:'
}

# ini_value KEY: a value of the store's [General] section, empty when absent.
ini_value() {
    awk -v k="$1" '/^\[/ { general = ($0 == "[General]") } general && index($0, k "=") == 1 { print substr($0, length(k) + 2) }' \
        "$(settings_file)"
}

# check_value KEY EXPECTED: the store holds EXPECTED under KEY ("" for none).
check_value() {
    _value=$(ini_value "$1")
    [ "$_value" = "$2" ] || fail "the store holds $1=\"$_value\", not \"$2\""
    note "$1=\"$_value\""
}

wayland_start

case $MODE in
fresh)
    preset_settings "Anim%20Speed=0" Sound=0 Music=0
    # a first start stands at the largest size that fits 60 % of the screen
    open_zoom=1.5
    ;;
placed|gone)
    preset_settings "Anim%20Speed=0" Sound=0 Music=0 Size=100 Top=120 Left=200
    open_zoom=1
    # the placed window ends in full screen, which keeps the size under it
    [ "$MODE" = placed ] && full_screen=1
    ;;
*) fail "unknown case $MODE" ;;
esac

# the desktop before the game, to tell the game's window from it, once the
# shell has faded it in: two screenshots in a row the same
desktop_shown() {
    rm -f "$E2E_DIR"/wayland-screenshot*.png
    (cd "$E2E_DIR" && weston-screenshooter) >/dev/null 2>&1 || return 1
    mv "$E2E_DIR"/wayland-screenshot*.png "$E2E_DIR/desktop.next.png" || return 1
    if [ -f "$E2E_DIR/desktop.png" ] && ! pictures_differ "$E2E_DIR/desktop.png" "$E2E_DIR/desktop.next.png"; then
        return 0
    fi
    mv "$E2E_DIR/desktop.next.png" "$E2E_DIR/desktop.png"
    sleep 0.3
    return 1
}
wait_until 20 "weston's desktop to settle in its screenshots (weston.log)" desktop_shown
rm -f "$E2E_DIR/desktop.next.png"

# No seat in a headless weston: Qt's Wayland text input would look for a
# keyboard that is not there when a text box paints its cursor, so the
# compose input method stands in, as on a desktop without an input method.
# A sanitizer build leaves out what Qt's Wayland platform leaks of its own,
# known by the libraries on the way to the allocation: the whole way is
# recorded (the quick unwinding stops at the first library built without
# frame pointers).
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/wayland-leaks.supp"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
export LSAN_OPTIONS ASAN_OPTIONS
env XDG_CONFIG_HOME="$E2E_DIR/config" XDG_DATA_HOME="$E2E_DIR/data" \
    QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    LANGUAGE=en LANG=C.UTF-8 SDL_AUDIODRIVER=dummy WAYLAND_DEBUG=client \
    "$QUORVEL" >"$E2E_DIR/game.log" 2>"$E2E_DIR/wayland.log" &
GAME_PID=$!
note "the game runs as $GAME_PID"

if [ "$MODE" = gone ]; then
    "$PYTHON" "$(dirname "$0")/wayland_game.py" "$GAME_PID" "$E2E_DIR" "$open_zoom" options ||
        fail "the options on Wayland through the accessibility bus"
    kill "$WESTON_PID"
    wait_until 15 "the program to end with the compositor" process_gone "$GAME_PID"
    wait "$GAME_PID"
    status=$?
    GAME_PID=
    grep -q "The Wayland connection broke" "$E2E_DIR/wayland.log" ||
        fail "the program did not see the compositor go: $(grep -v '^\[' "$E2E_DIR/wayland.log")"
    [ "$status" = 1 ] || fail "the program ended with status $status without its compositor"
    shots=
else
    "$PYTHON" "$(dirname "$0")/wayland_game.py" "$GAME_PID" "$E2E_DIR" "$open_zoom" ${full_screen:+full} ||
        fail "the game on Wayland through the accessibility bus"
    wait_until 15 "the program to end after Exit" process_gone "$GAME_PID"
    wait "$GAME_PID"
    status=$?
    GAME_PID=
    [ "$status" = 0 ] || fail "the program ended with status $status"
    shots="start moved about${full_screen:+ full}"
fi

# Each window's title and the title of the window it stands over ("-" for
# none), from the requests that made them, in the order they were made.
window_parents() {
    awk '
        match($0, /xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), part, /[@.()]/)
            parent[part[2]] = title[part[5]]
        }
        match($0, /xdg_toplevel@[0-9]+\.set_title\(".*"\)/) {
            call = substr($0, RSTART, RLENGTH)
            id = call; sub(/^xdg_toplevel@/, "", id); sub(/\..*/, "", id)
            name = call; sub(/^[^"]*"/, "", name); sub(/"\)$/, "", name)
            if (!(id in title)) print name "\t" (id in parent ? parent[id] : "-")
            title[id] = name
        }
        match($0, /xdg_toplevel@[0-9]+\.destroy\(\)/) {
            id = substr($0, RSTART, RLENGTH); sub(/^xdg_toplevel@/, "", id); sub(/\..*/, "", id)
            delete title[id]; delete parent[id]
        }' "$E2E_DIR/wayland.log"
}
if [ "$MODE" != gone ]; then
    window_parents >"$E2E_DIR/parents.txt"
    # the main window, the save dialog twice (the second time with the
    # question whether to replace the file over it), the About box
    printf 'Quorvel\t-\nSave As\tQuorvel\nSave As\tQuorvel\nSave As\tSave As\nAbout Quorvel\tQuorvel\n' \
        >"$E2E_DIR/parents.expected"
    cmp -s "$E2E_DIR/parents.txt" "$E2E_DIR/parents.expected" ||
        fail "the windows and the windows they stand over: $(tr '\t\n' '>;' <"$E2E_DIR/parents.txt")"
    note "each dialog stands over its window: $(tr '\t\n' '>;' <"$E2E_DIR/parents.txt")"
fi

# the window was there, in the compositor's own picture of its output
for shot in $shots; do
    changed=$(compare -metric AE "$E2E_DIR/desktop.png" "$E2E_DIR/$shot.png" null: 2>&1)
    [ "${changed%% *}" -gt 50000 ] 2>/dev/null ||
        fail "the screenshot $shot.png differs from the bare desktop in only ${changed%% *} pixels"
    note "$shot.png: ${changed%% *} pixels differ from the bare desktop"
done
keep_pictures

check_value "Show%20Path" 0
check_value Symbols 1
check_value Size 200
check_value Maximized 0
check_value "Full%20Screen" "${full_screen:-0}"
case $MODE in
fresh)
    check_value Top ""
    check_value Left ""
    ;;
placed|gone)
    check_value Top 120
    check_value Left 200
    ;;
esac
finish
