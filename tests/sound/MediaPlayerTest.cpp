// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTestKit.h"

#include "AudioDevice.h"
#include "MediaPlayer.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTest>


#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include <sys/stat.h>

using Mode = MediaPlayer::Mode;
using Notify = MediaPlayer::NotifyValue;

namespace {

constexpr int RampFrames = 300 * FramesPerMs;

class WavePlayer : public SoundTest
{
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        writeRamp(path("ramp.wav"), RampFrames);
        m_player.setFileName(path("ramp.wav"));
        m_player.open();
    }

    MediaPlayer m_player{MediaPlayer::DeviceKind::WaveAudio};
    QSignalSpy m_reports{&m_player, &MediaPlayer::notified};
};

// A play given to an effect that is still sounding changes nothing: the sound
// plays on to its end, once.
TEST_F(WavePlayer, PlayWhileSoundingPlaysOnWithoutRestart)
{
    m_player.play();
    QTest::qWait(100);
    ASSERT_EQ(m_player.mode(), Mode::Playing);
    m_player.play();
    ASSERT_TRUE(waitForReports(m_reports, 2));
    EXPECT_EQ(reports(m_reports), (std::vector<Notify>{Notify::Superseded, Notify::Successful}));
    EXPECT_EQ(m_player.mode(), Mode::Stopped);

    m_player.close();
    EXPECT_EQ(nonSilent(output()), ramp(RampFrames));
}

// After an effect has ended its position stands at the end, so the next play
// starts it from the beginning.
TEST_F(WavePlayer, PlayAfterTheEndStartsFromTheBeginning)
{
    m_player.play();
    ASSERT_TRUE(waitForReports(m_reports, 1));
    EXPECT_EQ(m_player.mode(), Mode::Stopped);
    m_player.play();
    EXPECT_EQ(m_player.mode(), Mode::Playing);
    ASSERT_TRUE(waitForReports(m_reports, 2));
    EXPECT_EQ(reports(m_reports), (std::vector<Notify>{Notify::Successful, Notify::Successful}));

    m_player.close();
    std::vector<int16_t> twice = ramp(RampFrames);
    twice.insert(twice.end(), twice.begin(), twice.end());
    EXPECT_EQ(nonSilent(output()), twice);
}

// Stop halts the sound where it is and reports the play aborted; the next play
// goes on from that place, so every sample sounds exactly once, with a
// silence between the two parts.
TEST_F(WavePlayer, StopKeepsThePositionAndPlayGoesOnFromIt)
{
    m_player.play();
    QTest::qWait(120);
    m_player.stop();
    EXPECT_EQ(m_player.mode(), Mode::Stopped);
    QTest::qWait(100);
    ASSERT_EQ(reports(m_reports), std::vector<Notify>{Notify::Aborted});

    m_player.play();
    ASSERT_TRUE(waitForReports(m_reports, 2));
    EXPECT_EQ(reports(m_reports)[1], Notify::Successful);

    m_player.close();
    const std::vector<int16_t> out = output();
    EXPECT_EQ(nonSilent(out), ramp(RampFrames));
    const auto stretches = soundingStretches(out, 0, 50 * FramesPerMs);
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_GT(stretches[0].length(), 0u);
    EXPECT_LT(stretches[0].length(), size_t(RampFrames));
}

// Closing a sounding player cuts the sound short and reports the play
// aborted; nothing else is reported afterwards.
TEST_F(WavePlayer, CloseDuringPlayReportsAborted)
{
    m_player.play();
    QTest::qWait(100);
    m_player.close();
    EXPECT_EQ(m_player.mode(), Mode::NotReady);
    QTest::qWait(300);
    EXPECT_EQ(reports(m_reports), std::vector<Notify>{Notify::Aborted});

    const std::vector<int16_t> played = nonSilent(output());
    ASSERT_FALSE(played.empty());
    EXPECT_LT(played.size(), size_t(RampFrames));
    EXPECT_EQ(played, ramp(int(played.size())));
}

