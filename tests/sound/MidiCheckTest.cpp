// SPDX-License-Identifier: GPL-3.0-or-later
#include "MidiCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::string;

Bytes big32(uint32_t v)
{
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

Bytes little32(uint32_t v)
{
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

Bytes big16(unsigned v)
{
    return {char(v >> 8), char(v)};
}

Bytes vlq(uint32_t v)
{
    Bytes out(1, char(v & 0x7f));
    while (v >>= 7)
        out.insert(out.begin(), char(0x80 | (v & 0x7f)));
    return out;
}

Bytes header(unsigned format, unsigned tracks, unsigned division)
{
    return "MThd" + big32(6) + big16(format) + big16(tracks) + big16(division);
}

Bytes track(const Bytes &events)
{
    return "MTrk" + big32(uint32_t(events.size())) + events;
}

const Bytes EndOfTrack = Bytes("\x00\xff\x2f\x00", 4);

// A note of `ticks` on channel 1, then the end of the track.
Bytes noteTrack(uint32_t ticks)
{
    return track(Bytes("\x00\x90\x3c\x64", 4) + vlq(ticks) + Bytes("\x80\x3c\x40", 3) + EndOfTrack);
}

Bytes tempo(uint32_t delta, uint32_t micros)
{
    return vlq(delta) + Bytes("\xff\x51\x03", 3) + Bytes{char(micros >> 16), char(micros >> 8), char(micros)};
}

// count note-ons one tick apart in one track, in running status: 3 bytes each
Bytes manyNotes(size_t count)
{
    Bytes events("\x00\x90\x3c\x64", 4);
    events.reserve(count * 3 + 8);
    for (size_t i = 1; i < count; ++i)
        events += Bytes("\x01\x3c\x64", 3);
    return header(0, 1, 96) + track(events + EndOfTrack);
}

// Checks a copy of the bytes on the heap, exactly as long as they are, so
// that a read past the end shows under the address sanitizer.
MidiCheck check(const Bytes &bytes, const MidiLimits &limits = {})
{
    std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size() + !bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return checkMidi(copy.get(), bytes.size(), limits);
}

const Bytes Valid = header(1, 2, 96) + track(tempo(0, 500000) + EndOfTrack) + noteTrack(192);

} // namespace

// A file passes when every chunk and event is whole and within the limits;
// what it learns (tracks, events, the time of the last one, the playing
// time) comes out with it.
TEST(MidiCheck, AWholeFilePassesWithItsFigures)
{
    const MidiCheck c = check(Valid);
    ASSERT_TRUE(c.passed()) << int(c.problem) << " at " << c.offset;
    EXPECT_EQ(c.format, 1);
    EXPECT_EQ(c.tracks, 2);
    EXPECT_EQ(c.events, 5u); // tempo, end; note on, note off, end
    EXPECT_EQ(c.ticks, 192u);
    EXPECT_DOUBLE_EQ(c.seconds, 1.0); // two quarters at 120 a minute
    EXPECT_EQ(c.smfOffset, 0u);
    EXPECT_EQ(c.smfSize, Valid.size());
}

// Every file that no background piece can be, each refused for what is wrong
// with it: the shapes that once stalled the program, and the damage a reader
// must not trust.
TEST(MidiCheck, RefusesEachDamagedOrOversizedFile)
{
    Bytes threeThousandTracks = header(1, 3000, 96);
    for (int i = 0; i < 3000; ++i)
        threeThousandTracks += track(EndOfTrack);
    // a header cut short inside a RIFF file, with more of the RIFF file after it
    const Bytes cutInner = Valid.substr(0, 13);
    const Bytes cutBody = "RMID" + Bytes("data") + little32(uint32_t(cutInner.size())) + cutInner + "x" + "LIST" +
                          little32(4) + "abcd";
    const Bytes cutInRiff = "RIFF" + little32(uint32_t(cutBody.size())) + cutBody;
    Bytes longHeader = Valid;
    longHeader.replace(4, 4, big32(8));
    longHeader.insert(14, "\0\0", 2);

    struct Case
    {
        const char *what;
        Bytes file;
        MidiProblem problem;
    };
    const Case cases[] = {
        {"not MIDI", "this is no music", MidiProblem::NotMidi},
        {"empty", "", MidiProblem::NotMidi},
        {"impossible header length", "MThd" + big32(0xfffffff0) + big16(1) + big16(1) + big16(96) + noteTrack(1),
         MidiProblem::BadHeader},
        {"header longer than six", longHeader, MidiProblem::BadHeader},
        {"header cut short", Valid.substr(0, 11), MidiProblem::BadHeader},
        {"header cut to its length", Valid.substr(0, 8), MidiProblem::BadHeader},
        {"header one byte short", Valid.substr(0, 13), MidiProblem::BadHeader},
        {"header one byte short in a RIFF file", cutInRiff, MidiProblem::BadHeader},
        {"format 3", header(3, 1, 96) + noteTrack(1), MidiProblem::BadHeader},
        {"format 0 with two tracks", header(0, 2, 96) + noteTrack(1) + noteTrack(1), MidiProblem::BadHeader},
        {"no tracks", header(1, 0, 96), MidiProblem::BadHeader},
        {"division 0", header(0, 1, 0) + noteTrack(1), MidiProblem::BadHeader},
        {"SMPTE at 23 frames", header(0, 1, 0xe9 << 8 | 40) + noteTrack(1), MidiProblem::BadHeader},
        {"SMPTE with no ticks a frame", header(0, 1, 0xe7 << 8) + noteTrack(1), MidiProblem::BadHeader},
        {"3,000 tracks", threeThousandTracks, MidiProblem::TooManyTracks},
        {"0x0FFFFFFF-long meta event",
         header(0, 1, 96) + track(Bytes("\x00\xff\x01", 3) + vlq(0x0fffffff) + "text" + EndOfTrack),
         MidiProblem::EventOutsideTrack},
        {"sysex longer than its track",
         header(0, 1, 96) + track(Bytes("\x00\xf0", 2) + vlq(100) + "\x7e\xf7" + EndOfTrack),
         MidiProblem::EventOutsideTrack},
        {"track longer than the file", header(0, 1, 96) + "MTrk" + big32(1000) + EndOfTrack, MidiProblem::BadChunk},
        {"track length cut short", header(0, 1, 96) + "MTrk\0\0", MidiProblem::BadChunk},
        {"chunk name not text", header(0, 1, 96) + "\x01\x02\x03\x04" + big32(0) + noteTrack(1),
         MidiProblem::BadChunk},
        {"fewer tracks than counted", header(1, 3, 96) + noteTrack(1) + noteTrack(1), MidiProblem::MissingTrack},
        {"note cut short by its track", header(0, 1, 96) + track(Bytes("\x00\x90\x3c", 3)),
         MidiProblem::EventOutsideTrack},
        {"delta time cut short", header(0, 1, 96) + track(Bytes("\x81\x80", 2)), MidiProblem::EventOutsideTrack},
        // the last track ends the file: nothing after the delta time is read
        {"delta time with no event", header(0, 1, 96) + track(Bytes("\x00\x90\x3c\x64\x00", 5)),
         MidiProblem::EventOutsideTrack},
        {"lone delta time before another track", header(1, 2, 96) + track(Bytes(1, '\0')) + noteTrack(1),
         MidiProblem::EventOutsideTrack},
        {"delta time ending a track before another",
         header(1, 2, 96) + track(Bytes("\x00\x90\x3c\x64\x00", 5)) + noteTrack(1), MidiProblem::EventOutsideTrack},
        {"five-byte number", header(0, 1, 96) + track(Bytes("\x81\x80\x80\x80\x00\x90\x3c\x64", 8) + EndOfTrack),
         MidiProblem::BadNumber},
        {"five-byte meta length",
         header(0, 1, 96) + track(Bytes("\x00\xff\x01\x80\x80\x80\x80\x01x", 9) + EndOfTrack), MidiProblem::BadNumber},
        {"running status without a status", header(0, 1, 96) + track(Bytes("\x00\x3c\x64", 3) + EndOfTrack),
         MidiProblem::NoRunningStatus},
        {"running status after a meta event",
         header(0, 1, 96) + track(Bytes("\x00\x90\x3c\x64", 4) + tempo(0, 500000) + Bytes("\x00\x3c\x00", 3) + EndOfTrack),
         MidiProblem::NoRunningStatus},
        {"running status after a sysex",
         header(0, 1, 96) + track(Bytes("\x00\x90\x3c\x64\x00\xf0\x02\x7e\xf7\x00\x3c\x00", 12) + EndOfTrack),
         MidiProblem::NoRunningStatus},
        {"data byte with its top bit set", header(0, 1, 96) + track(Bytes("\x00\x90\x3c\xe4", 4) + EndOfTrack),
         MidiProblem::BadEvent},
        {"escaped sysex", header(0, 1, 96) + track(Bytes("\x00\xf7\x01\x7f", 4) + EndOfTrack), MidiProblem::BadEvent},
        {"timing clock", header(0, 1, 96) + track(Bytes("\x00\xf8", 2) + EndOfTrack), MidiProblem::BadEvent},
        {"tempo of four bytes", header(0, 1, 96) + track(Bytes("\x00\xff\x51\x04\x07\xa1\x20\x00", 8) + EndOfTrack),
         MidiProblem::BadEvent},
        {"meta type with its top bit set", header(0, 1, 96) + track(Bytes("\x00\xff\x81\x00", 4) + EndOfTrack),
         MidiProblem::BadEvent},
        {"SMPTE offset of four bytes", header(0, 1, 96) + track(Bytes("\x00\xff\x54\x04\x01\x02\x03\x04", 8) + EndOfTrack),
         MidiProblem::BadEvent},
        {"SMPTE offset of six bytes",
         header(0, 1, 96) + track(Bytes("\x00\xff\x54\x06\x01\x02\x03\x04\x05\x06", 10) + EndOfTrack),
         MidiProblem::BadEvent},
        {"tempo of 0", header(0, 1, 96) + track(tempo(0, 0) + EndOfTrack), MidiProblem::BadEvent},
        {"end of track with a length", header(0, 1, 96) + track(Bytes("\x00\xff\x2f\x01\x00", 5)), MidiProblem::BadEvent},
        {"huge delta time", header(0, 1, 96) + track(vlq(0x0fffffff) + Bytes("\x90\x3c\x64", 3) + EndOfTrack),
         MidiProblem::TooLong},
        {"an hour and a second", header(0, 1, 1) + track(tempo(0, 1000000) + vlq(3601) + Bytes("\x90\x3c\x64", 3) + EndOfTrack),
         MidiProblem::TooLong},
        {"timed in SMPTE frames", header(0, 1, 0xe7 << 8 | 40) + noteTrack(1000), MidiProblem::SmpteTiming},
        {"a million and one events", manyNotes(1000000), MidiProblem::TooManyEvents},
        {"half a million notes at one instant",
         header(0, 1, 96) + track(Bytes("\x00\x90\x3c\x64", 4) + [] {
             Bytes rest;
             for (int i = 1; i < 500000; ++i)
                 rest += Bytes("\x00\x3c\x64", 3);
             return rest;
         }() + EndOfTrack),
         MidiProblem::TooDense},
        {"3.7 million notes", manyNotes(3700000), MidiProblem::TooLarge},
    };
    for (const Case &c : cases) {
        const MidiCheck result = check(c.file);
        EXPECT_EQ(result.problem, c.problem) << c.what << ": found " << int(result.problem) << " at " << result.offset;
        EXPECT_LE(result.offset, c.file.size()) << c.what;
    }
}

// The playing time follows every tempo change, in whichever track it lies,
// up to the last event of any track; in SMPTE timing a tick is a fixed part
// of a frame (29 stands for 29.97 frames a second).
TEST(MidiCheck, PlayingTimeFollowsTheTempoAndTheDivision)
{
    // 96 ticks a quarter: one quarter at 1 s, then two at 0.25 s, the tempo
    // map in the first track and the notes in the second
    const Bytes tempoMap = header(1, 2, 96) + track(tempo(0, 1000000) + tempo(96, 250000) + EndOfTrack) + noteTrack(288);
    // a tempo change in the note track itself, after the last note: no effect
    const Bytes lateChange = header(0, 1, 96) + track(Bytes("\x00\x90\x3c\x64", 4) + Bytes("\x60\x80\x3c\x40", 4) +
                                                      tempo(0, 100000) + EndOfTrack);
    struct Case
    {
        const char *what;
        Bytes file;
        double seconds;
        bool smpte = false;
    };
    const Case cases[] = {
        {"tempo map in another track", tempoMap, 1.5},
        {"change at the very end", lateChange, 0.5},
        {"no tempo: 120 a minute", header(0, 1, 480) + noteTrack(960 * 3), 3.0},
        {"25 frames of 40 ticks", header(0, 1, 0xe7 << 8 | 40) + noteTrack(2500), 2.5, true},
        {"29.97 frames of 100 ticks", header(0, 1, 0xe3 << 8 | 100) + noteTrack(2997 * 4), 4.0, true},
        {"format 2: the longest sequence", header(2, 2, 96) + noteTrack(96) + noteTrack(96 * 6), 3.0},
        {"the longest track first", header(1, 3, 96) + noteTrack(96 * 6) + noteTrack(96) + noteTrack(48), 3.0},
    };
    MidiLimits smpteAllowed;
    smpteAllowed.smpteTiming = true;
    for (const Case &c : cases) {
        const MidiCheck result = check(c.file, smpteAllowed);
        ASSERT_TRUE(result.passed()) << c.what << ": " << int(result.problem) << " at " << result.offset;
        EXPECT_EQ(result.smpte, c.smpte) << c.what;
        EXPECT_NEAR(result.seconds, c.seconds, 1e-9) << c.what;
    }
}

// What a reader may pass over passes: a chunk of another kind between the
// header and the tracks, bytes after the last track, and anything after End
// of Track inside its chunk. A RIFF MIDI file passes with the place of the
// standard MIDI file inside it; one whose chunk lies about its length does not.
TEST(MidiCheck, PassesOverWhatIsNotPlayedAndFindsTheFileInRiff)
{
    const Bytes alien = header(0, 1, 96) + "XFIH" + big32(3) + "abc" + noteTrack(96);
    const Bytes trailing = Valid + "padding";
    const Bytes afterEnd = header(0, 1, 96) + track(Bytes("\x00\x90\x3c\x64", 4) + EndOfTrack + "\xf8\xf8 junk");
    for (const Bytes &file : {alien, trailing, afterEnd}) {
        const MidiCheck result = check(file);
        EXPECT_TRUE(result.passed()) << int(result.problem) << " at " << result.offset;
    }

    const Bytes inner = Valid + "x"; // odd: the RIFF chunk is padded
    const Bytes body = "RMID" + Bytes("LIST") + little32(2) + "ab" + "data" + little32(uint32_t(inner.size())) + inner + Bytes(1, '\0');
    const Bytes riff = "RIFF" + little32(uint32_t(body.size())) + body;
    const MidiCheck wrapped = check(riff);
    ASSERT_TRUE(wrapped.passed()) << int(wrapped.problem);
    EXPECT_EQ(wrapped.smfOffset, 30u);
    EXPECT_EQ(wrapped.smfSize, inner.size());
    EXPECT_EQ(riff.substr(wrapped.smfOffset, wrapped.smfSize), inner);

    Bytes lying = riff;
    lying.replace(26, 4, little32(0x7fffffff));
    EXPECT_EQ(check(lying).problem, MidiProblem::BadChunk);
    // a chunk of odd length before the data is followed by its padding byte
    const Bytes oddFirst = "RMID" + Bytes("LIST") + little32(3) + "abc" + Bytes(1, '\0') + "data" +
                           little32(uint32_t(Valid.size())) + Valid;
    const MidiCheck padded = check("RIFF" + little32(uint32_t(oddFirst.size())) + oddFirst);
    ASSERT_TRUE(padded.passed()) << int(padded.problem) << " at " << padded.offset;
    EXPECT_EQ(padded.smfOffset, 32u);
    EXPECT_EQ(padded.smfSize, Valid.size());

    const Bytes noData = "RIFF" + little32(12) + "RMID" + "LIST" + little32(0);
    EXPECT_EQ(check(noData).problem, MidiProblem::NotMidi);
}

// Each kind of event takes its own number of bytes, and an event may end
// its track's chunk without End of Track: files made of them pass with every
// event counted.
TEST(MidiCheck, EventsOfEveryKindPassWhole)
{
    struct Case
    {
        const char *what;
        Bytes events;
        uint64_t count;
    };
    const Case cases[] = {
        {"channel pressure: one data byte", Bytes("\x00\xd0\x40\x00\xd1\x7f", 6) + EndOfTrack, 3},
        {"program change: one data byte", Bytes("\x00\xc0\x05\x00\x05", 5) + EndOfTrack, 3},
        {"pitch bend and pressure, two data bytes", Bytes("\x00\xe0\x00\x40\x00\xa0\x3c\x10", 8) + EndOfTrack, 3},
        {"a note that ends the chunk", Bytes("\x00\x90\x3c\x64\x60\x80\x3c\x40", 8), 2},
        {"pressure that ends the chunk", Bytes("\x00\xd0\x40", 3), 1},
        {"running status that ends the chunk", Bytes("\x00\x90\x3c\x64\x60\x3c\x00", 7), 2},
        {"SMPTE offset of five bytes", Bytes("\x00\xff\x54\x05\x60\x00\x00\x00\x00", 9) + EndOfTrack, 2},
        {"sysex, then a new status", Bytes("\x00\xf0\x02\x7e\xf7\x00\x90\x3c\x64", 9) + EndOfTrack, 3},
    };
    for (const Case &c : cases) {
        // the track alone, and followed by another, so that its chunk's end
        // is both the file's end and not
        for (const Bytes &file : {header(0, 1, 96) + track(c.events), header(1, 2, 96) + track(c.events) + noteTrack(1)}) {
            const MidiCheck result = check(file);
            ASSERT_TRUE(result.passed()) << c.what << ": " << int(result.problem) << " at " << result.offset;
            EXPECT_EQ(result.events, c.count + (result.tracks == 2 ? 3 : 0)) << c.what;
        }
    }
}

// Events on a whole second count in that second, however the tempo rounds:
// three notes at the start of each of sixty seconds, and the end of the track
// on the sixty-first, pass a limit of three a second (96 ticks a quarter at
// 120 a minute make 192 ticks a second).
TEST(MidiCheck, EventsOnAWholeSecondCountInIt)
{
    Bytes events;
    for (int second = 0; second < 60; ++second)
        events += vlq(second ? 192 : 0) + Bytes("\x90\x3c\x64\x00\x3e\x64\x00\x40\x64", 9);
    MidiLimits limits;
    limits.eventsPerSecond = 3;
    const MidiCheck result = check(header(0, 1, 96) + track(events + vlq(192) + Bytes("\xff\x2f\x00", 3)), limits);
    EXPECT_TRUE(result.passed()) << int(result.problem) << " at " << result.offset;
    EXPECT_NEAR(result.seconds, 60.0, 1e-9);
}

// Every limit is a bound that holds exactly at its value.
TEST(MidiCheck, LimitsHoldAtTheirValues)
{
    MidiLimits limits;
    limits.bytes = Valid.size();
    limits.tracks = 2;
    limits.events = 5;
    limits.eventsPerSecond = 3; // tempo, end and note on in the first second
    limits.seconds = 1.0;
    EXPECT_TRUE(check(Valid, limits).passed());
    const struct
    {
        MidiProblem problem;
        void (*tighten)(MidiLimits &);
    } tighter[] = {
        {MidiProblem::TooLarge, [](MidiLimits &l) { --l.bytes; }},
        {MidiProblem::TooManyTracks, [](MidiLimits &l) { --l.tracks; }},
        {MidiProblem::TooManyEvents, [](MidiLimits &l) { --l.events; }},
        {MidiProblem::TooLong, [](MidiLimits &l) { l.seconds = 0.999; }},
        {MidiProblem::TooDense, [](MidiLimits &l) { --l.eventsPerSecond; }},
    };
    for (const auto &t : tighter) {
        MidiLimits tight = limits;
        t.tighten(tight);
        EXPECT_EQ(check(Valid, tight).problem, t.problem);
    }
}

// No prefix of a file whose last track reaches its end passes, and no change
// of its bytes makes the check read outside them or pass a file beyond the
// limits (the sanitizer builds watch the reads).
TEST(MidiCheck, CutAndChangedFilesNeverPassBeyondTheLimits)
{
    const Bytes file = header(1, 3, 96) + track(tempo(0, 400000) + Bytes("\x00\xff\x58\x04\x04\x02\x18\x08", 8) + EndOfTrack) +
                       track(Bytes("\x00\xf0\x05\x7e\x7f\x09\x01\xf7", 8) + Bytes("\x00\xb0\x07\x64\x00\x0a\x40", 7) +
                             Bytes("\x83\x00\x90\x3c\x64\x60\x3c\x00", 8) + EndOfTrack) +
                       noteTrack(500);
    ASSERT_TRUE(check(file).passed());
    for (size_t length = 0; length < file.size(); ++length)
        EXPECT_FALSE(check(file.substr(0, length)).passed()) << "cut to " << length << " bytes";

    MidiLimits limits;
    limits.tracks = 3;
    limits.events = 12;
    limits.seconds = 5;
    std::mt19937 random(20240611);
    int passed = 0;
    for (int round = 0; round < 20000; ++round) {
        Bytes changed = file;
        const int edits = 1 + int(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = random() % changed.size();
            switch (random() % 3) {
            case 0:
                changed[at] = char(random());
                break;
            case 1:
                changed.erase(at, 1);
                break;
            default:
                changed.insert(at, 1, char(random()));
                break;
            }
        }
        const MidiCheck result = check(changed, limits);
        if (!result.passed())
            continue;
        ++passed;
        EXPECT_LE(result.events, limits.events);
        EXPECT_LE(result.tracks, limits.tracks);
        EXPECT_LE(result.seconds, limits.seconds);
        EXPECT_LE(result.smfOffset + result.smfSize, changed.size());
    }
    // some changes (a note's key, a text) leave a file that still passes
    EXPECT_GT(passed, 0);
}
