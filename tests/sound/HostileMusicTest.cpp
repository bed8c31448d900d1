// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTestKit.h"

#include "AudioDevice.h"
#include "MediaPlayer.h"
#include "MixerThread.h"
#include "SdlLibrary.h"
#include "SoundMixer.h"
#include "SynthLog.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

QByteArray bigEndian32(uint32_t v)
{
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

// Holds SDL's audio thread inside its mixing, with the audio lock taken,
// until the gate opens: a piece that renders as slowly as can be.
struct Gate
{
    std::mutex lock;
    std::condition_variable changed;
    bool inside = false;
    bool open = false;

    static void hold(void *gate, int16_t *, int)
    {
        auto *g = static_cast<Gate *>(gate);
        std::unique_lock<std::mutex> guard(g->lock);
        g->inside = true;
        g->changed.notify_all();
        g->changed.wait(guard, [g] { return g->open; });
    }
};


class HostileMusic : public SoundTest
{
};

} // namespace

// The synthesiser complains about a piece that it cannot read at every round
// of the loop, thousands of times a second; what reaches stderr stays within
// the log's budget and ends by saying that the rest was left out. The piece
// goes to the mixer directly here, past the check that keeps it from the
// players.
TEST_F(HostileMusic, TheSynthesiserSaysLittleAboutAPieceItCannotRead)
{
    renderAhead();
    AudioDevice::open();
    ASSERT_EQ(AudioDevice::useSynthesiser(), "");
    const QByteArray track = QByteArray("\x00\x90\x3c\x64\x60\x80\x3c\x40\x00\xff\x2f\x00", 12);
    const QByteArray piece = "MThd" + bigEndian32(0xfffffff0) + QByteArray("\x00\x00\x00\x01\x00\x60", 6) + "MTrk" +
                             bigEndian32(uint32_t(track.size())) + track;

    QFile log(path("stderr.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    std::fflush(stderr);
    const int savedStderr = dup(STDERR_FILENO);
    ASSERT_GE(savedStderr, 0);
    ASSERT_GE(dup2(log.handle(), STDERR_FILENO), 0);

    // 20,000 rounds: the synthesiser tries to read the piece at each one and
    // complains each time, some 1.5 MB in all without the budget. (Looping
    // for good, it would try for ever inside one mixing, with the audio lock
    // held, and nothing could halt it.)
    Mix_Music *music = sdl().Mix_LoadMUSType_RW(sdl().SDL_RWFromConstMem(piece.constData(), int(piece.size())), MUS_MID, 1);
    const bool played = music && sdl().Mix_PlayMusic(music, 20000) == 0;
    if (played) {
        static_cast<void>(QTest::qWaitFor(
            [&] { return QFile(log.fileName()).size() >= qint64(SynthLog::Budget) - 400; }, 10000));
        QTest::qWait(200); // and whatever more it would say
    }
    MixerThread::post([music] {
        sdl().Mix_HaltMusic();
        if (music)
            sdl().Mix_FreeMusic(music);
    });
    const bool halted = MixerThread::waitUntilIdle(20000);

    std::fflush(stderr);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    log.close();
    ASSERT_TRUE(played) << "the mixer would not take the piece";
    ASSERT_TRUE(halted) << "the synthesiser did not give up";

    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray said = log.readAll();
    EXPECT_TRUE(said.startsWith("fluidsynth: error: ")) << said.left(200).constData();
    EXPECT_TRUE(said.endsWith("fluidsynth: further messages are left out\n")) << said.right(200).constData();
    EXPECT_LE(size_t(said.size()), SynthLog::Budget);
    EXPECT_EQ(size_t(said.size()), SynthLog::written());
    EXPECT_TRUE(AudioDevice::shutDown());
}

// While SDL's audio thread holds the audio lock (here for good, as a piece
// that renders far slower than it plays would hold it), every command of the
// players returns at once: the effects play and stop, the music stops, plays
// and closes, and the players close. What they asked of the mixer is done
// once the audio thread lets the lock go.
TEST_F(HostileMusic, NoCommandWaitsForTheAudioLock)
{
    AudioDevice::open();
    writeRamp(path("ramp.wav"), 200 * FramesPerMs);
    writeNotes(path("piece.mid"), 20, 100);
    MediaPlayer effect(MediaPlayer::DeviceKind::WaveAudio);
    MediaPlayer music(MediaPlayer::DeviceKind::Sequencer);
    effect.setFileName(path("ramp.wav"));
    music.setFileName(path("piece.mid"));
    effect.open();
    music.open();
    QSignalSpy effectReports(&effect, &MediaPlayer::notified);
    music.play();
    ASSERT_TRUE(MixerThread::waitUntilIdle(10000));

    // the gate is the last of the audio thread's mixing, after the
    // synthesiser's and the effects'
    ASSERT_TRUE(AudioDevice::synthesiserOutput());
    Gate gate;
    SoundMixer::setTap(&Gate::hold, &gate);
    {
        std::unique_lock<std::mutex> guard(gate.lock);
        ASSERT_TRUE(gate.changed.wait_for(guard, std::chrono::seconds(5), [&] { return gate.inside; }))
            << "the audio thread did not mix";
    }

    // Opens the gate once the commands have returned, or after 5 s: whether
    // they returned first is the test.
    std::atomic<bool> returned{false};
    bool returnedWhileHeld = false;
    std::thread keeper([&] {
        std::unique_lock<std::mutex> guard(gate.lock);
        returnedWhileHeld = gate.changed.wait_for(guard, std::chrono::seconds(5), [&] { return returned.load(); });
        gate.open = true;
        gate.changed.notify_all();
    });
    effect.play();
    music.stop();
    music.play();
    effect.stop();
    effect.play();
    music.close();
    effect.close();
    {
        std::lock_guard<std::mutex> guard(gate.lock);
        returned = true;
        gate.changed.notify_all();
    }
    keeper.join();
    EXPECT_TRUE(returnedWhileHeld) << "a command waited for the audio lock";

    ASSERT_TRUE(MixerThread::waitUntilIdle(10000));
    SoundMixer::setTap(nullptr, nullptr);
    ASSERT_TRUE(waitForReports(effectReports, 2));
    EXPECT_EQ(reports(effectReports), (std::vector<MediaPlayer::NotifyValue>{MediaPlayer::NotifyValue::Aborted,
                                                                              MediaPlayer::NotifyValue::Aborted}));
    EXPECT_TRUE(AudioDevice::shutDown());
}
