#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# In German on a real display, read through the accessibility bus as a
# screen reader reads it: the best results name their empty places
# "Niemand" while the settings file keeps "Nobody", the Size menu writes
# its factors with a decimal comma (×1,5), and About names the translators
# below its notes (german_texts.py).
#
# Like accessible_game.sh the case starts an accessibility bus of its own
# and is skipped when the bus or pyatspi is missing.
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

# the best results of this setup: one place taken, two left to "Nobody"
preset_settings BWidth=9 BHeight=9 NPut=3 NGet=5 NColors=6 "Setup Scheme=-1" "Anim%20Speed=0" Sound=0 Music=0
cat >>"$(settings_file)" <<'INI'
[HS99356]
High Score0=120
HS Player0=Anna
INI
start_game LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
focus_game

"$PYTHON" "$(dirname "$0")/german_texts.py" "$GAME_PID" "$GAME_WINDOW" "$E2E_DIR" ||
    fail "the German texts through the accessibility bus"
keep_pictures

close_game
# what the dialogs showed in German was never written back as the names
grep -q 'Niemand' "$(settings_file)" && fail "the settings file holds the shown name: $(cat "$(settings_file)")"
finish
