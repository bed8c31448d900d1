// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// What a background piece may be at most. The synthesiser reads a file's
// track count from the header's low byte only (more than 255 tracks are
// miscounted and the file does not load), and it plays only pieces timed in
// ticks per quarter note, not in SMPTE frames.
struct MidiLimits
{
    size_t bytes = 4 * 1024 * 1024;
    int tracks = 255;
    uint64_t events = 1000000;
    uint32_t eventsPerSecond = 10000; // in each whole second of playing time
    double seconds = 3600;
    bool smpteTiming = false; // whether a piece timed in SMPTE frames passes
};

enum class MidiProblem {
    None,
    NotMidi,           // no MThd (bare or in a RIFF MIDI file's "data" chunk)
    BadHeader,         // header length other than 6, unknown format, no tracks, impossible timing
    TooLarge,          // more bytes than the limit
    TooManyTracks,     // the header counts more tracks than the limit
    BadChunk,          // a chunk whose name is no text, or whose length runs past the end of the file
    MissingTrack,      // the file ends before the header's count of tracks
    EventOutsideTrack, // an event, or the length it gives, runs past the end of its track
    BadNumber,         // a variable-length number of more than four bytes
    NoRunningStatus,   // data bytes where no channel status is in effect
    BadEvent,          // an event the synthesiser does not take, or a meta event of the wrong length
    TooManyEvents,     // more events than the limit
    SmpteTiming,       // timed in SMPTE frames, which the limits refuse
    TooLong,           // plays for longer than the limit
    TooDense,          // more events in one second of playing time than the limit
};

// The outcome of checking a file's bytes: the problem found first (None when
// the file passes) and what was learnt of it up to there.
struct MidiCheck
{
    MidiProblem problem = MidiProblem::None;
    size_t offset = 0;     // where in the bytes the problem lies
    size_t smfOffset = 0;  // the standard MIDI file within the bytes: all of
    size_t smfSize = 0;    // them, or a RIFF MIDI file's "data" chunk
    int format = 0;
    int tracks = 0;        // as the header counts them
    uint64_t events = 0;   // delta-timed events of every kind, End of Track included
    uint64_t ticks = 0;    // the time of the last event
    double seconds = 0;    // the playing time, from the tempo events and the division
    bool smpte = false;

    bool passed() const { return problem == MidiProblem::None; }
};

// Checks a standard MIDI file (or a RIFF MIDI file around one) against the
// limits: its header, every chunk and every event of the header's count of
// tracks, each length given in the file against the bytes that are there.
// Reads nothing outside [data, data + size); allocates no more than a list of
// the tempo changes, one of the tracks and a count for each second.
MidiCheck checkMidi(const uint8_t *data, size_t size, const MidiLimits &limits = {});