// Play and wait holds the caller, without dispatching events, until the sound
// has ended; its report follows once events run again.
TEST_F(WavePlayer, PlayAndWaitReturnsWhenTheSoundHasEnded)
{
    QElapsedTimer clock;
    clock.start();
    m_player.playAndWait();
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(m_player.mode(), Mode::Stopped);
    EXPECT_EQ(m_reports.count(), 0);
    ASSERT_TRUE(waitForReports(m_reports, 1));
    EXPECT_EQ(reports(m_reports), std::vector<Notify>{Notify::Successful});
}

// Opening a player that is open closes it first: the play under way reports
// aborted and the player stands at the beginning of the file again.
TEST_F(WavePlayer, OpeningAnOpenPlayerClosesItFirst)
{
    m_player.play();
    QTest::qWait(50);
    m_player.open();
    EXPECT_EQ(m_player.mode(), Mode::Stopped);
    ASSERT_TRUE(waitForReports(m_reports, 1));
    EXPECT_EQ(reports(m_reports), std::vector<Notify>{Notify::Aborted});
}

// The notify request makes exactly the next command report its completion.
TEST_F(WavePlayer, NotifyRequestReportsTheNextCommandOnly)
{
    m_player.setNotify(true);
    m_player.stop();
    EXPECT_FALSE(m_player.notify());
    m_player.stop();
    QTest::qWait(50);
    EXPECT_EQ(reports(m_reports), std::vector<Notify>{Notify::Successful});
}

class ClosedPlayer : public SoundTest
{
};

// Every wave player has a mixer channel of its own, however many there are:
// more players than the mixer starts with all sound at once, each to its end.
TEST_F(ClosedPlayer, EveryWavePlayerSoundsOnAChannelOfItsOwn)
{
    constexpr int Players = 12;
    constexpr int Frames = 60 * FramesPerMs;
    std::vector<std::unique_ptr<MediaPlayer>> players;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int i = 0; i < Players; ++i) {
        const QString name = path(QStringLiteral("ramp%1.wav").arg(i));
        writeRamp(name, Frames, int16_t(100 * i));
        players.push_back(std::make_unique<MediaPlayer>(MediaPlayer::DeviceKind::WaveAudio));
        players.back()->setFileName(name);
        players.back()->open();
        spies.push_back(std::make_unique<QSignalSpy>(players.back().get(), &MediaPlayer::notified));
    }
    for (auto &player : players)
        player->play();
    for (int i = 0; i < Players; ++i) {
        ASSERT_TRUE(waitForReports(*spies[size_t(i)], 1)) << "player " << i;
        EXPECT_EQ(reports(*spies[size_t(i)]), std::vector<Notify>{Notify::Successful}) << "player " << i;
    }
    for (auto &player : players)
        player->close();
}

// Play and stop need an open device; a player never opened or closed again
// refuses them with "No MCI device open". Close on it does nothing.
TEST_F(ClosedPlayer, PlayAndStopFailWithNoDeviceOpen)
{
    writeRamp(path("ramp.wav"), 100);
    const std::function<void(MediaPlayer &)> commands[] = {
        [](MediaPlayer &p) { p.play(); },
        [](MediaPlayer &p) { p.playAndWait(); },
        [](MediaPlayer &p) { p.stop(); },
    };
    for (bool openedBefore : {false, true}) {
        for (const auto &command : commands) {
            MediaPlayer player(MediaPlayer::DeviceKind::WaveAudio);
            player.setFileName(path("ramp.wav"));
            if (openedBefore) {
                player.open();
                player.close();
            }
            player.close();
            EXPECT_EQ(player.mode(), Mode::NotReady);
            try {
                command(player);
                ADD_FAILURE() << "the command did not fail; opened before: " << openedBefore;
            } catch (const std::runtime_error &e) {
                EXPECT_STREQ(e.what(), "No MCI device open");
            }
        }
    }
}

