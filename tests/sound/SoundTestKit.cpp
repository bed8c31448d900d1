#include "SoundTestKit.h"

#include "AudioDevice.h"
#include "MidiWriter.h"
#include "WaveWriter.h"

#include <QFile>
#include <QTest>

#include <cstdlib>

void SoundTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(path("output.raw")));
}

SoundTest::~SoundTest()
{
    AudioDevice::shutDown();
}

QString SoundTest::path(const QString &name) const
{
    return m_dir.filePath(name);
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
    const auto ticks = uint32_t(noteMs * 960 / 1000);
    for (int i = 0; i < count; ++i)
        midi.note(track, uint32_t(i) * ticks, 0, 60 + 2 * (i % 6), 110, ticks);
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
        if (!stretches.empty() && i - stretches.back().last < minGap)
            stretches.back().last = i + 1;
        else
            stretches.push_back({i, i + 1});
    }
    return stretches;
}
