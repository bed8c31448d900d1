#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# With "&Music" on (a fresh start), the music plays on its own with the first
# game: the sound that the program puts out is not silent at any moment from
# 2 s to 7 s after the first game's Start effect began (the music begins with
# it), once that effect has faded.
# With the argument "wm" the program runs under a window manager.
. "$(dirname "$0")/lib.sh"

e2e_start
[ "${1:-}" = wm ] && start_wm
start_game
# The output runs in real time from the moment the audio opens; the players
# open a moment later (longer in a sanitizer build), and the Start effect and
# the music begin then.
wait_until_up
note "the first sound came $FIRST_SOUND s into the output"
wait_for_audio "$(awk -v f="$FIRST_SOUND" 'BEGIN { print f + 7.2 }')" 30

at() {
    awk -v f="$FIRST_SOUND" -v s="$1" 'BEGIN { printf "%.4f\n", f + s }'
}
silent=
for second in 2 3 4 5 6; do
    level=$(audio_rms_db "$(at "$second")" 1)
    note "$second s to $((second + 1)) s after it: RMS $level dBFS"
    case "$level" in
    -inf) silent="$silent $second" ;;
    *) awk -v l="$level" 'BEGIN { exit !(l < -50) }' && silent="$silent $second" ;;
    esac
done
[ -z "$silent" ] || fail "no music in the second(s) starting at$silent s"

quiet=$(longest_quiet_ms 33 "$(at 2)" 5)
note "longest stretch below -60 dBFS from 2 s to 7 s after it: $quiet ms"
awk -v q="$quiet" 'BEGIN { exit !(q < 100) }' || fail "a hole of $quiet ms in the music"

close_game
finish
