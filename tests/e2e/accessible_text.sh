#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs' text boxes read through the accessibility bus piece by piece,
# as a screen reader reads them, at every offset up to the end: the program
# answers each call and stays responsive (accessible_text.py).
#
# Like accessible_game.sh, the case starts an accessibility bus of its own and
# is skipped when the bus or pyatspi is missing.
. "$(dirname "$0")/lib.sh"

LAUNCHER=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && LAUNCHER=$candidate && break
done
PYTHON=/usr/bin/python3

e2e_start
[ -n "$LAUNCHER" ] || skip "at-spi-bus-launcher is not installed (scripts/install-deps.sh)"
"$PYTHON" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is missing (scripts/install-deps.sh)"

"$LAUNCHER" --launch-immediately >"$E2E_DIR/atspi.log" 2>&1 &
OTHER_PIDS="$OTHER_PIDS $!"
a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
        grep -q 'unix:'
}
_tries=0
while ! a11y_bus_up; do
    _tries=$((_tries + 1))
    [ "$_tries" -lt 100 ] || skip "the accessibility bus did not start: $(cat "$E2E_DIR/atspi.log")"
    sleep 0.1
done
note "accessibility bus up"

preset_settings "Anim%20Speed=0" Sound=0 Music=0
start_game LANGUAGE=en LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
focus_game

if ! "$PYTHON" "$(dirname "$0")/accessible_text.py" "$GAME_PID" "$GAME_WINDOW"; then
    # a program held in a search that never ends answers no close either
    kill -KILL "$GAME_PID" 2>/dev/null
    fail "the dialogs' text boxes through the accessibility bus"
fi

close_game
finish
