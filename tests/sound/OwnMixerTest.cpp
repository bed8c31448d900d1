// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own mixer: the effects play in their files' own channels, a
// mono one alike on both sides; the effects and the music each keep their
// own level; an effect plays on, whole, while the output passes to the
// synthesiser; and the game's own effects and recorded music never load
// the synthesiser at all.
#include "SoundTestKit.h"

#include "AudioDevice.h"
#include "SoundPlayers.h"
#include "WaveWriter.h"

#include <QFile>
#include <QTest>

#include <dlfcn.h>

#include <algorithm>

namespace {

using Notify = MediaPlayer::NotifyValue;

class OwnMixer : public SoundTest
{
protected:
    // Both channels of all the output played, once the output is shut down.
    void bothSides(std::vector<int16_t> &left, std::vector<int16_t> &right)
    {
        left = output();
        QFile file(path("output.raw"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        right.clear();
        for (qsizetype i = 0; i + 3 < bytes.size(); i += 4)
            right.push_back(int16_t(uint16_t(uint8_t(bytes[i + 2]) | (uint8_t(bytes[i + 3]) << 8))));
    }

    void writeMonoRamp(const QString &file, int frames, int16_t first = 1000)
    {
        WaveWriter::save(QFile::encodeName(file).toStdString(), WaveWriter::encode(ramp(frames, first), 1, 44100));
    }

    // The samples scaled as the mixer scales them at a volume.
    static std::vector<int16_t> atVolume(const std::vector<int16_t> &samples, int percent)
    {
        std::vector<int16_t> out;
        for (int16_t s : samples)
            out.push_back(int16_t(s * MediaPlayer::mixerLevel(percent) / 128));
        return out;
    }
};

bool loaded(const char *library)
{
    void *handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST_F(OwnMixer, AMonoEffectSoundsAsItIsOnBothSides)
{
    constexpr int Frames = 100 * FramesPerMs;
    writeMonoRamp(path("mono.wav"), Frames);
    MediaPlayer effect(MediaPlayer::DeviceKind::WaveAudio);
    QSignalSpy effectReports(&effect, &MediaPlayer::notified);
    effect.setFileName(path("mono.wav"));
    effect.open();
    effect.play();
    ASSERT_TRUE(waitForReports(effectReports, 1));
    effect.close();
    std::vector<int16_t> left, right;
    bothSides(left, right);
    EXPECT_EQ(nonSilent(left), ramp(Frames));
    EXPECT_EQ(right, left);
}

// The effects' volume scales the effects alone, the music's the music alone.
TEST_F(OwnMixer, EffectsAndMusicKeepTheirOwnLevels)
{
    constexpr int Frames = 100 * FramesPerMs;
    writeMonoRamp(path("effect.wav"), Frames, 4000);
    writeNotes(path("piece.mid"), 2, 100);
    writeRamp(path("rendering.wav"), 2 * Frames, 8000);
    MediaPlayer effect(MediaPlayer::DeviceKind::WaveAudio);
    MediaPlayer music(MediaPlayer::DeviceKind::Sequencer);
    QSignalSpy effectReports(&effect, &MediaPlayer::notified);
    effect.setFileName(path("effect.wav"));
    music.setFileName(path("piece.mid"));
    music.setRendering(path("rendering.wav"));
    music.setLooping(true);
    effect.open();
    music.open();
    effect.setVolume(50);
    music.setVolume(25);
    effect.play();
    ASSERT_TRUE(waitForReports(effectReports, 1));
    music.play();
    QTest::qWait(300);
    music.close();
    effect.close();

    EXPECT_FALSE(AudioDevice::synthesiserOutput()) << "a looping piece with a rendering needs no synthesiser";
    const std::vector<int16_t> played = nonSilent(output());
    const std::vector<int16_t> effectPart = atVolume(ramp(Frames, 4000), 50);
    const std::vector<int16_t> musicPart = atVolume(ramp(2 * Frames, 8000), 25);
    ASSERT_GT(played.size(), effectPart.size() + 1000);
    EXPECT_TRUE(std::equal(effectPart.begin(), effectPart.end(), played.begin())) << "the effect at half its volume";
    EXPECT_TRUE(std::equal(played.begin() + qsizetype(effectPart.size()), played.begin() + qsizetype(effectPart.size()) + 1000,
                           musicPart.begin()))
        << "the music at a quarter of its volume";
}

// Opening a piece that the synthesiser plays hands it the output; an effect
// that sounds meanwhile goes on from where it was, every sample once and in
// order, to its end.
TEST_F(OwnMixer, AnEffectPlaysOnWhileTheOutputPassesToTheSynthesiser)
{
    constexpr int Frames = 1000 * FramesPerMs;
    writeMonoRamp(path("long.wav"), Frames, 100);
    writeNotes(path("piece.mid"), 2, 100);
    MediaPlayer effect(MediaPlayer::DeviceKind::WaveAudio);
    MediaPlayer music(MediaPlayer::DeviceKind::Sequencer);
    QSignalSpy effectReports(&effect, &MediaPlayer::notified);
    effect.setFileName(path("long.wav"));
    music.setFileName(path("piece.mid"));
    effect.open();
    effect.play();
    QTest::qWait(300);
    ASSERT_FALSE(AudioDevice::synthesiserOutput());
    music.open();
    EXPECT_TRUE(AudioDevice::synthesiserOutput());
    ASSERT_TRUE(waitForReports(effectReports, 1, 5000));
    EXPECT_EQ(reports(effectReports), std::vector<Notify>{Notify::Successful});
    music.close();
    effect.close();

    // SDL's disk driver starts its file anew as the synthesiser's output
    // opens: the file holds the effect's end, unbroken
    const std::vector<int16_t> played = nonSilent(output());
    const std::vector<int16_t> whole = ramp(Frames, 100);
    ASSERT_FALSE(played.empty());
    ASSERT_LE(played.size(), whole.size());
    EXPECT_TRUE(std::equal(played.begin(), played.end(), whole.end() - qsizetype(played.size())));
}

// The game's own sounds and its recorded music play without SDL's mixer and
// the synthesiser; a piece that the player picks in place of it loads them
// and plays through them.
TEST_F(OwnMixer, TheGamesOwnSoundsNeedNoSynthesiser)
{
    SoundPlayers sound;
    const QString shipped = QString(QUORVEL_RUNTIME_DIR) + "/Clouds.mid";
    sound.setDefaultMusic(shipped);
    ASSERT_TRUE(sound.openEffects(QUORVEL_RUNTIME_DIR));
    ASSERT_TRUE(sound.openMusic(shipped));
    sound.music.play();
    sound.playEffect(Effect::Put);
    sound.playEffect(Effect::Error);
    ASSERT_TRUE(waitForSound(1.0, 300));
    EXPECT_FALSE(loaded("libSDL2_mixer-2.0.so.0"));
    EXPECT_FALSE(loaded("libfluidsynth.so.3"));
    EXPECT_TRUE(sound.musicPlaying());

    writeNotes(path("picked.mid"), 2, 100);
    // the picked piece is the synthesiser's, not the default piece's recording
    sound.reopenMusic(path("picked.mid"));
    EXPECT_TRUE(AudioDevice::synthesiserOutput());
    EXPECT_TRUE(loaded("libfluidsynth.so.3"));
    sound.closeAll();
}

} // namespace
