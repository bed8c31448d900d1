// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTestKit.h"

#include "AudioDevice.h"
#include "SoundPlayers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <string>

using Mode = MediaPlayer::Mode;

namespace {

const char *const EffectFiles[] = {"SoundPut.wav",   "SoundMove.wav", "SoundError.wav", "SoundGet.wav",
                                   "SoundStart.wav", "SoundJump.wav", "SoundEnd.wav"};

class Players : public SoundTest
{
protected:
    void writeEffects()
    {
        for (const char *file : EffectFiles)
            writeRamp(path(file), 20 * FramesPerMs);
    }

    SoundPlayers m_sound;
};

// The seven effects open as one group in the order Put, Move, Error, Get,
// Start, Jump, End; any one missing fails the group, and the players after it
// stay closed.
TEST_F(Players, AMissingJumpSoundFailsTheWholeGroup)
{
    writeEffects();
    ASSERT_TRUE(QFile::remove(path("SoundJump.wav")));
    EXPECT_FALSE(m_sound.openEffects(m_dir.path()));
    for (MediaPlayer *opened : {&m_sound.putSound, &m_sound.moveSound, &m_sound.errorSound, &m_sound.getSound,
                                &m_sound.startSound})
        EXPECT_TRUE(opened->isOpen()) << opened->fileName().toStdString();
    EXPECT_FALSE(m_sound.jumpSound.isOpen());
    EXPECT_FALSE(m_sound.endSound.isOpen());
    EXPECT_EQ(m_sound.jumpSound.fileName(), m_dir.path() + "/SoundJump.wav");
}

TEST_F(Players, AllSevenPresentOpenTheGroup)
{
    writeEffects();
    EXPECT_TRUE(m_sound.openEffects(m_dir.path() + "/"));
    for (Effect e : {Effect::Start, Effect::Put, Effect::Move, Effect::Error, Effect::Get, Effect::Jump, Effect::End})
        EXPECT_EQ(m_sound.effectPlayer(e).mode(), Mode::Stopped);
    EXPECT_EQ(m_sound.startSound.fileName(), m_dir.path() + "/SoundStart.wav");
}

// Music that will not open switches its option off; music that opens asks
// for the report of its next command, which the music signal passes on.
TEST_F(Players, MusicOpensWithANotifyRequest)
{
    EXPECT_FALSE(m_sound.openMusic(path("missing.mid")));
    EXPECT_FALSE(m_sound.music.isOpen());

    writeNotes(path("music.mid"), 2, 100);
    QSignalSpy spy(&m_sound, &SoundPlayers::musicNotify);
    ASSERT_TRUE(m_sound.openMusic(path("music.mid")));
    EXPECT_TRUE(m_sound.music.notify());
    EXPECT_TRUE(m_sound.music.looping());
    m_sound.music.play();
    QTest::qWait(300);
    m_sound.music.stop();
    ASSERT_TRUE(waitForReports(spy, 1));
    EXPECT_EQ(reports(spy), std::vector<MediaPlayer::NotifyValue>{MediaPlayer::NotifyValue::Aborted});
}

// A FIFO as the music file would block the open for good: it is refused at
// once, and the Music option goes off as for any file that does not open.
TEST_F(Players, AFifoAsTheMusicFileDoesNotOpen)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(path("music.mid")).constData(), 0600), 0);
    EXPECT_FALSE(m_sound.openMusic(path("music.mid")));
    EXPECT_FALSE(m_sound.music.isOpen());
}

// With no audio output (a machine without sound) every open fails quietly and
// the effects are simply skipped.
TEST_F(Players, NoAudioOutputSwitchesBothOptionsOff)
{
    writeEffects();
    writeNotes(path("music.mid"), 2, 100);
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(m_sound.openEffects(m_dir.path()));
    EXPECT_FALSE(m_sound.putSound.isOpen());
    EXPECT_FALSE(m_sound.openMusic(path("music.mid")));
    m_sound.playEffect(Effect::Put);
    m_sound.playEffect(Effect::Error);
    m_sound.closeAll();
}

// The effects and the music that ship with the program load and really sound:
// loud enough to hear, never clipping.
TEST_F(Players, ShippedEffectsSound)
{
    ASSERT_TRUE(m_sound.openEffects(QUORVEL_RUNTIME_DIR));
    QElapsedTimer clock;
    clock.start();
    m_sound.playEffect(Effect::Error);
    EXPECT_GE(clock.elapsed(), 200) << "Error returns once it has sounded";
    EXPECT_EQ(m_sound.errorSound.mode(), Mode::Stopped);

    QTest::qWait(200);
    QSignalSpy put(&m_sound.putSound, &MediaPlayer::notified);
    m_sound.playEffect(Effect::Put);
    ASSERT_TRUE(waitForReports(put, 1));
    m_sound.closeAll();

    const std::vector<int16_t> out = output();
    const auto stretches = soundingStretches(out, 1000, 50 * FramesPerMs);
    ASSERT_EQ(stretches.size(), 2u) << "the Error effect, then the Put";
    int peak = 0;
    for (int16_t s : out)
        peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32000);
}

