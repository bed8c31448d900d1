// SPDX-License-Identifier: GPL-3.0-or-later
#include "MidiWriter.h"

#include <algorithm>
#include <cassert>

namespace {

// Writes a MIDI variable-length quantity: seven bits a byte, highest group first, the top bit set
// on every byte but the last. 480 splits into 3 and 96 and comes out as 0x83 0x60.
void putVarLen(std::vector<uint8_t> &out, uint32_t value)
{
    // Five groups of seven bits hold 35 bits, enough for any 32-bit value.
    uint8_t groups[5];
    int n = 0;
    // The test comes last so that zero still gives one byte.
    do {
        groups[n++] = uint8_t(value & 0x7f);
        value >>= 7;
    } while (value != 0);
    while (n > 1)
        out.push_back(uint8_t(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

void putBig(std::vector<uint8_t> &out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(uint8_t((value >> (8 * i)) & 0xff));
}

// Data bytes must keep the top bit clear, or a reader would take them for status bytes.
uint8_t data7(int value)
{
    return uint8_t(std::clamp(value, 0, 127));
}

} // namespace

MidiWriter::MidiWriter(int ticksPerQuarter)
    : m_division(ticksPerQuarter)
{
    // A division with bit 15 set would mean SMPTE time instead of ticks per quarter.
    assert(ticksPerQuarter > 0 && ticksPerQuarter < 0x8000);
}

int MidiWriter::addTrack(const std::string &name)
{
    m_tracks.push_back(Track{name, {}});
    return int(m_tracks.size()) - 1;
}

// Events may be added in any tick order, since bytes() sorts them. The sequence number keeps equal
// ones in the order they were added.
void MidiWriter::add(int track, uint32_t tick, int order, std::vector<uint8_t> data)
{
    assert(track >= 0 && track < int(m_tracks.size()));
    m_tracks[size_t(track)].events.push_back(Event{tick, order, m_sequence++, std::move(data)});
}

void MidiWriter::tempo(int track, uint32_t tick, uint32_t microsecondsPerQuarter)
{
    // The tempo has three bytes, high byte first: 750000 becomes 0x0b 0x71 0xb0. Bits above the
    // 24th are dropped.
    add(track, tick, 0,
        {0xff, 0x51, 0x03, uint8_t(microsecondsPerQuarter >> 16), uint8_t(microsecondsPerQuarter >> 8),
         uint8_t(microsecondsPerQuarter)});
}

void MidiWriter::timeSignature(int track, uint32_t tick, int numerator, int denominatorPower)
{
    add(track, tick, 0, {0xff, 0x58, 0x04, uint8_t(numerator), uint8_t(denominatorPower), 24, 8});
}

void MidiWriter::programChange(int track, uint32_t tick, int channel, int program)
{
    add(track, tick, 1, {uint8_t(0xc0 | (channel & 0x0f)), data7(program)});
}

void MidiWriter::controller(int track, uint32_t tick, int channel, int number, int value)
{
    add(track, tick, 1, {uint8_t(0xb0 | (channel & 0x0f)), data7(number), data7(value)});
}

// At one tick, note-offs (order 2) sort before note-ons (3), so a key struck again as it ends is
// not cut off. A zero length would put a note's off before its own on. Velocity is at least 1
// because a note-on with 0 means note-off.
void MidiWriter::note(int track, uint32_t tick, int channel, int key, int velocity, uint32_t length)
{
    assert(length > 0);
    add(track, tick, 3, {uint8_t(0x90 | (channel & 0x0f)), data7(key), data7(std::max(velocity, 1))});
    add(track, tick + length, 2, {uint8_t(0x80 | (channel & 0x0f)), data7(key), 64});
}

void MidiWriter::setEnd(uint32_t tick)
{
    m_end = tick;
}

std::vector<uint8_t> MidiWriter::bytes() const
{
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
    putBig(out, 6, 4);
    putBig(out, 1, 2); // format 1
    putBig(out, uint32_t(m_tracks.size()), 2);
    putBig(out, uint32_t(m_division), 2);

    for (const Track &track : m_tracks) {
        std::vector<Event> events = track.events;
        std::sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
            if (a.tick != b.tick)
                return a.tick < b.tick;
            if (a.order != b.order)
                return a.order < b.order;
            return a.sequence < b.sequence;
        });

        // The body is built apart because its byte count goes out before it.
        std::vector<uint8_t> body;
        putVarLen(body, 0);
        body.push_back(0xff);
        body.push_back(0x03);
        putVarLen(body, uint32_t(track.name.size()));
        body.insert(body.end(), track.name.begin(), track.name.end());

        uint32_t now = 0;
        for (const Event &e : events) {
            // The unsigned difference relies on the sort: an earlier tick would wrap around.
            putVarLen(body, e.tick - now);
            now = e.tick;
            body.insert(body.end(), e.data.begin(), e.data.end());
        }
        // An end before the last event cuts nothing; the end marker then follows that event at
        // once.
        putVarLen(body, m_end > now ? m_end - now : 0);
        body.insert(body.end(), {0xff, 0x2f, 0x00});

        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        putBig(out, uint32_t(body.size()), 4);
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}
