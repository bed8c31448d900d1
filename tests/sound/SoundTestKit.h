// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MediaPlayer.h"

#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Every sound test plays into SDL's disk driver: the output lands in a raw
// file (16-bit stereo at 44.1 kHz) in a temporary folder of its own, which
// output() reads back once the players are closed.
class SoundTest : public ::testing::Test
{
protected:
    // The output is shut down once the players of the test, members of the
    // fixtures derived from this one, are gone.
    ~SoundTest() override;
    void SetUp() override;

    QString path(const QString &name) const;

    // Lets the disk driver write about twenty times faster than real time:
    // a minute of music renders in a few seconds. Call before the first
    // open. Only what the mixer does on its own keeps its timing then; a
    // command from the test lands wherever the output happens to be.
    void renderAhead();

    // Dispatches events until the output holds seconds of it after its first
    // sample louder than threshold, or timeoutMs passed; returns whether it
    // got there.
    bool waitForSound(double seconds, int threshold, int timeoutMs = 30000);

    // Shuts the audio output down and returns the left channel of all it
    // played. Every player must be closed first.
    std::vector<int16_t> output();

    QTemporaryDir m_dir;

private:
    qint64 m_scanned = 0;      // bytes of the output looked at so far
    qint64 m_firstSound = -1;  // byte where the sound began
};

// A stereo wave file whose samples climb by one from first, frame after
// frame: any restart, repeat or skip shows in the output.
void writeRamp(const QString &path, int frames, int16_t first = 1000);

// A MIDI file of count organ notes of noteMs each, one after the other.
void writeNotes(const QString &path, int count, int noteMs);

// The completion reports that the spy has seen, in order.
std::vector<MediaPlayer::NotifyValue> reports(const QSignalSpy &spy);

// Dispatches events until the spy has seen count reports or timeoutMs passed.
bool waitForReports(QSignalSpy &spy, int count, int timeoutMs = 6000);

// The samples that are not zero, in order.
std::vector<int16_t> nonSilent(const std::vector<int16_t> &samples);

// Stretches where the sound is louder than threshold, joining stretches that
// lie closer together than minGap frames: [first, last) pairs.
struct Stretch
{
    size_t first;
    size_t last;
    size_t length() const { return last - first; }
};
std::vector<Stretch> soundingStretches(const std::vector<int16_t> &samples, int threshold, size_t minGap);

std::vector<int16_t> ramp(int frames, int16_t first = 1000);

// The 16-bit samples of a PCM wave file, interleaved, with its channel count
// and rate. Empty when the file is not such a wave file.
struct Wave
{
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;
    double seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
};
Wave readWave(const QString &path);

// The root mean square of samples against full scale, in dB (-inf for
// digital silence).
double rmsDbfs(const int16_t *samples, size_t count);

// The longest run of samples no louder than threshold between first and
// last, in frames.
size_t longestQuiet(const std::vector<int16_t> &samples, int threshold, size_t first, size_t last);

constexpr int FramesPerMs = 44100 / 1000;
