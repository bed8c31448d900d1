// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTestKit.h"

#include "AudioDevice.h"
#include "MidiWriter.h"
#include "WaveWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

// Runs the players against a file instead of a sound card and measures what they wrote. SetUp
// directs SDL's disk driver to a file in the test's folder, the writers make input with known
// samples or notes, and waitForSound polls the growing output while events are dispatched. Once
// the players are closed, output() shuts the device down and returns one channel as a plain
// vector, which the measuring functions take without touching the device.
void SoundTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    qputenv("SDL_AUDIODRIVER", "disk");
    // The environment belongs to the whole process, so a delay set by renderAhead() in an earlier
    // test would otherwise carry over.
    qunsetenv("SDL_DISKAUDIODELAY");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(path("output.raw")));
}

SoundTest::~SoundTest()
{
    // m_dir is destroyed after this body, so the output is shut down before its folder is removed.
    AudioDevice::shutDown();
}

QString SoundTest::path(const QString &name) const
{
    return m_dir.filePath(name);
}

void SoundTest::renderAhead()
{
    ASSERT_FALSE(AudioDevice::isOpen()) << "the output is open already";
    // a buffer of 23 ms every millisecond: fast, and a test that never hears
    // its sound still leaves a file of modest size behind
    qputenv("SDL_DISKAUDIODELAY", "1");
}

bool SoundTest::waitForSound(double seconds, int threshold, int timeoutMs)
{
    QFile file(path("output.raw"));
    auto arrived = [&] {
        if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
            return false;
        // Counts whole four-byte frames only: at 1003 bytes, the last 3 wait for the next poll.
        const qint64 size = file.size() / 4 * 4;
        // Both offsets outlast the call: each poll reads only new bytes, and a later wait still
        // measures from the first sound already found.
        if (m_firstSound < 0 && size > m_scanned) {
            file.seek(m_scanned);
            const QByteArray bytes = file.read(size - m_scanned);
            for (qsizetype i = 0; i + 3 < bytes.size() && m_firstSound < 0; i += 4) {
                const int left = int16_t(uint16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8)));
                if (std::abs(left) > threshold)
                    m_firstSound = m_scanned + i;
            }
            m_scanned += bytes.size();
        }
        // Two seconds need 2 * 44100 * 4 = 352800 bytes from the first sound on.
        return m_firstSound >= 0 && size - m_firstSound >= qint64(seconds * 44100) * 4;
    };
    return QTest::qWaitFor(arrived, timeoutMs);
}

std::vector<int16_t> SoundTest::output()
{
    EXPECT_TRUE(AudioDevice::shutDown()) << "a player was still open";
    QFile file(path("output.raw"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<int16_t> left;
    left.reserve(size_t(bytes.size() / 4));
    for (qsizetype i = 0; i + 3 < bytes.size(); i += 4) {
        const auto lo = uint8_t(bytes[i]);
        const auto hi = uint8_t(bytes[i + 1]);
        left.push_back(int16_t(uint16_t(lo | (hi << 8))));
    }
    return left;
}

std::vector<int16_t> ramp(int frames, int16_t first)
{
    std::vector<int16_t> samples;
    // From 1000 the ramp reaches 32767 after 31768 frames, about 720 ms; a longer one leaves the
    // 16-bit range.
    for (int i = 0; i < frames; ++i)
        samples.push_back(int16_t(first + i));
    return samples;
}

void writeRamp(const QString &path, int frames, int16_t first)
{
    std::vector<int16_t> stereo;
    for (int16_t s : ramp(frames, first)) {
        stereo.push_back(s);
        stereo.push_back(s);
    }
    WaveWriter::save(QFile::encodeName(path).toStdString(), WaveWriter::encode(stereo, 2, 44100));
}

void writeNotes(const QString &path, int count, int noteMs)
{
    // 500000 microseconds a quarter at 480 ticks: one tick is 1/960 s.
    MidiWriter midi{480};
    const int track = midi.addTrack("test");
    midi.tempo(track, 0, 500000);
    midi.programChange(track, 0, 0, 16); // drawbar organ: sounds at once, holds
    midi.controller(track, 0, 0, 91, 0);
    // 200 ms gives 192 ticks; the division drops fractions.
    const auto ticks = uint32_t(noteMs * 960 / 1000);
    // Each note starts on the tick where the one before ends, and the pitch climbs from 60 to 70
    // in steps of two before starting over.
    for (int i = 0; i < count; ++i)
        midi.note(track, uint32_t(i) * ticks, 0, 60 + 2 * (i % 6), 110, ticks);
    // The track ends with its last note, leaving no rest before a repeat: four notes of 200 ms end
    // at tick 768, or 0.8 s.
    midi.setEnd(uint32_t(count) * ticks);
    WaveWriter::save(QFile::encodeName(path).toStdString(), midi.bytes());
}

std::vector<MediaPlayer::NotifyValue> reports(const QSignalSpy &spy)
{
    std::vector<MediaPlayer::NotifyValue> values;
    for (const QList<QVariant> &args : spy)
        values.push_back(args.at(0).value<MediaPlayer::NotifyValue>());
    return values;
}

bool waitForReports(QSignalSpy &spy, int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return spy.count() >= count; }, timeoutMs);
}

