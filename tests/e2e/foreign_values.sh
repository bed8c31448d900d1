#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Another program's values in the settings file: a value of 40,000
# characters in a file of 100 KiB, a name in raw UTF-8 and a comment. The
# player changes the window's size and closes the game: the size is stored,
# and the other program's section is still there byte for byte.
. "$(dirname "$0")/lib.sh"

e2e_start
preset_settings Size=100 Music=0
settings=$(settings_file)
theirs=$E2E_DIR/theirs.ini
{
    printf '\n[Other]\n; kept by another program\n'
    printf 'long='
    head -c 40000 /dev/zero | tr '\0' 'x'
    printf '\n\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87 = "quoted, with a comma"\n\n[Padding]\n'
    n=0
    while [ "$n" -lt 3000 ]; do
        printf 'Key%d=some padding of the file\n' "$n"
        n=$((n + 1))
    done
} >"$theirs"
cat "$theirs" >>"$settings"
size=$(file_size "$settings")
[ "$size" -ge 100000 ] || fail "the file is only $size bytes"

start_game
focus_game
press ctrl+plus
sleep 0.5
close_game

grep -qx 'Size=150' "$settings" || fail "the new size was not stored: $(grep '^Size' "$settings")"
# the other program's sections, as they were, in one piece
tail -c "$(file_size "$theirs")" "$settings" | cmp -s - "$theirs" \
    || fail "the other program's sections changed: $(grep -c '^long=' "$settings") long values, $(file_size "$settings") bytes"
finish
