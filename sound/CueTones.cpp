// SPDX-License-Identifier: GPL-3.0-or-later
#include "CueTones.h"

#include "WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Builds the cue sounds sample by sample in memory. Each cue computes a mono value per frame,
// shapes it with an envelope, scales it for the two channels, converts it to 16 bits and has the
// interleaved samples wrapped as a wave file. No state is kept between calls.
constexpr double Pi = 3.14159265358979323846;
constexpr double MiddleC = 261.63;

// The wave file of stereo samples, left and right in turn.
QByteArray waveFile(const std::vector<int16_t> &samples)
{
    const std::vector<uint8_t> bytes = WaveWriter::encode(samples, 2, CueTones::Rate);
    // QByteArray copies the bytes, so the result outlives the local vector.
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

int16_t pcm(double value)
{
    // Clamping comes first, since a value beyond full scale would not fit 16 bits; -1 gives
    // -32767.
    return int16_t(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
}

} // namespace

double CueTones::stepFrequency(int row, int rows)
{
    // A row below the board counts as the bottom one. Row 0 of 9 is 8 steps up, 16 semitones,
    // about 659 Hz.
    const int fromBottom = std::max(0, rows - 1 - row);
    return MiddleC * std::pow(2.0, fromBottom * 2 / 12.0);
}

void CueTones::panGains(int col, int cols, double &left, double &right)
{
    // A single column sits in the middle, which also avoids dividing by zero.
    const double across = cols > 1 ? std::clamp(double(col) / (cols - 1), 0.0, 1.0) : 0.5;
    left = std::cos(across * Pi / 2);
    right = std::sin(across * Pi / 2);
}

QByteArray CueTones::cursorStep(int col, int cols, int row, int rows)
{
    const double frequency = stepFrequency(row, rows);
    double left = 0;
    double right = 0;
    panGains(col, cols, left, right);
    const int frames = Rate * StepMs / 1000;
    const int attack = Rate * 4 / 1000; // no click at the start
    std::vector<int16_t> out;
    out.reserve(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / Rate;
        // a soft pluck: quick rise, a fall that reaches silence at the end
        const double envelope = std::min(1.0, double(i) / attack) * std::pow(1.0 - double(i) / frames, 2);
        const double wave = std::sin(2 * Pi * frequency * t) + 0.25 * std::sin(4 * Pi * frequency * t);
        // The two partials sum to at most 1.25, so the peak stays within 0.5 and never clips.
        const double value = 0.4 * envelope * wave;
        out.push_back(pcm(value * left));
        out.push_back(pcm(value * right));
    }
    return waveFile(out);
}

QByteArray CueTones::lineVanished()
{
    // a glide down an octave and a half, with a soft fifth above it
    const int frames = Rate * 220 / 1000;
    const int attack = Rate * 5 / 1000;
    std::vector<int16_t> out;
    out.reserve(size_t(frames) * 2);
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        const double progress = double(i) / frames;
        const double frequency = 1200.0 * std::pow(2.0, -1.5 * progress);
        // The phase is summed because the pitch changes with each frame. Wrapping it at 2 Pi would
        // make the 1.5 * phase partial jump half a cycle.
        phase += 2 * Pi * frequency / Rate;
        const double envelope = std::min(1.0, double(i) / attack) * (1.0 - progress);
        const double value = 0.35 * envelope * (std::sin(phase) + 0.3 * std::sin(1.5 * phase));
        // The same gain that panGains gives the middle column.
        const int16_t sample = pcm(value * std::sqrt(0.5));
        out.push_back(sample);
        out.push_back(sample);
    }
    return waveFile(out);
}
