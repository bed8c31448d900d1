// SPDX-License-Identifier: GPL-3.0-or-later
// The player's record per board setup: kept in a section of its own beside
// the best results, bounded to the last scores, shared safely by copies of
// the program running at once.
#include "BestResults.h"
#include "EngineTestAccess.h"
#include "Statistics.h"
#include "TestGame.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class StatisticsTest : public ::testing::Test
{
protected:
    StatisticsTest() : m_store(path()) {}

    QString path() const { return m_dir.filePath(QStringLiteral("Quorvel.ini")); }

    QTemporaryDir m_dir;
    SettingsStore m_store;
    TestGame m_game;
};

} // namespace

// The section follows the best results' setups: same digits, its own prefix,
// which no stored name of the program begins with.
TEST_F(StatisticsTest, SectionFollowsTheBestResultsSetup)
{
    GameEngine &engine = m_game.engine;
    GameState &e = testState(engine);
    EXPECT_EQ(statisticsSection(engine), QStringLiteral("Statistics99356"));
    e.BWidth = 10;
    e.BHeight = 10;
    e.NColors = 7;
    EXPECT_EQ(statisticsSection(engine), QStringLiteral("Statistics1010357"));
    EXPECT_EQ(bestResultsSection(engine), QStringLiteral("HS1010357"));
}

// Count, mean of all games (rounded down), median of the kept scores, best
// score and streak, as the store keeps them and as another reader sees them.
TEST_F(StatisticsTest, GamesAddUpToTheirFigures)
{
    const int32_t games[][2] = {{120, 2}, {0, 0}, {45, 5}, {301, 1}};
    for (const auto &g : games)
        recordGame(m_store, m_game.engine, g[0], g[1]);

    const SetupStatistics s = readStatistics(m_store, m_game.engine);
    EXPECT_EQ(s.games, 4);
    EXPECT_EQ(s.total, 466);
    EXPECT_EQ(s.mean(), 116);    // 466 / 4
    EXPECT_EQ(s.median(), 82);   // (45 + 120) / 2
    EXPECT_EQ(s.best, 301);
    EXPECT_EQ(s.bestStreak, 5);
    EXPECT_EQ(s.recent, (std::vector<int32_t>{120, 0, 45, 301}));

    QSettings file(path(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Statistics99356"));
    EXPECT_EQ(file.value(QStringLiteral("Games")).toString(), QStringLiteral("4"));
    EXPECT_EQ(file.value(QStringLiteral("Total")).toString(), QStringLiteral("466"));
    EXPECT_EQ(file.value(QStringLiteral("Best")).toString(), QStringLiteral("301"));
    EXPECT_EQ(file.value(QStringLiteral("Best Streak")).toString(), QStringLiteral("5"));
    EXPECT_EQ(file.value(QStringLiteral("Scores")).toString(), QStringLiteral("120 0 45 301"));
}

// Only the last 100 scores are kept, while the count, the total and the
// best go on over every game.
TEST_F(StatisticsTest, OnlyTheLastHundredScoresAreKept)
{
    m_store.batch([&] {
        for (int i = 1; i <= 130; ++i)
            recordGame(m_store, m_game.engine, i, 0);
    });
    const SetupStatistics s = readStatistics(m_store, m_game.engine);
    EXPECT_EQ(s.games, 130);
    ASSERT_EQ(s.recent.size(), 100u);
    EXPECT_EQ(s.recent.front(), 31);
    EXPECT_EQ(s.recent.back(), 130);
    EXPECT_EQ(s.mean(), 65);  // 8515 / 130
    EXPECT_EQ(s.median(), 80); // (80 + 81) / 2
    EXPECT_EQ(s.best, 130);
}

// Whatever the count of games, the kept scores are the last ones, up to 100:
// one game more than that drops exactly the oldest.
TEST(SetupStatisticsTest, KeptScoresAreTheLastOnesAtEveryCount)
{
    for (const int games : {99, 100, 101, 102, 103, 250}) {
        SetupStatistics s;
        for (int i = 1; i <= games; ++i)
            s.add(i, 0);
        const int kept = std::min(games, SetupStatistics::KeptScores);
        ASSERT_EQ(s.recent.size(), std::size_t(kept)) << games << " games";
        EXPECT_EQ(s.recent.front(), games - kept + 1) << games << " games";
        EXPECT_EQ(s.recent.back(), games) << games << " games";
    }
}

// Values that the program never writes read as missing, not as figures: a
// total that no number of games could score, scores that are no numbers.
TEST_F(StatisticsTest, StrangeValuesReadAsMissing)
{
    const QString section = QStringLiteral("Statistics99356");
    m_store.WriteText(section, QStringLiteral("Games"), QStringLiteral("2"));
    m_store.WriteText(section, QStringLiteral("Total"), QStringLiteral("99999999999999"));
    m_store.WriteText(section, QStringLiteral("Best"), QStringLiteral("-5"));
    // a number, but above any score a game can reach
    const QString aboveTheCeiling = QString::number(GameState::MaxScore + 1);
    m_store.WriteText(section, QStringLiteral("Scores"), QStringLiteral("7 x -3 12  9999999999 ") + aboveTheCeiling);
    const SetupStatistics s = readStatistics(m_store, m_game.engine);
    EXPECT_EQ(s.games, 2);
    EXPECT_LE(s.total, 2 * int64_t(GameState::MaxScore));
    EXPECT_EQ(s.best, 0);
    EXPECT_EQ(s.recent, (std::vector<int32_t>{7, 12}));
}

// Clearing erases this setup's record only; the best results stay.
TEST_F(StatisticsTest, ClearingErasesOnlyThisSetup)
{
    recordGame(m_store, m_game.engine, 50, 1);
    testState(m_game.engine).HighScores[1] = 50;
    storeBestResults(m_store, m_game.engine);
    testState(m_game.engine).NColors = 7;
    recordGame(m_store, m_game.engine, 70, 1);
    testState(m_game.engine).NColors = 6;

    clearStatistics(m_store, m_game.engine);
    EXPECT_EQ(readStatistics(m_store, m_game.engine).games, 0);
    EXPECT_TRUE(m_store.SectionExists(QStringLiteral("HS99356")));
    testState(m_game.engine).NColors = 7;
    EXPECT_EQ(readStatistics(m_store, m_game.engine).games, 1);
}

// Copies of the program ending games at the same moment each add theirs: the
// lock and the fresh read keep every game.
TEST_F(StatisticsTest, CopiesEndingGamesTogetherKeepEveryGame)
{
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 1; i <= 4; ++i) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->start(QStringLiteral(STORE_TOOL),
                             {QStringLiteral("game"), path(), QString::number(10 * i), QString::number(i)});
    }
    for (auto &copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(20000));
        EXPECT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().toStdString();
    }
    const SetupStatistics s = readStatistics(m_store, m_game.engine);
    EXPECT_EQ(s.games, 4);
    EXPECT_EQ(s.total, 100);
    EXPECT_EQ(s.bestStreak, 4);
}
