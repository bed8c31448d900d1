// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace {

// Low byte first whatever the host's byte order, as RIFF wants: 0x1234 goes out as 34 12. Bits
// above the lowest 16 are dropped.
void put16(std::vector<uint8_t> &out, uint32_t v)
{
    out.push_back(uint8_t(v & 0xff));
    out.push_back(uint8_t((v >> 8) & 0xff));
}

void put32(std::vector<uint8_t> &out, uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Copies exactly four characters and no terminator, so tag must hold at least four.
void putTag(std::vector<uint8_t> &out, const char *tag)
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::vector<uint8_t> WaveWriter::encode(const std::vector<int16_t> &samples, int channels, int rate)
{
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    const uint32_t blockAlign = uint32_t(channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
    // chunk's header make 36, then the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, uint32_t(channels));
    put32(out, uint32_t(rate));
    put32(out, uint32_t(rate) * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : samples)
        put16(out, uint16_t(s));
    return out;
}

std::vector<int16_t> WaveWriter::toPcm16(const std::vector<float> &samples)
{
    std::vector<int16_t> out;
    out.reserve(samples.size());
    for (float s : samples) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends within int16_t: 1 gives 32767 and -1 gives -32767, so
        // -32768 does not occur.
        out.push_back(int16_t(std::lround(clamped * 32767.0f)));
    }
    return out;
}

void WaveWriter::save(const std::string &path, const std::vector<uint8_t> &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only now, as well as a failed open.
    file.close();
    if (!file)
        throw std::runtime_error("Cannot write " + path);
}
