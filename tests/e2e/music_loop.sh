#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The music loops without a hole: a minute and more after it begins, its
# first round runs into the second with nothing quieter than -60 dBFS for
# 100 ms, and it does not fade on either side of the seam. The disk driver
# renders about ten times faster than real time here (a buffer of 23 ms every
# 2 ms; the loop is the mixer's own, so it keeps its timing, and the output
# stays small should the music never begin); the Sound option is off, so the
# music is all there is to hear.
. "$(dirname "$0")/lib.sh"

PIECE=60   # seconds: twenty bars at 80 beats a minute
QUIET=33   # -60 dBFS

e2e_start
preset_settings "Sound=0"
start_game SDL_DISKAUDIODELAY=2
wait_until 30 "the music to begin" find_first_sound "$QUIET"
note "the music begins $FIRST_SOUND s into the output"
wait_for_audio "$(awk -v f="$FIRST_SOUND" -v p="$PIECE" 'BEGIN { print f + p + 4 }')" 60
close_game

at() {
    awk -v f="$FIRST_SOUND" -v s="$1" 'BEGIN { printf "%.4f\n", f + s }'
}
quiet=$(longest_quiet_ms "$QUIET" "$FIRST_SOUND" $((PIECE + 3)))
body=$(audio_rms_db "$(at 10)" 40)
before=$(audio_rms_db "$(at $((PIECE - 2)))" 2)
after=$(audio_rms_db "$(at "$PIECE")" 2)
note "longest stretch below -60 dBFS over the seam: $quiet ms"
note "RMS: the piece $body dBFS, 2 s before the seam $before dBFS, 2 s after it $after dBFS"
awk -v q="$quiet" 'BEGIN { exit !(q < 100) }' || fail "a hole of $quiet ms"
for level in "$before" "$after"; do
    [ "$level" != -inf ] && awk -v l="$level" -v b="$body" 'BEGIN { exit !(l > b - 6) }' ||
        fail "the music fades at the seam ($level dBFS against $body dBFS)"
done
finish
