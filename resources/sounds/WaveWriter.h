// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes 16-bit PCM wave files (RIFF "WAVE", format tag 1).
class WaveWriter
{
public:
    // The complete file for the samples, interleaved when channels is 2.
    static std::vector<uint8_t> encode(const std::vector<int16_t> &samples, int channels, int rate);

    // Converts samples in -1..1 to 16 bits (clamped, rounded to nearest).
    static std::vector<int16_t> toPcm16(const std::vector<float> &samples);

    // Writes the bytes to path; throws std::runtime_error when it cannot.
    static void save(const std::string &path, const std::vector<uint8_t> &bytes);
};