// The Error effect sounds as loud as each of the others, within 3 dB of RMS,
// and it is short, since the move waits for it.
TEST(ShippedEffects, LevelsAreEvenAndTheErrorIsShort)
{
    const char *const files[] = {"SoundStart.wav", "SoundPut.wav", "SoundMove.wav", "SoundError.wav",
                                 "SoundGet.wav",   "SoundJump.wav", "SoundEnd.wav"};
    std::string levels;
    double error = 0;
    std::vector<double> others;
    for (const char *file : files) {
        const Wave wave = readWave(QString(QUORVEL_RUNTIME_DIR) + "/" + file);
        ASSERT_FALSE(wave.samples.empty()) << file;
        const double rms = rmsDbfs(wave.samples.data(), wave.samples.size());
        levels += std::string(file) + " " + std::to_string(rms) + " dBFS; ";
        if (std::string(file) == "SoundError.wav") {
            error = rms;
            EXPECT_LE(wave.seconds(), 0.25) << "the Error effect holds the move this long";
        } else {
            others.push_back(rms);
        }
    }
    for (double other : others)
        EXPECT_NEAR(error, other, 3.0) << levels;
}

// The program's own piece, looping, streams its rendering made at build time;
// the same piece picked from elsewhere, and a round that does not loop, go
// through the synthesiser. Taking the sound font away after the open tells
// the two apart: the synthesiser loads it only at the first play.
TEST_F(Players, OnlyTheDefaultPieceLoopingStreamsItsRendering)
{
    struct Case
    {
        const char *what;
        bool picked;
        bool looping;
        bool sounds;
    };
    const Case cases[] = {
        {"the default piece, looping", false, true, true},
        {"a copy of it picked elsewhere", true, true, false},
        {"the default piece, one round", false, false, false},
    };
    const QString shipped = QString(QUORVEL_RUNTIME_DIR) + "/Clouds.mid";
    ASSERT_TRUE(QFile::copy(shipped, path("Clouds.mid")));
    m_sound.setDefaultMusic(shipped);
    const std::string font = AudioDevice::soundFont();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_sound.music.setLooping(c.looping);
        ASSERT_TRUE(m_sound.openMusic(c.picked ? path("Clouds.mid") : shipped));
        AudioDevice::setSoundFont(QFile::encodeName(path("missing.sf2")).toStdString());
        m_sound.music.play();
        QTest::qWait(1500);
        m_sound.closeAll();
        AudioDevice::setSoundFont(font);
        const std::vector<int16_t> out = output();
        const bool sounded = std::any_of(out.begin(), out.end(), [](int16_t s) { return std::abs(int(s)) > 200; });
        EXPECT_EQ(sounded, c.sounds);
    }
}

// The program's own piece plays from its rendering when the system has no
// sound font at all; only a piece that the player picked needs one, and
// without it does not open.
TEST_F(Players, TheDefaultPieceNeedsNoSoundFont)
{
    const QString shipped = QString(QUORVEL_RUNTIME_DIR) + "/Clouds.mid";
    ASSERT_TRUE(QFile::copy(shipped, path("Clouds.mid")));
    m_sound.setDefaultMusic(shipped);
    const std::string font = AudioDevice::soundFont();
    AudioDevice::setSoundFont(QFile::encodeName(path("missing.sf2")).toStdString());

    QString failure;
    EXPECT_FALSE(m_sound.openMusic(path("Clouds.mid"), &failure));
    EXPECT_TRUE(failure.contains(QStringLiteral("sound font"))) << failure.toStdString();

    const bool opened = m_sound.openMusic(shipped, &failure);
    if (opened) {
        m_sound.music.play();
        QTest::qWait(2500);
        EXPECT_EQ(m_sound.music.mode(), Mode::Playing);
        m_sound.closeAll();
    }
    AudioDevice::setSoundFont(font);
    ASSERT_TRUE(opened) << failure.toStdString();

    const std::vector<int16_t> out = output();
    const auto stretches = soundingStretches(out, 200, 500 * FramesPerMs);
    size_t longest = 0;
    for (const Stretch &s : stretches)
        longest = std::max(longest, s.length());
    EXPECT_GT(longest, size_t(1500 * FramesPerMs));
}

TEST_F(Players, ShippedMusicSounds)
{
    ASSERT_TRUE(m_sound.openMusic(QString(QUORVEL_RUNTIME_DIR) + "/Clouds.mid"));
    m_sound.music.play();
    // a loaded machine (or a sanitizer build) may start the piece late: two
    // seconds are listened to from its first note on
    EXPECT_TRUE(waitForSound(2.0, 200));
    EXPECT_EQ(m_sound.music.mode(), Mode::Playing);
    m_sound.closeAll();

    const std::vector<int16_t> out = output();
    const auto stretches = soundingStretches(out, 200, 500 * FramesPerMs);
    ASSERT_FALSE(stretches.empty());
    size_t longest = 0;
    double energy = 0;
    int peak = 0;
    for (const Stretch &s : stretches)
        longest = std::max(longest, s.length());
    for (int16_t s : out) {
        energy += double(s) * s;
        peak = std::max(peak, std::abs(int(s)));
    }
    EXPECT_GT(longest, size_t(1500 * FramesPerMs));
    EXPECT_LT(peak, 32000);
    EXPECT_GT(std::sqrt(energy / double(out.size())), 300.0);
}

} // namespace

// Once the audio output is open the program can still be ended by SIGTERM,
// as a session that logs out or a packager's script expects.
TEST_F(Players, TheOpenOutputLeavesSigtermAlone)
{
    writeEffects();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool opened = m_sound.openEffects(m_dir.path());
        raise(SIGTERM);
        _exit(opened ? 0 : 2); // reached only when the signal was swallowed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGTERM);
    }
}
