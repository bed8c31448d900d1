#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# At the first start the music begins off when assistive technology listens
# (the game's messages are heard better without it), and on when nobody
# listens; a Music option once stored is kept either way.
. "$(dirname "$0")/lib.sh"

LAUNCHER=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && LAUNCHER=$candidate && break
done

e2e_start
[ -n "$LAUNCHER" ] || skip "at-spi-bus-launcher is not installed (scripts/install-deps.sh)"

music_stored() {
    grep -E '^Music=' "$(settings_file)" | tail -n 1 | cut -d= -f2
}

# nobody listens: the music's default stays on
rm -rf "$E2E_DIR/config"
start_game LANGUAGE=en LANG=C.UTF-8
sleep 3
close_game
[ "$(music_stored)" = "1" ] || [ "$(music_stored)" = "true" ] ||
    fail "with nobody listening the first start stored Music=$(music_stored)"

"$LAUNCHER" --launch-immediately >"$E2E_DIR/atspi.log" 2>&1 &
OTHER_PIDS="$OTHER_PIDS $!"
sleep 1

# a listener at the first start: the music begins off, and that is kept
rm -rf "$E2E_DIR/config"
start_game LANGUAGE=en LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
sleep 3
close_game
[ "$(music_stored)" = "0" ] || [ "$(music_stored)" = "false" ] ||
    fail "with a listener the first start stored Music=$(music_stored)"

# a choice once stored is the player's: the music stays on
preset_settings Music=1
start_game LANGUAGE=en LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
sleep 3
close_game
[ "$(music_stored)" = "1" ] || [ "$(music_stored)" = "true" ] ||
    fail "a stored Music=1 became Music=$(music_stored)"
finish