std::vector<int16_t> nonSilent(const std::vector<int16_t> &samples)
{
    std::vector<int16_t> out;
    for (int16_t s : samples)
        if (s != 0)
            out.push_back(s);
    return out;
}

std::vector<Stretch> soundingStretches(const std::vector<int16_t> &samples, int threshold, size_t minGap)
{
    std::vector<Stretch> stretches;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(int(samples[i])) <= threshold)
            continue;
        // last is exclusive, so the difference is the number of quiet samples between. With minGap
        // 3, a sound at 10 sets last to 11; one at 13 joins it, one at 14 starts a new stretch.
        if (!stretches.empty() && i - stretches.back().last < minGap)
            stretches.back().last = i + 1;
        else
            stretches.push_back({i, i + 1});
    }
    return stretches;
}

Wave readWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    auto le = [&bytes](qsizetype at, int size) {
        uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | uint8_t(bytes[at + i]);
        return value;
    };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    Wave wave;
    int bits = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray tag = bytes.mid(at, 4);
        const qsizetype size = qsizetype(le(at + 4, 4));
        const qsizetype body = at + 8;
        // Subtracting from the file size rejects a chunk that claims more bytes than remain, so
        // the reads below stay inside the buffer.
        if (size > bytes.size() - body)
            return {};
        if (tag == "fmt " && size >= 16) {
            if (le(body, 2) != 1)
                return {}; // not PCM
            wave.channels = int(le(body + 2, 2));
            wave.rate = int(le(body + 4, 4));
            bits = int(le(body + 14, 2));
        } else if (tag == "data" && bits == 16) {
            // Samples are taken only once a format chunk has set bits to 16; an odd last byte is
            // dropped.
            for (qsizetype i = body; i + 1 < body + size; i += 2)
                wave.samples.push_back(int16_t(uint16_t(le(i, 2))));
            return wave;
        }
        // Chunks are padded to even length: a body of 5 bytes moves on by 6.
        at = body + size + (size & 1);
    }
    return {};
}

double rmsDbfs(const int16_t *samples, size_t count)
{
    double energy = 0;
    for (size_t i = 0; i < count; ++i)
        energy += double(samples[i]) * samples[i];
    // Catches an empty range before the division and silence before the logarithm.
    if (count == 0 || energy == 0)
        return -std::numeric_limits<double>::infinity();
    // A constant level of 16384, half of full scale, gives about -6 dB.
    return 20 * std::log10(std::sqrt(energy / double(count)) / 32768.0);
}

size_t longestQuiet(const std::vector<int16_t> &samples, int threshold, size_t first, size_t last)
{
    size_t longest = 0;
    size_t run = 0;
    // A last beyond the end is cut off silently, so callers check the length first.
    for (size_t i = first; i < last && i < samples.size(); ++i) {
        // A sample equal to threshold is still quiet: at 33, the samples 33, -33, 34 give runs of
        // 1, 2, 0.
        run = std::abs(int(samples[i])) <= threshold ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}
