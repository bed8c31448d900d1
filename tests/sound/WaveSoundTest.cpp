// SPDX-License-Identifier: GPL-3.0-or-later
// The effects' wave files are read into the sound the mixer holds: 16-bit
// samples in the file's own channels at the output's rate, whatever PCM or
// floating-point encoding the file has; anything else, and a damaged file,
// is refused with a reason.
#include "WaveSound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the lowest `bytes` bytes of value, least significant first, as RIFF files store numbers:
// put(out, 0x1234, 2) adds 0x34, then 0x12. The shift stays below 32 only while bytes is at most
// 4.
void put(Bytes &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

// The name must have at least four characters, since exactly four are copied. Leaving claimed at
// its default writes the true body size; any other value goes into the header as it is, so a test
// can make a chunk lie about its length.
Bytes chunk(const char *name, const Bytes &body, uint32_t claimed = std::numeric_limits<uint32_t>::max())
{
    Bytes out(name, name + 4);
    put(out, claimed == std::numeric_limits<uint32_t>::max() ? uint32_t(body.size()) : claimed, 4);
    out.insert(out.end(), body.begin(), body.end());
    // RIFF chunks start at even offsets, and the padding byte is not counted in the size: a body
    // of 3 bytes claims 3 but takes up 12 with its header.
    if (body.size() % 2)
        out.push_back(0);
    return out;
}

// Returns a whole chunk, header included: 8 + 16 bytes, or 8 + 40 when extensible. The values are
// not checked, so the refusal tests can ask for impossible formats.
Bytes format(uint32_t kind, uint32_t channels, uint32_t rate, uint32_t bits, bool extensible = false)
{
    Bytes f;
    put(f, extensible ? 0xfffe : kind, 2);
    put(f, channels, 2);
    put(f, rate, 4);
    put(f, rate * channels * bits / 8, 4);
    put(f, channels * bits / 8, 2);
    put(f, bits, 2);
    if (extensible) {
        // The extension's length, 22, covers what follows it: 2 + 4 + 2 + 14 bytes.
        put(f, 22, 2);
        put(f, bits, 2);
        put(f, 0, 4);
        put(f, kind, 2); // the sub-format's first two bytes name the encoding
        for (int i = 0; i < 14; ++i)
            f.push_back(0);
    }
    return chunk("fmt ", f);
}

// Joins the chunks in the order given. The RIFF size counts "WAVE" and the chunks, but not the 8
// bytes before them.
Bytes wave(const std::vector<Bytes> &chunks)
{
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes &c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes out = {'R', 'I', 'F', 'F'};
    put(out, uint32_t(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes samples16(const std::vector<int16_t> &values)
{
    Bytes out;
    for (int16_t v : values)
        put(out, uint16_t(v), 2);
    return out;
}

Bytes floats(const std::vector<float> &values)
{
    Bytes out;
    for (float v : values) {
        uint32_t bits = 0;
        // Copies the bit pattern; a cast would convert the value and lose the fraction.
        std::memcpy(&bits, &v, 4);
        put(out, bits, 4);
    }
    return out;
}

constexpr int Rate = 44100;

TEST(WaveSound, EveryEncodingReadsAs16BitInItsOwnChannels)
{
    struct Case
    {
        const char *what;
        Bytes file;
        int channels;
        std::vector<int16_t> samples;
    };
    // Wider integers keep their top 16 bits: 0x123456 gives 0x1234. An 8-bit value is centred on
    // 128 and scaled by 256, so 255 gives 127 * 256 = 32512. Floats scale by 32767: 0.5 gives
    // 16383.5, rounded to 16384, and -2.0 is clamped to -1. At half the rate the last frame has no
    // successor to blend with, so 200 appears twice.
    const Case cases[] = {
        {"mono 16-bit", wave({format(1, 1, Rate, 16), chunk("data", samples16({1, -2, 3}))}), 1, {1, -2, 3}},
        {"stereo 16-bit", wave({format(1, 2, Rate, 16), chunk("data", samples16({1, 2, 3, 4}))}), 2, {1, 2, 3, 4}},
        {"8-bit, unsigned", wave({format(1, 1, Rate, 8), chunk("data", {0, 128, 255})}), 1, {-32768, 0, 32512}},
        {"24-bit", wave({format(1, 1, Rate, 24), chunk("data", {0x56, 0x34, 0x12, 0x00, 0x00, 0x80})}), 1,
         {0x1234, -32768}},
        {"32-bit", wave({format(1, 1, Rate, 32), chunk("data", {0x78, 0x56, 0x34, 0x12})}), 1, {0x1234}},
        {"32-bit floating point, clamped, no number as silence",
         wave({format(3, 1, Rate, 32), chunk("data", floats({0.5f, -2.0f, std::nanf("")}))}), 1, {16384, -32767, 0}},
        {"extensible, PCM inside", wave({format(1, 2, Rate, 16, true), chunk("data", samples16({5, 6}))}), 2, {5, 6}},
        {"other chunks before and between",
         wave({chunk("LIST", {1, 2, 3}), format(1, 1, Rate, 16), chunk("fact", {0, 0, 0, 0}),
               chunk("data", samples16({7}))}),
         1, {7}},
        {"a data chunk that claims more than the file holds plays what is there",
         wave({format(1, 1, Rate, 16), chunk("data", samples16({8, 9}), 1000)}), 1, {8, 9}},
        {"half the output's rate: twice the frames, each between two of the file's",
         wave({format(1, 1, Rate / 2, 16), chunk("data", samples16({0, 100, 200}))}), 1, {0, 50, 100, 150, 200, 200}},
    };
    for (const Case &c : cases) {
        WaveSound sound;
        std::string failure;
        ASSERT_TRUE(decodeWave(c.file.data(), c.file.size(), Rate, sound, failure)) << c.what << ": " << failure;
        EXPECT_EQ(sound.channels, c.channels) << c.what;
        EXPECT_EQ(sound.samples, c.samples) << c.what;
        EXPECT_EQ(sound.frames(), c.samples.size() / size_t(c.channels)) << c.what;
    }
}

TEST(WaveSound, WhatDoesNotPlayIsRefusedWithAReason)
{
    // A sound data chunk, so that the rows using it are refused for their format and not for their
    // samples.
    const Bytes data = chunk("data", samples16({1, 2}));
    Bytes shortFormat = format(1, 1, Rate, 16);
    // Byte 4 is the low byte of the chunk's size, after the four letters of its name. The table
    // cuts this chunk to 20 bytes, 8 of header and 12 of body, so the claim is true and only the
    // shortness is wrong.
    shortFormat[4] = 12; // a format chunk of 12 bytes
    Bytes formatPastTheEnd = format(1, 1, Rate, 16);
    // Claims 200 bytes where 16 follow. An overlong data chunk is accepted with what is there, but
    // an overlong format chunk is not.
    formatPastTheEnd[4] = 200;
    struct Case
    {
        const char *what;
        Bytes file;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"RIFF but not WAVE", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}},
        {"no format", wave({data})},
        {"no data", wave({format(1, 1, Rate, 16)})},
        {"ADPCM", wave({format(2, 1, Rate, 4), data})},
        {"12-bit PCM", wave({format(1, 1, Rate, 12), data})},
        {"64-bit floating point", wave({format(3, 1, Rate, 64), data})},
        {"three channels", wave({format(1, 3, Rate, 16), data})},
        {"no channels", wave({format(1, 0, Rate, 16), data})},
        {"a rate of 100 Hz", wave({format(1, 1, 100, 16), data})},
        {"a format chunk too short", wave({Bytes(shortFormat.begin(), shortFormat.begin() + 20), data})},
        {"a format chunk past the end", wave({formatPastTheEnd})},
    };
    for (const Case &c : cases) {
        WaveSound sound;
        std::string failure;
        EXPECT_FALSE(decodeWave(c.file.data(), c.file.size(), Rate, sound, failure)) << c.what;
        EXPECT_FALSE(failure.empty()) << c.what;
        // A refusal must leave no samples behind, even when the fault is found late.
        EXPECT_TRUE(sound.samples.empty()) << c.what;
    }
}

} // namespace
