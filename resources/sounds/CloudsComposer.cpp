// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloudsComposer.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr uint32_t Quarter = 480;
constexpr uint32_t Eighth = Quarter / 2;
constexpr uint32_t Bar = 4 * Quarter;
constexpr int Bars = 20;
// The piece ends exactly at the end of its last bar: played in a loop, the
// first bar follows at once, on the beat.
constexpr uint32_t PieceEnd = Bars * Bar;

// General MIDI programs, counted from 0.
constexpr int WarmPad = 89;
constexpr int Harp = 46;
constexpr int AcousticBass = 32;
constexpr int Flute = 73;

enum Channel { PadChannel = 0, HarpChannel = 1, BassChannel = 2, FluteChannel = 3 };

struct Chord
{
    int bass;
    std::array<int, 4> pad; // ascending
};

const Chord Cmaj7 = {48, {55, 59, 60, 64}};
const Chord Am7 = {45, {55, 57, 60, 64}};
const Chord Fmaj7 = {41, {53, 57, 60, 64}};
const Chord G6 = {43, {55, 59, 62, 64}};
const Chord Em7 = {40, {55, 59, 62, 64}};
const Chord Dm7 = {38, {53, 57, 60, 62}};

const std::array<Chord, Bars> Progression = {
    Cmaj7, Am7, Fmaj7, G6,
    Cmaj7, Am7, Fmaj7, G6,
    Em7,   Am7, Dm7,   G6,
    Fmaj7, Em7, Dm7,   G6,
    Cmaj7, Am7, Fmaj7, G6,
};

struct MelodyNote
{
    int bar;    // from 1
    int start;  // eighths into the bar
    int length; // eighths
    int key;
    int velocity;
};

const MelodyNote Melody[] = {
    {5, 0, 3, 76, 62}, {5, 3, 1, 74, 56}, {5, 4, 4, 72, 58},
    {6, 0, 2, 76, 60}, {6, 2, 2, 79, 62}, {6, 4, 4, 81, 64},
    {7, 0, 3, 81, 64}, {7, 3, 1, 79, 56}, {7, 4, 2, 76, 60}, {7, 6, 2, 72, 56},
    {8, 0, 7, 74, 54},
    {9, 0, 2, 71, 58}, {9, 2, 2, 74, 60}, {9, 4, 4, 76, 62},
    {10, 0, 3, 79, 64}, {10, 3, 1, 76, 56}, {10, 4, 4, 72, 58},
    {11, 0, 2, 74, 58}, {11, 2, 2, 77, 60}, {11, 4, 2, 81, 64}, {11, 6, 2, 79, 58},
    {12, 0, 6, 76, 60}, {12, 6, 2, 74, 52},
    {13, 0, 2, 72, 56}, {13, 2, 2, 69, 54}, {13, 4, 2, 72, 56}, {13, 6, 2, 76, 60},
    {14, 0, 6, 79, 62}, {14, 6, 2, 76, 54},
    {15, 0, 2, 77, 58}, {15, 2, 2, 76, 56}, {15, 4, 2, 74, 54}, {15, 6, 2, 72, 52},
    {16, 0, 8, 74, 50},
    {17, 0, 4, 76, 54}, {17, 4, 4, 79, 52},
    {18, 0, 7, 76, 46},
};

uint32_t barStart(int bar)
{
    return uint32_t(bar - 1) * Bar;
}

void setUp(MidiWriter &midi, int track, int channel, int program, int volume, int pan)
{
    midi.programChange(track, 0, channel, program);
    midi.controller(track, 0, channel, 7, volume);
    midi.controller(track, 0, channel, 11, 100); // expression, the same from end to end
    midi.controller(track, 0, channel, 10, pan);
    midi.controller(track, 0, channel, 91, 60); // reverb
    midi.controller(track, 0, channel, 93, 20); // chorus
}

// A note that would sound past the end of the piece is cut at the end, so that
// the loop comes back in time.
uint32_t within(uint32_t start, uint32_t length)
{
    return std::min(length, PieceEnd - start);
}

void pad(MidiWriter &midi, int track)
{
    setUp(midi, track, PadChannel, WarmPad, 80, 64);

    // A key that the next chord keeps sounds on instead of being struck again.
    for (int bar = 1; bar <= Bars; ++bar) {
        for (int key : Progression[size_t(bar - 1)].pad) {
            const bool held = bar > 1 && std::count(Progression[size_t(bar - 2)].pad.begin(),
                                                    Progression[size_t(bar - 2)].pad.end(), key);
            if (held)
                continue;
            int last = bar;
            while (last < Bars && std::count(Progression[size_t(last)].pad.begin(),
                                             Progression[size_t(last)].pad.end(), key))
                ++last;
            const uint32_t end = last == Bars ? PieceEnd : barStart(last + 1) - 10;
            midi.note(track, barStart(bar), PadChannel, key, 52, end - barStart(bar));
        }
    }
}

// Every bar rises and falls through its chord the same way, the first and the
// last alike, so the loop has no seam.
void harp(MidiWriter &midi, int track)
{
    setUp(midi, track, HarpChannel, Harp, 90, 44);
    const int accent[8] = {6, 0, 3, 0, 5, 0, 2, 0};
    const int shape[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int bar = 1; bar <= Bars; ++bar) {
        const Chord &chord = Progression[size_t(bar - 1)];
        const int tones[5] = {chord.pad[0] + 12, chord.pad[1] + 12, chord.pad[2] + 12, chord.pad[3] + 12,
                              chord.pad[0] + 24};
        for (int i = 0; i < 8; ++i) {
            const uint32_t start = barStart(bar) + uint32_t(i) * Eighth;
            midi.note(track, start, HarpChannel, tones[shape[i]], 44 + accent[i], within(start, Quarter));
        }
    }
}

void bass(MidiWriter &midi, int track)
{
    setUp(midi, track, BassChannel, AcousticBass, 85, 64);
    for (int bar = 1; bar <= Bars; ++bar) {
        const Chord &chord = Progression[size_t(bar - 1)];
        midi.note(track, barStart(bar), BassChannel, chord.bass, 58, 3 * Quarter - 40);
        midi.note(track, barStart(bar) + 3 * Quarter, BassChannel, chord.bass + 7, 48, Quarter - 40);
    }
}

void flute(MidiWriter &midi, int track)
{
    setUp(midi, track, FluteChannel, Flute, 80, 84);
    for (const MelodyNote &n : Melody) {
        const uint32_t start = barStart(n.bar) + uint32_t(n.start) * Eighth;
        midi.note(track, start, FluteChannel, n.key, n.velocity, uint32_t(n.length) * Eighth - 20);
    }
}

} // namespace

MidiWriter CloudsComposer::compose()
{
    MidiWriter midi{int(Quarter)};
    const int conductor = midi.addTrack("Clouds");
    midi.tempo(conductor, 0, 750000); // 80 beats a minute
    midi.timeSignature(conductor, 0, 4, 2);
    pad(midi, midi.addTrack("Pad"));
    harp(midi, midi.addTrack("Harp"));
    bass(midi, midi.addTrack("Bass"));
    flute(midi, midi.addTrack("Flute"));
    midi.setEnd(PieceEnd);
    return midi;
}
