// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTestKit.h"

#include "SoundPlayers.h"

#include <QTest>

#include <algorithm>

using Mode = MediaPlayer::Mode;
using Notify = MediaPlayer::NotifyValue;

namespace {

// -60 dBFS: anything quieter counts as a hole in the music.
constexpr int Quiet = 33;
constexpr size_t LongestHole = 100 * FramesPerMs;

// The music player as the main window drives it: opened through the players,
// and played again whenever a report finds it stopped while the music is on.
// The disk driver renders ahead of real time, so only what the mixer does by itself
// keeps its timing; a restart that waited for the window would leave a hole
// of at least the synthesiser's late end report.
class MusicLoop : public SoundTest
{
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        renderAhead();
        QObject::connect(&m_sound, &SoundPlayers::musicNotify, [this] {
            if (m_sound.music.mode() == Mode::Stopped && m_musicOn)
                m_sound.music.play();
        });
    }

    // The output from its first sound on; a test fails when there is none.
    std::vector<int16_t> sounding()
    {
        m_musicOn = false;
        m_sound.closeAll();
        std::vector<int16_t> out = output();
        const auto first = std::find_if(out.begin(), out.end(), [](int16_t s) { return std::abs(int(s)) > Quiet; });
        EXPECT_NE(first, out.end()) << "the music never sounded";
        return std::vector<int16_t>(first, out.end());
    }

    SoundPlayers m_sound;
    bool m_musicOn = true;
};

// The shipped piece ends where it begins: played for a minute and more it runs
// straight from its last bar into its first, with no hole and no fade at
// either side of the seam.
TEST_F(MusicLoop, TheShippedPieceLoopsWithoutAHoleOrAFade)
{
    constexpr double PieceSeconds = 60; // twenty bars at 80 beats a minute
    ASSERT_TRUE(m_sound.openMusic(QString(QUORVEL_RUNTIME_DIR) + "/Clouds.mid"));
    m_sound.music.play();
    ASSERT_TRUE(waitForSound(PieceSeconds + 4, Quiet));

    const std::vector<int16_t> out = sounding();
    const auto at = [](double seconds) { return size_t(seconds * 44100); };
    ASSERT_GE(out.size(), at(PieceSeconds + 3.5));

    const size_t hole = longestQuiet(out, Quiet, 0, at(PieceSeconds + 3.5));
    EXPECT_LT(hole, LongestHole) << "a hole of " << hole / FramesPerMs << " ms";

    const double body = rmsDbfs(out.data() + at(10), at(40));
    const double beforeSeam = rmsDbfs(out.data() + at(PieceSeconds - 2), at(2));
    const double afterSeam = rmsDbfs(out.data() + at(PieceSeconds), at(2));
    const double opening = rmsDbfs(out.data(), at(2));
    EXPECT_GT(opening, body - 6) << "the piece fades in";
    EXPECT_GT(beforeSeam, body - 6) << "the piece fades out";
    EXPECT_GT(afterSeam, body - 6) << "the second round fades in";
}

// A MIDI file that the player picked loops in the mixer too: the next round
// follows its last note at once, whatever the synthesiser's end report does.
// Between rounds nothing is reported; a stop reports the play aborted, the
// next play goes on from the same place, still looping, and the close reports
// that play aborted.
TEST_F(MusicLoop, APickedPieceLoopsWithoutAHoleAndReportsOnlyStopAndClose)
{
    constexpr double PieceSeconds = 0.8;
    writeNotes(path("picked.mid"), 4, 200);
    QSignalSpy spy(&m_sound, &SoundPlayers::musicNotify);
    ASSERT_TRUE(m_sound.openMusic(path("picked.mid")));
    m_sound.music.play();
    ASSERT_TRUE(waitForSound(4 * PieceSeconds, Quiet));
    EXPECT_EQ(m_sound.music.mode(), Mode::Playing);
    EXPECT_EQ(spy.count(), 0) << "a round that ends is not reported";

    m_musicOn = false; // a pause
    m_sound.music.stop();
    ASSERT_TRUE(waitForReports(spy, 1));
    EXPECT_EQ(m_sound.music.mode(), Mode::Stopped);
    m_musicOn = true;
    m_sound.music.play();
    EXPECT_EQ(m_sound.music.mode(), Mode::Playing);
    QTest::qWait(100);
    m_musicOn = false;
    m_sound.music.close();
    ASSERT_TRUE(waitForReports(spy, 2));
    QTest::qWait(50);
    EXPECT_EQ(reports(spy), (std::vector<Notify>{Notify::Aborted, Notify::Aborted}));

    const std::vector<int16_t> out = sounding();
    const size_t rounds = size_t(3.5 * PieceSeconds * 44100);
    ASSERT_GE(out.size(), rounds);
    const size_t hole = longestQuiet(out, Quiet, 0, rounds);
    EXPECT_LT(hole, LongestHole) << "a hole of " << hole / FramesPerMs << " ms";
}

} // namespace
