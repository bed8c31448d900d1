// SPDX-License-Identifier: GPL-3.0-or-later
#include "MidiCheck.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

uint32_t bigEndian32(const uint8_t *p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

uint32_t littleEndian32(const uint8_t *p)
{
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

unsigned bigEndian16(const uint8_t *p)
{
    return unsigned(p[0]) << 8 | p[1];
}

bool isAscii(const uint8_t *id)
{
    return std::all_of(id, id + 4, [](uint8_t c) { return c >= 0x20 && c < 0x7f; });
}

struct TempoChange
{
    uint64_t tick;
    uint32_t microsPerQuarter;
};

// Turns ticks into seconds: by the tempo changes (which hold for every
// track, whichever track holds them) at so many ticks a quarter, or by a
// fixed number of ticks a second in SMPTE timing.
class TickClock
{
public:
    TickClock(unsigned division, bool smpte, std::vector<TempoChange> tempos)
    {
        if (smpte) {
            // frames a second (the high byte, negative; 29 stands for 29.97) times ticks a frame
            const int frames = -int8_t(division >> 8);
            m_ticksPerSecond = (frames == 29 ? 29.97 : frames) * (division & 0xff);
            return;
        }
        m_ticksPerSecond = 0;
        std::stable_sort(tempos.begin(), tempos.end(),
                         [](const TempoChange &a, const TempoChange &b) { return a.tick < b.tick; });
        m_segments.push_back({0, 0, 500000.0 / division}); // 120 beats a minute until the first change
        for (const TempoChange &change : tempos) {
            const Segment &last = m_segments.back();
            const double at = last.seconds + double(change.tick - last.tick) * last.microsPerTick / 1e6;
            if (change.tick == last.tick)
                m_segments.pop_back();
            m_segments.push_back({change.tick, at, double(change.microsPerQuarter) / division});
        }
    }

    double seconds(uint64_t tick) const
    {
        if (m_segments.empty())
            return double(tick) / m_ticksPerSecond;
        auto after = std::upper_bound(m_segments.begin(), m_segments.end(), tick,
                                      [](uint64_t t, const Segment &s) { return t < s.tick; });
        const Segment &s = *(after - 1); // the first segment starts at tick 0
        return s.seconds + double(tick - s.tick) * s.microsPerTick / 1e6;
    }

private:
    struct Segment
    {
        uint64_t tick;
        double seconds;
        double microsPerTick;
    };
    std::vector<Segment> m_segments;
    double m_ticksPerSecond;
};

// Counts the events of each second of playing time, once the playing time is
// known to be within the limit.
struct Density
{
    const TickClock &clock;
    std::vector<uint32_t> perSecond;
};

// Walks the events of one track chunk. Positions are offsets into the whole
// buffer; `end` is the chunk's end, which lies within the buffer.
class TrackWalk
{
public:
    // The first walk checks the events and counts them; a second one, with a
    // density, counts them by the second they sound in.
    TrackWalk(const uint8_t *data, size_t at, size_t end, const MidiLimits &limits, MidiCheck &result,
              std::vector<TempoChange> &tempos, Density *density = nullptr)
        : m_data(data)
        , m_at(at)
        , m_end(end)
        , m_limits(limits)
        , m_result(result)
        , m_tempos(tempos)
        , m_density(density)
    {
    }

    // False once a problem is recorded in the result.
    bool run()
    {
        uint64_t tick = 0;
        uint8_t running = 0; // the channel status in effect; 0 for none
        while (m_at < m_end) {
            uint32_t delta = 0;
            if (!number(delta))
                return false;
            tick += delta;
            if (m_at >= m_end)
                return fail(MidiProblem::EventOutsideTrack, m_at);
            const size_t eventAt = m_at;
            uint8_t status = m_data[m_at];
            if (status & 0x80) {
                ++m_at;
            } else {
                if (!running)
                    return fail(MidiProblem::NoRunningStatus, eventAt);
                status = running;
            }

            bool endOfTrack = false;
            if (status < 0xf0) {
                const size_t count = (status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0 ? 1 : 2;
                if (m_end - m_at < count)
                    return fail(MidiProblem::EventOutsideTrack, eventAt);
                for (size_t i = 0; i < count; ++i)
                    if (m_data[m_at + i] & 0x80)
                        return fail(MidiProblem::BadEvent, m_at + i);
                m_at += count;
                running = status;
            } else if (status == 0xf0) {
                // sysex and meta events end any running status
                running = 0;
                uint32_t length = 0;
                if (!number(length))
                    return false;
                if (m_end - m_at < length)
                    return fail(MidiProblem::EventOutsideTrack, eventAt);
                m_at += length;
            } else if (status == 0xff) {
                running = 0;
                if (m_at >= m_end)
                    return fail(MidiProblem::EventOutsideTrack, eventAt);
                const uint8_t type = m_data[m_at++];
                if (type & 0x80)
                    return fail(MidiProblem::BadEvent, eventAt);
                uint32_t length = 0;
                if (!number(length))
                    return false;
                if (m_end - m_at < length)
                    return fail(MidiProblem::EventOutsideTrack, eventAt);
                if (!meta(type, length, tick, endOfTrack))
                    return fail(MidiProblem::BadEvent, eventAt);
                m_at += length;
            } else {
                // escaped sysex (F7) and system messages, which a file does not
                // hold and the synthesiser refuses
                return fail(MidiProblem::BadEvent, eventAt);
            }

            if (m_density) {
                // a microsecond's leeway, so that an event on a whole second
                // counts in that second whatever the rounding of the tempo
                const auto second = size_t(m_density->clock.seconds(tick) + 1e-6);
                if (second < m_density->perSecond.size() && ++m_density->perSecond[second] > m_limits.eventsPerSecond)
                    return fail(MidiProblem::TooDense, eventAt);
            } else {
                if (++m_result.events > m_limits.events)
                    return fail(MidiProblem::TooManyEvents, eventAt);
                m_result.ticks = std::max(m_result.ticks, tick);
            }
            // whatever follows End of Track in its chunk is not played
            if (endOfTrack)
                break;
        }
        return true;
    }

private:
    // A variable-length number of at most four bytes, all within the chunk.
    bool number(uint32_t &value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (m_at >= m_end)
                return fail(MidiProblem::EventOutsideTrack, m_at);
            const uint8_t byte = m_data[m_at++];
            value = value << 7 | (byte & 0x7f);
            if (!(byte & 0x80))
                return true;
        }
        return fail(MidiProblem::BadNumber, m_at - 4);
    }

    // The meta events whose length the synthesiser checks, and the tempo.
    bool meta(uint8_t type, uint32_t length, uint64_t tick, bool &endOfTrack)
    {
        const uint8_t *body = m_data + m_at;
        switch (type) {
        case 0x2f:
            endOfTrack = true;
            return length == 0;
        case 0x51: {
            if (length != 3)
                return false;
            const uint32_t tempo = uint32_t(body[0]) << 16 | uint32_t(body[1]) << 8 | body[2];
            // a tempo of 0 would play every event at once
            if (tempo == 0)
                return false;
            if (!m_density)
                m_tempos.push_back({tick, tempo});
            return true;
        }
        case 0x54:
            return length == 5;
        case 0x58:
            return length == 4;
        case 0x59:
            return length == 2;
        default:
            return true;
        }
    }

    bool fail(MidiProblem problem, size_t at)
    {
        m_result.problem = problem;
        m_result.offset = at;
        return false;
    }

    const uint8_t *m_data;
    size_t m_at;
    size_t m_end;
    const MidiLimits &m_limits;
    MidiCheck &m_result;
    std::vector<TempoChange> &m_tempos;
    Density *m_density;
};

} // namespace

MidiCheck checkMidi(const uint8_t *data, size_t size, const MidiLimits &limits)
{
    MidiCheck result;
    auto fail = [&result](MidiProblem problem, size_t at) {
        result.problem = problem;
        result.offset = at;
        return result;
    };
    if (size > limits.bytes)
        return fail(MidiProblem::TooLarge, limits.bytes);

    // A RIFF MIDI file carries the standard MIDI file in its "data" chunk.
    size_t begin = 0;
    size_t length = size;
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "RMID", 4) == 0) {
        bool found = false;
        for (size_t at = 12; !found && size - at >= 8;) {
            const uint32_t chunk = littleEndian32(data + at + 4);
            if (chunk > size - at - 8)
                return fail(MidiProblem::BadChunk, at + 4);
            if (std::memcmp(data + at, "data", 4) == 0) {
                begin = at + 8;
                length = chunk;
                found = true;
            }
            // chunks are padded to an even length; the padding may be missing at the end
            at += 8 + size_t(chunk);
            if ((chunk & 1) && at < size)
                ++at;
        }
        if (!found)
            return fail(MidiProblem::NotMidi, 0);
    }
    result.smfOffset = begin;
    result.smfSize = length;

    const uint8_t *smf = data + begin;
    if (length < 8 || std::memcmp(smf, "MThd", 4) != 0)
        return fail(MidiProblem::NotMidi, begin);
    if (bigEndian32(smf + 4) != 6 || length < 14)
        return fail(MidiProblem::BadHeader, begin + 4);
    result.format = int(bigEndian16(smf + 8));
    result.tracks = int(bigEndian16(smf + 10));
    const unsigned division = bigEndian16(smf + 12);
    if (result.format > 2 || result.tracks == 0 || (result.format == 0 && result.tracks != 1))
        return fail(MidiProblem::BadHeader, begin + 8);
    if (result.tracks > limits.tracks)
        return fail(MidiProblem::TooManyTracks, begin + 10);
    result.smpte = division & 0x8000;
    if (result.smpte) {
        const int frames = -int8_t(division >> 8);
        if ((frames != 24 && frames != 25 && frames != 29 && frames != 30) || (division & 0xff) == 0)
            return fail(MidiProblem::BadHeader, begin + 12);
    } else if (division == 0) {
        return fail(MidiProblem::BadHeader, begin + 12);
    }

    std::vector<TempoChange> tempos;
    std::vector<std::pair<size_t, size_t>> trackChunks; // where each track's events lie
    const size_t end = begin + length;
    size_t at = begin + 14;
    for (int track = 0; track < result.tracks;) {
        if (at == end)
            return fail(MidiProblem::MissingTrack, at);
        if (end - at < 8)
            return fail(MidiProblem::BadChunk, at);
        const uint32_t chunk = bigEndian32(data + at + 4);
        if (chunk > end - at - 8)
            return fail(MidiProblem::BadChunk, at + 4);
        const size_t body = at + 8;
        if (std::memcmp(data + at, "MTrk", 4) == 0) {
            TrackWalk walk(data, body, body + chunk, limits, result, tempos);
            if (!walk.run())
                return result;
            trackChunks.emplace_back(body, body + chunk);
            ++track;
        } else if (!isAscii(data + at)) {
            return fail(MidiProblem::BadChunk, at);
        }
        // a chunk of another kind is passed over, as the synthesiser does
        at = body + chunk;
    }

    const TickClock clock(division, result.smpte, tempos);
    result.seconds = clock.seconds(result.ticks);
    if (result.smpte && !limits.smpteTiming)
        return fail(MidiProblem::SmpteTiming, begin + 12);
    if (result.seconds > limits.seconds)
        return fail(MidiProblem::TooLong, begin);

    // A burst of events makes the synthesiser work through all of them at
    // once, inside one buffer of sound; a piece of no length at all would do
    // that at every round of its loop.
    Density density{clock, std::vector<uint32_t>(size_t(result.seconds + 1e-6) + 1)};
    for (const auto &[from, to] : trackChunks) {
        TrackWalk walk(data, from, to, limits, result, tempos, &density);
        if (!walk.run())
            return result;
    }
    return result;
}