// An open that fails throws the system's text and leaves the player closed.
// Only regular files are opened: a FIFO would block the open for good, so it
// is refused at once, and so is a folder.
TEST_F(ClosedPlayer, OpenFailsWithTheSystemText)
{
    writeRamp(path("ramp.wav"), 100);
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.mid"));
    QFile junk(path("junk.wav"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a sound");
    junk.close();

    struct Case
    {
        const char *what;
        MediaPlayer::DeviceKind kind;
        QString file;
        const char *message = nullptr; // the end of the text, where it is ours
    };
    const Case cases[] = {
        {"missing wave", MediaPlayer::DeviceKind::WaveAudio, path("missing.wav")},
        {"junk wave", MediaPlayer::DeviceKind::WaveAudio, path("junk.wav")},
        {"missing MIDI", MediaPlayer::DeviceKind::Sequencer, path("missing.mid")},
        {"wave opened as MIDI", MediaPlayer::DeviceKind::Sequencer, path("ramp.wav"), "not a MIDI sequence"},
        {"FIFO as MIDI", MediaPlayer::DeviceKind::Sequencer, path("fifo"), "fifo: not a regular file"},
        {"FIFO as wave", MediaPlayer::DeviceKind::WaveAudio, path("fifo"), "fifo: not a regular file"},
        {"folder as MIDI", MediaPlayer::DeviceKind::Sequencer, path("folder.mid"), "folder.mid: not a regular file"},
    };
    for (const Case &c : cases) {
        MediaPlayer player(c.kind);
        player.setFileName(c.file);
        try {
            player.open();
            ADD_FAILURE() << c.what << " opened";
        } catch (const std::runtime_error &e) {
            EXPECT_STRNE(e.what(), "") << c.what;
            if (c.message) {
                EXPECT_TRUE(QByteArray(e.what()).endsWith(c.message)) << c.what << ": " << e.what();
            }
        }
        EXPECT_EQ(player.mode(), Mode::NotReady) << c.what;
        EXPECT_FALSE(player.isOpen()) << c.what;
    }
}

// Without an audio output nothing opens, and each open says why.
TEST_F(ClosedPlayer, NoAudioOutputFailsEveryOpen)
{
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    writeRamp(path("ramp.wav"), 100);
    MediaPlayer player(MediaPlayer::DeviceKind::WaveAudio);
    player.setFileName(path("ramp.wav"));
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(player.open(), std::runtime_error);
    EXPECT_FALSE(AudioDevice::isOpen());
    EXPECT_EQ(player.mode(), Mode::NotReady);
}

class MusicPlayer : public SoundTest
{
protected:
    MediaPlayer m_player{MediaPlayer::DeviceKind::Sequencer};
    QSignalSpy m_reports{&m_player, &MediaPlayer::notified};
};

// The music loops the way the main window loops it: whenever a report finds
// the player stopped, it plays again, and a piece at its end starts over.
TEST_F(MusicPlayer, ReplayingOnAStoppedReportLoopsThePiece)
{
    writeNotes(path("short.mid"), 2, 150);
    m_player.setFileName(path("short.mid"));
    m_player.open();
    int plays = 0;
    QObject::connect(&m_player, &MediaPlayer::notified, [&] {
        if (m_player.mode() == Mode::Stopped && plays < 3) {
            ++plays;
            m_player.play();
        }
    });
    ++plays;
    m_player.play();
    ASSERT_TRUE(waitForReports(m_reports, 3, 15000));
    EXPECT_EQ(reports(m_reports), (std::vector<Notify>{Notify::Successful, Notify::Successful, Notify::Successful}));

    // The synthesiser lets the last notes die away before it reports the end,
    // so the three rounds sound apart, each the whole piece from its start.
    m_player.close();
    const auto stretches = soundingStretches(output(), 300, 150 * FramesPerMs);
    ASSERT_EQ(stretches.size(), 3u);
    for (const Stretch &s : stretches) {
        EXPECT_GT(s.length(), size_t(250 * FramesPerMs));
        EXPECT_NEAR(double(s.length()), double(stretches[0].length()), 30.0 * FramesPerMs);
    }
}

// Stopping in the middle of the piece and playing again goes on from the
// middle: the piece sounds for its own length in all, in two parts.
TEST_F(MusicPlayer, StopAndPlayGoOnFromTheMiddle)
{
    constexpr int PieceMs = 1200;
    writeNotes(path("piece.mid"), 12, PieceMs / 12);
    m_player.setFileName(path("piece.mid"));
    m_player.open();
    m_player.play();
    // timed by the output, not by the clock on the wall: on a busy machine
    // the mixer's thread falls behind, and half a second of waiting may
    // have sounded a tenth of one
    ASSERT_TRUE(waitForSound(0.4, 300));
    m_player.stop();
    EXPECT_EQ(m_player.mode(), Mode::Stopped);
    // a pause the output holds as silence, long enough to part the halves
    ASSERT_TRUE(waitForSound(1.0, 300));
    m_player.play();
    ASSERT_TRUE(waitForReports(m_reports, 2, 8000));
    EXPECT_EQ(reports(m_reports), (std::vector<Notify>{Notify::Aborted, Notify::Successful}));

    m_player.close();
    const auto stretches = soundingStretches(output(), 300, 100 * FramesPerMs);
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_GT(stretches[0].length(), size_t(200 * FramesPerMs));
    const size_t total = stretches[0].length() + stretches[1].length();
    EXPECT_GT(total, size_t((PieceMs - 250) * FramesPerMs));
    EXPECT_LT(total, size_t((PieceMs + 250) * FramesPerMs)) << "the piece started over";
}

// A new music file opened while the old one plays: the close reports the play
// aborted after the change, finds the player open on the new file and
// stopped, and playing then starts the new piece from its beginning.
TEST_F(MusicPlayer, AbortReportAfterANewFileStartsTheNewPiece)
{
    writeNotes(path("old.mid"), 20, 100);
    writeNotes(path("new.mid"), 3, 100);
    m_player.setFileName(path("old.mid"));
    m_player.open();
    m_player.play();
    QTest::qWait(200);

    std::vector<Mode> modesSeen;
    QObject::connect(&m_player, &MediaPlayer::notified, [&] {
        modesSeen.push_back(m_player.mode());
        if (m_player.mode() == Mode::Stopped && modesSeen.size() == 1)
            m_player.play();
    });
    m_player.close();
    m_player.setFileName(path("new.mid"));
    m_player.open();
    m_player.setNotify(true);
    EXPECT_EQ(m_reports.count(), 0) << "reports arrive after the command that caused them";

    ASSERT_TRUE(waitForReports(m_reports, 2, 8000));
    EXPECT_EQ(reports(m_reports), (std::vector<Notify>{Notify::Aborted, Notify::Successful}));
    EXPECT_EQ(modesSeen.front(), Mode::Stopped);
}

// The music stream has one player at a time: a second music player that
// plays takes it over, the first one's play ends as aborted and it stands at
// the beginning of its piece; playing the first again takes the stream back
// in turn, and its piece starts from its beginning.
TEST_F(MusicPlayer, APlayerThatPlaysTakesTheStreamOver)
{
    writeNotes(path("first.mid"), 20, 100);
    writeNotes(path("second.mid"), 20, 100);
    m_player.setFileName(path("first.mid"));
    m_player.open();
    MediaPlayer second(MediaPlayer::DeviceKind::Sequencer);
    QSignalSpy secondReports(&second, &MediaPlayer::notified);
    second.setFileName(path("second.mid"));
    second.open();

    m_player.play();
    QTest::qWait(300);
    second.play();
    ASSERT_TRUE(waitForReports(m_reports, 1));
    EXPECT_EQ(reports(m_reports), std::vector<Notify>{Notify::Aborted});
    EXPECT_EQ(m_player.mode(), Mode::Stopped);
    EXPECT_EQ(second.mode(), Mode::Playing);

    QTest::qWait(300);
    m_player.play();
    ASSERT_TRUE(waitForReports(secondReports, 1));
    EXPECT_EQ(reports(secondReports), std::vector<Notify>{Notify::Aborted});
    EXPECT_EQ(second.mode(), Mode::Stopped);
    EXPECT_EQ(m_player.mode(), Mode::Playing);
    second.close();
    m_player.close();
}

// A player stopped in the middle of its piece, whose stream another player
// then took, starts its own piece over when it plays again: it does not go
// on with the other one's.
TEST_F(MusicPlayer, AStoppedPlayerWhoseStreamWasTakenStartsOver)
{
    writeNotes(path("first.mid"), 20, 100);
    writeNotes(path("second.mid"), 20, 100);
    m_player.setFileName(path("first.mid"));
    m_player.open();
    MediaPlayer second(MediaPlayer::DeviceKind::Sequencer);
    QSignalSpy secondReports(&second, &MediaPlayer::notified);
    second.setFileName(path("second.mid"));
    second.open();

    m_player.play();
    QTest::qWait(300);
    m_player.stop();
    second.play();
    QTest::qWait(300);
    m_player.play();
    EXPECT_EQ(m_player.mode(), Mode::Playing);
    ASSERT_TRUE(waitForReports(secondReports, 1));
    EXPECT_EQ(reports(secondReports), std::vector<Notify>{Notify::Aborted});
    EXPECT_EQ(second.mode(), Mode::Stopped);
    second.close();
    m_player.close();
}

// A piece with a rendering plays through the synthesiser for one round and
// from the rendering while it loops, also when the same open player does
// one and then the other.
TEST_F(MusicPlayer, OneRoundThenLoopingSwitchesToTheRendering)
{
    constexpr int RenderingFrames = 400 * FramesPerMs;
    writeNotes(path("piece.mid"), 2, 100);
    writeRamp(path("rendering.wav"), RenderingFrames);
    m_player.setFileName(path("piece.mid"));
    m_player.setRendering(path("rendering.wav"));
    m_player.open();
    m_player.play();
    ASSERT_TRUE(waitForReports(m_reports, 1, 8000));

    m_player.setLooping(true);
    m_player.play();
    QTest::qWait(600);
    m_player.close();
    // the rendering's samples, in order, somewhere in the output
    const std::vector<int16_t> out = output();
    const std::vector<int16_t> rendering = ramp(RenderingFrames);
    EXPECT_NE(std::search(out.begin(), out.end(), rendering.begin(), rendering.begin() + 1000), out.end())
        << "the looping play did not stream the rendering";
}

// Without its sound font the music cannot be played, so it does not open.
TEST_F(MusicPlayer, DoesNotOpenWithoutASoundFont)
{
    writeNotes(path("short.mid"), 2, 100);
    const std::string font = AudioDevice::soundFont();
    AudioDevice::setSoundFont(QFile::encodeName(path("missing.sf2")).toStdString());
    m_player.setFileName(path("short.mid"));
    EXPECT_THROW(m_player.open(), std::runtime_error);
    EXPECT_EQ(m_player.mode(), Mode::NotReady);
    AudioDevice::setSoundFont(font);
}

// The music player takes standard MIDI files, bare or wrapped in a RIFF MIDI
// (.rmi) file, and refuses anything else.
TEST_F(MusicPlayer, OpensStandardMidiFilesOnly)
{
    writeNotes(path("plain.mid"), 1, 100);
    QFile plain(path("plain.mid"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    const QByteArray smf = plain.readAll();

    auto le32 = [](uint32_t v) {
        const char bytes[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
        return QByteArray(bytes, 4);
    };
    QByteArray rmi = "RMID";
    rmi += "data" + le32(uint32_t(smf.size())) + smf;
    rmi = "RIFF" + le32(uint32_t(rmi.size())) + rmi;
    QByteArray lying = rmi;
    lying[16] = char(0x7f); // the data chunk claims more than the file holds

    struct Case
    {
        const char *name;
        QByteArray contents;
        bool opens;
    };
    const Case cases[] = {
        {"plain.mid", smf, true},
        {"wrapped.rmi", rmi, true},
        {"truncated.mid", smf.left(12), false},
        {"lying.rmi", lying, false},
        {"text.mid", "MThd is how it begins, but no more", false},
    };
    for (const Case &c : cases) {
        QFile file(path(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.contents);
        file.close();
        m_player.setFileName(path(c.name));
        if (c.opens)
            EXPECT_NO_THROW(m_player.open()) << c.name;
        else
            EXPECT_THROW(m_player.open(), std::runtime_error) << c.name;
        EXPECT_EQ(m_player.isOpen(), c.opens) << c.name;
        m_player.close();
    }
}

} // namespace
