#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# How long a turn takes to hear with Orca itself: a default game's first
# turns played with the arrow keys and Enter while Orca runs on a session
# of its own (tests/e2e/orca.sh), in Orca's row mode and a cell at a time,
# and the seconds of what Orca said on each turn's keys timed with espeak-ng
# (bench/orca_turns.py).
#
#   QUORVEL=build/bin/quorvel sh bench/orca_turns.sh [TURNS [KEEP]]
#
# TURNS (20 unless given) turns in each mode; KEEP, a folder that keeps the
# records (row.json, cell.json: every key and what was said on it).
# ORCA_MODES lists the modes ("row cell" unless set; "rowgoto" and
# "cellgoto" go to the cells with G and their names instead of the arrows);
# ORCA_EXTRA names a file of further keys pressed after the turns
# (bench/orca_turns.py; bench/orca_listen.txt: Undo, the overview keys,
# Best results, Save and Load), in which @DIR@ stands for the measure's folder and
# @MODE@ for the mode. The
# game's first seed is fixed (bench/fixed_seed.c, preloaded), so that every
# build of the game plays the same balls and the same keys. Run it on a
# quiet machine: Orca under load takes seconds to answer a key.
BENCH=$(cd "$(dirname "$0")" && pwd)
. "$BENCH/../tests/e2e/lib.sh"
. "$BENCH/../tests/e2e/orca.sh"

TURNS=${1:-20}
KEEP=${2:-}

e2e_start
start_speech
command -v espeak-ng >/dev/null 2>&1 || skip "espeak-ng is not installed (scripts/install-deps.sh)"
cc -shared -fPIC -O2 -o "$E2E_DIR/fixed_seed.so" "$BENCH/fixed_seed.c" || fail "cannot build the fixed seed"
cell_prefs "$SPEECH_HOME/cells"

MODES=${ORCA_MODES:-row cell}
for mode in $MODES; do
    prefs=$SPEECH_HOME/orca
    way=arrows
    case $mode in cell*) prefs=$SPEECH_HOME/cells ;; esac
    case $mode in *goto) way=goto ;; esac
    rm -rf "$E2E_DIR/config"
    mkdir -p "$E2E_DIR/config"
    preset_settings "Anim%20Speed=0" Sound=0 Music=0
    start_game LANGUAGE=en LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LD_PRELOAD="$E2E_DIR/fixed_seed.so"
    start_orca "$prefs"
    focus_game
    settle
    extra=
    if [ -n "${ORCA_EXTRA:-}" ]; then
        extra=$E2E_DIR/extra-$mode.txt
        sed "s|@DIR@|$E2E_DIR|g; s|@MODE@|$mode|g" "$ORCA_EXTRA" >"$extra"
    fi
    ORCA_WAY=$way "$PYTHON" "$BENCH/orca_turns.py" play "$GAME_PID" "$SPOKEN" "$E2E_DIR/$mode.json" "$TURNS" $extra ||
        fail "the turns in $mode mode"
    stop_orca
    close_game
done
records=
for mode in $MODES; do records="$records $E2E_DIR/$mode.json"; done
"$PYTHON" "$BENCH/orca_turns.py" time $records
if [ -n "$KEEP" ]; then
    mkdir -p "$KEEP" && cp $records "$E2E_DIR/spoken.txt" "$KEEP/"
fi
finish
