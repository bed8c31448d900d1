// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds a standard MIDI file of format 1: track 0 carries the tempo and the
// metre, the others the parts. Times are in ticks from the start of the piece.
class MidiWriter
{
public:
    explicit MidiWriter(int ticksPerQuarter);

    // Adds a track and returns its index (0 is the first track added).
    int addTrack(const std::string &name);

    void tempo(int track, uint32_t tick, uint32_t microsecondsPerQuarter);
    void timeSignature(int track, uint32_t tick, int numerator, int denominatorPower);
    void programChange(int track, uint32_t tick, int channel, int program);
    void controller(int track, uint32_t tick, int channel, int number, int value);
    // A note-on at tick and its note-off length ticks later.
    void note(int track, uint32_t tick, int channel, int key, int velocity, uint32_t length);

    // Every track ends at this tick (or at its last event, if later).
    void setEnd(uint32_t tick);

    int ticksPerQuarter() const { return m_division; }

    // The whole file, byte by byte.
    std::vector<uint8_t> bytes() const;

private:
    struct Event
    {
        uint32_t tick;
        int order; // at the same tick: meta, then controls, then note-offs, then note-ons
        uint32_t sequence;
        std::vector<uint8_t> data;
    };
    struct Track
    {
        std::string name;
        std::vector<Event> events;
    };

    void add(int track, uint32_t tick, int order, std::vector<uint8_t> data);

    int m_division;
    uint32_t m_end = 0;
    uint32_t m_sequence = 0;
    std::vector<Track> m_tracks;
};
