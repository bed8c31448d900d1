# SPDX-License-Identifier: GPL-3.0-or-later
# Makes MIDI files of the shapes that no background piece may have, for the
# end-to-end cases (sourced after lib.sh; POSIX sh, LC_ALL=C for the bytes).
#
# make_hostile_midi DIR: writes into DIR
#   header.mid  a header whose length is impossible (0xFFFFFFF0)
#   meta.mid    a text meta event 0x0FFFFFFF bytes long in a short track
#   tracks.mid  3,000 tracks
#   notes.mid   3.7 million notes in one track (11 MB)
#   long.mid    a whole, well-formed piece of one note that lasts two hours
#   dense.mid   a million notes at one instant, well-formed and within the
#               count of events, which the synthesiser would work through at
#               every round of the loop

# bytes N...: each number (0-255) as one byte
bytes() {
    for _b in "$@"; do
        # shellcheck disable=SC2059 # the format is the byte
        printf "\\$(printf %03o "$_b")"
    done
}
be32() {
    bytes $(($1 >> 24 & 255)) $(($1 >> 16 & 255)) $(($1 >> 8 & 255)) $(($1 & 255))
}
be16() {
    bytes $(($1 >> 8 & 255)) $(($1 & 255))
}
# midi_header FORMAT TRACKS DIVISION
midi_header() {
    printf MThd
    be32 6
    be16 "$1"
    be16 "$2"
    be16 "$3"
}
# midi_track FILE: FILE's bytes as a track chunk
midi_track() {
    printf MTrk
    be32 "$(wc -c <"$1" | tr -d ' ')"
    cat "$1"
}
end_of_track() {
    bytes 0 255 47 0
}
# repeat FILE COUNT OUT: COUNT copies of FILE's bytes into OUT
repeat() {
    _unit=$(wc -c <"$1" | tr -d ' ')
    cp "$1" "$3.grow"
    while [ "$(wc -c <"$3.grow" | tr -d ' ')" -lt $((_unit * $2)) ]; do
        cat "$3.grow" "$3.grow" >"$3.next" && mv "$3.next" "$3.grow"
    done
    head -c $((_unit * $2)) "$3.grow" >"$3"
    rm -f "$3.grow"
}

make_hostile_midi() {
    (
        export LC_ALL=C
        cd "$1" || exit 1
        { bytes 0 144 60 100; bytes 96 128 60 64; end_of_track; } >note.events

        { printf MThd; be32 4294967280; be16 0; be16 1; be16 96; midi_track note.events; } >header.mid

        { bytes 0 255 1 255 255 255 127; printf text; end_of_track; } >meta.events
        { midi_header 0 1 96; midi_track meta.events; } >meta.mid

        end_of_track >end.events
        midi_track end.events >one.track
        repeat one.track 3000 all.tracks
        { midi_header 1 3000 96; cat all.tracks; } >tracks.mid

        # running status: delta 1, key 60, velocity 100
        bytes 1 60 100 >note.unit
        repeat note.unit 3699999 more.notes
        { bytes 0 144 60 100; cat more.notes; end_of_track; } >notes.events
        { midi_header 0 1 96; midi_track notes.events; } >notes.mid

        # 1,382,400 ticks at 96 a quarter and 120 a minute: two hours
        { bytes 0 144 60 100; bytes 212 176 0 128 60 64; end_of_track; } >long.events
        { midi_header 0 1 96; midi_track long.events; } >long.mid

        bytes 0 60 100 >instant.unit
        repeat instant.unit 999998 instant.notes
        { bytes 0 144 60 100; cat instant.notes; end_of_track; } >dense.events
        { midi_header 0 1 96; midi_track dense.events; } >dense.mid

        rm -f ./*.events ./*.unit ./*.notes ./*.track all.tracks
    )
}
