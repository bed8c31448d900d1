// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveSound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Turns a wave file in memory into 16-bit samples at the rate asked for. decodeWave walks the
// chunks until it has both format and samples, checks that it can play them, then converts each
// sample or, at another rate, interpolates between frames. The little-endian readers work byte by
// byte, so alignment does not matter, but they check no bounds: their callers must.
uint32_t le16(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}

uint32_t le32(const uint8_t *p)
{
    return le16(p) | le16(p + 2) << 16;
}

constexpr uint32_t FormatPcm = 1;
constexpr uint32_t FormatFloat = 3;
constexpr uint32_t FormatExtensible = 0xfffe;

// One sample of the file as a 16-bit one.
int16_t sampleAt(const uint8_t *p, uint32_t format, uint32_t bits)
{
    if (format == FormatFloat) {
        float value = 0;
        std::memcpy(&value, p, 4);
        if (!std::isfinite(value))
            return 0;
        // Clamping first keeps the cast in range: 1.5 becomes 32767, as 1.0 does.
        return int16_t(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    }
    switch (bits) {
    case 8:
        // 8-bit samples are unsigned with silence at 128: 0 gives -32768 and 255 gives 32512.
        return int16_t((int(p[0]) - 128) * 256);
    case 16:
        return int16_t(le16(p));
    case 24:
        // Keeps the upper two of the three bytes; the lowest is dropped without rounding.
        return int16_t(le16(p + 1));
    default:
        return int16_t(le16(p + 2));
    }
}

} // namespace

bool decodeWave(const uint8_t *data, size_t size, int rate, WaveSound &sound, std::string &failure)
{
    // Every failure below returns before anything is stored, so a failed call leaves the sound
    // empty.
    sound = WaveSound();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        failure = "not a wave file";
        return false;
    }
    const uint8_t *format = nullptr;
    uint32_t formatSize = 0;
    const uint8_t *samples = nullptr;
    size_t samplesSize = 0;
    size_t at = 12;
    while (at + 8 <= size && !(format && samples)) {
        const uint32_t chunkSize = le32(data + at + 4);
        const uint8_t *body = data + at + 8;
        const size_t room = size - at - 8;
        if (std::memcmp(data + at, "fmt ", 4) == 0) {
            // The fields read later reach up to byte 16 of the format.
            if (chunkSize > room || chunkSize < 16) {
                failure = "the wave file's format is damaged";
                return false;
            }
            format = body;
            formatSize = chunkSize;
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            // a data chunk cut short by the file's end plays what is there
            samples = body;
            samplesSize = std::min<size_t>(chunkSize, room);
        }
        if (chunkSize > room)
            break;
        // Chunks are padded to an even length: one of 5 bytes moves at on by 8 + 5 + 1 = 14.
        at += 8 + size_t(chunkSize) + (chunkSize & 1);
    }
    if (!format || !samples) {
        failure = "the wave file has no sound in it";
        return false;
    }
    uint32_t kind = le16(format);
    const uint32_t channels = le16(format + 2);
    const uint32_t fileRate = le32(format + 4);
    const uint32_t bits = le16(format + 14);
    // The extensible format keeps the real encoding in the first two bytes of its sub-format, at
    // 24, hence the 26 bytes.
    if (kind == FormatExtensible && formatSize >= 26)
        kind = le16(format + 24);
    const bool pcm = kind == FormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floating = kind == FormatFloat && bits == 32;
    if (!pcm && !floating) {
        failure = "the wave file's encoding is not one that plays here";
        return false;
    }
    if (channels < 1 || channels > 2 || fileRate < 1000 || fileRate > 384000) {
        failure = "the wave file has channels or a rate that do not play here";
        return false;
    }
    const size_t frameBytes = size_t(channels) * (bits / 8);
    // An incomplete last frame is dropped: 1002 bytes of 4-byte frames give 250.
    const size_t frames = samplesSize / frameBytes;
    sound.channels = int(channels);
    if (int(fileRate) == rate) {
        sound.samples.resize(frames * channels);
        for (size_t i = 0; i < sound.samples.size(); ++i)
            sound.samples[i] = sampleAt(samples + i * (bits / 8), kind, bits);
        return true;
    }
    // another rate: each output frame lies between two of the file's
    const size_t outFrames = size_t(double(frames) * rate / fileRate);
    sound.samples.resize(outFrames * channels);
    // From 22050 to 44100 the step is 0.5, so output frame 3 lies at 1.5, halfway between file
    // frames 1 and 2.
    const double step = double(fileRate) / rate;
    for (size_t frame = 0; frame < outFrames; ++frame) {
        const double where = double(frame) * step;
        const size_t first = std::min(size_t(where), frames - 1);
        // Past the last frame there is no neighbour, so it stands for both. With no frames at all
        // the loop never runs, so frames - 1 cannot wrap round.
        const size_t second = std::min(first + 1, frames - 1);
        const double part = where - double(first);
        for (uint32_t c = 0; c < channels; ++c) {
            const double a = sampleAt(samples + first * frameBytes + c * (bits / 8), kind, bits);
            const double b = sampleAt(samples + second * frameBytes + c * (bits / 8), kind, bits);
            sound.samples[frame * channels + c] = int16_t(std::lround(a + (b - a) * part));
        }
    }
    return true;
}
