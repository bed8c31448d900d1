#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# With "&Music" on (a fresh start), the music plays on its own with the first
# game: the sound that the program puts out is not silent at any moment
# between 2 s and 7 s after the start, after the Start effect has faded.
# With the argument "wm" the program runs under a window manager.
. "$(dirname "$0")/lib.sh"

e2e_start
[ "${1:-}" = wm ] && start_wm
start_game
# The output runs in real time from the moment the audio opens, a moment
# after the start.
wait_for_audio 7.2 30

silent=
for second in 2 3 4 5 6; do
    level=$(audio_rms_db "$second" 1)
    note "$second s to $((second + 1)) s: RMS $level dBFS"
    case "$level" in
    -inf) silent="$silent $second" ;;
    *) awk -v l="$level" 'BEGIN { exit !(l < -50) }' && silent="$silent $second" ;;
    esac
done
[ -z "$silent" ] || fail "no music in the second(s) starting at$silent s"

quiet=$(longest_quiet_ms 33 2 5)
note "longest stretch below -60 dBFS between 2 s and 7 s: $quiet ms"
awk -v q="$quiet" 'BEGIN { exit !(q < 100) }' || fail "a hole of $quiet ms in the music"

close_game
finish
