#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# With Tones on, each step of the board's cursor sounds a short tone: the
# steps along the top row sound alike in pitch and move from the left to the
# right as the cursor does, and a step down to the bottom row sounds lower,
# keeping its place on the right. Heard through SDL's disk driver.
. "$(dirname "$0")/lib.sh"

# tone_after FROM: the tone that begins after FROM seconds of output, as
# "FREQUENCY LEFT RIGHT": its rough pitch in hertz and the RMS amplitude of
# each channel over its first 40 ms.
tone_after() {
    _skip=$(awk -v s="$1" -v r="$AUDIO_RATE" 'BEGIN { printf "%d\n", s * r }')
    _frame=$(od -An -v -td2 -w4 -j "$((_skip * AUDIO_FRAME_BYTES))" -N "$((AUDIO_RATE * AUDIO_FRAME_BYTES))" \
        "$AUDIO_FILE" | awk '{ l = $1 < 0 ? -$1 : $1; r = $2 < 0 ? -$2 : $2
                               if (l > 300 || r > 300) { print NR - 1; exit } }')
    [ -n "$_frame" ] || fail "no tone within a second after $1 s"
    _start=$(awk -v s="$_skip" -v n="$_frame" -v r="$AUDIO_RATE" 'BEGIN { printf "%.4f\n", (s + n) / r }')
    _raw="-t raw -r $AUDIO_RATE -e signed-integer -b 16 -c 2 -L"
    # shellcheck disable=SC2086
    _freq=$(sox $_raw "$AUDIO_FILE" -n trim "$_start" 0.04 remix - stat 2>&1 | awk '/^Rough +frequency/ { print $3 }')
    # shellcheck disable=SC2086
    _left=$(sox $_raw "$AUDIO_FILE" -n trim "$_start" 0.04 remix 1 stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
    # shellcheck disable=SC2086
    _right=$(sox $_raw "$AUDIO_FILE" -n trim "$_start" 0.04 remix 2 stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
    echo "$_freq $_left $_right"
}

# step KEY: presses KEY once the output has gone quiet and prints the tone it
# made.
step() {
    # nothing else sounds: the last half second of output is silent
    wait_until 20 "a quiet output" quiet_output
    _before=$(audio_seconds)
    press "$1"
    wait_for_audio "$(awk -v s="$_before" 'BEGIN { print s + 1.2 }')" 10
    tone_after "$_before"
}
quiet_output() {
    _now=$(audio_seconds)
    _db=$(audio_rms_db "$(awk -v s="$_now" 'BEGIN { print s - 0.5 }')" 0.5)
    [ "$_db" = "-inf" ] || awk -v d="$_db" 'BEGIN { exit !(d < -70) }'
}

e2e_start
preset_settings "Size=100" "Music=0" "Sound=1" "Tones=1" "BWidth=9" "BHeight=9"
start_game
focus_game
wait_until_up
# the cursor stands on A1, the top left
first=$(step Right)  # B1
across=$(step End)   # I1
down=$(step Next)    # I9, Page Down
note "B1: $first; I1: $across; I9: $down"

echo "$first $across $down" | awk '{
    f1 = $1; l1 = $2; r1 = $3; f2 = $4; l2 = $5; r2 = $6; f3 = $7; l3 = $8; r3 = $9
    if (f1 <= 0 || f2 <= 0 || f3 <= 0) { print "a tone without a pitch"; exit 1 }
    # the same row: the same pitch, within a tenth
    if (f2 / f1 > 1.1 || f1 / f2 > 1.1) { print "B1 and I1 differ in pitch"; exit 1 }
    # the bottom row lower than the top: sixteen semitones, at least a fifth
    if (f2 / f3 < 1.5) { print "I9 does not sound lower than I1"; exit 1 }
    # B1 near the left, I1 and I9 on the right
    if (l1 < 3 * r1) { print "B1 is not on the left"; exit 1 }
    if (r2 < 3 * l2 || r3 < 3 * l3) { print "I1 or I9 is not on the right"; exit 1 }
}' || fail "the tones do not follow the cursor ($first / $across / $down)"

close_game
finish
