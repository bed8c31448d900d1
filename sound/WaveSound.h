// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A sound as the effects' mixer holds it: 16-bit samples at the output's
// rate, in the file's own channels (one or two, interleaved), so that a mono
// effect takes half the memory of its stereo copy.
struct WaveSound
{
    int channels = 0;
    std::vector<int16_t> samples;

    size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
};

// Reads a RIFF wave file's bytes: PCM of 8, 16, 24 or 32 bits, or 32-bit
// floating point, in one or two channels at any rate from 1 kHz to 384 kHz;
// a rate other than rate is converted to it. False, with the reason in
// failure, for anything else or for bytes that are not such a file. Reads
// nothing outside [data, data + size).
bool decodeWave(const uint8_t *data, size_t size, int rate, WaveSound &sound, std::string &failure);
