// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineStore.h"
#include "BestResults.h"
#include "EngineTestAccess.h"
#include "TestGame.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Entry
{
    int32_t score;
    std::string name;
    bool operator==(const Entry &o) const { return score == o.score && name == o.name; }
};
using Table = std::array<Entry, 3>;

std::ostream &operator<<(std::ostream &out, const Entry &e)
{
    return out << e.score << ' ' << e.name;
}

class BestResultsTest : public ::testing::Test
{
protected:
    BestResultsTest() : m_store(m_dir.filePath(QStringLiteral("Quorvel.ini"))) {}

    void storeTable(const Table &table)
    {
        for (int p = 1; p <= 3; ++p) {
            testState(m_game.engine).HighScores[p] = table[p - 1].score;
            testState(m_game.engine).HighScoreNames[p] = table[p - 1].name;
        }
        storeBestResults(m_store, m_game.engine);
    }

    // The table as a new game on the same setup would load it.
    Table storedTable()
    {
        TestGame fresh;
        testState(fresh.engine).BWidth = m_game.engine.state().BWidth;
        testState(fresh.engine).BHeight = m_game.engine.state().BHeight;
        testState(fresh.engine).NPut = m_game.engine.state().NPut;
        testState(fresh.engine).NGet = m_game.engine.state().NGet;
        testState(fresh.engine).NColors = m_game.engine.state().NColors;
        loadBestResultsInto(m_store, fresh.engine);
        Table table;
        for (int p = 1; p <= 3; ++p)
            table[p - 1] = {fresh.engine.state().HighScores[p], fresh.engine.state().HighScoreNames[p]};
        return table;
    }

    // The end of a game as the game-over dialog's OK carries it out.
    void finishGame(int32_t score, const std::string &player)
    {
        GameEngine &e = m_game.engine;
        loadBestResultsInto(m_store, e);
        testState(e).Score = score;
        e.RankFromTable();
        testState(e).PlayerName = player;
        e.EnterResult();
        storeBestResults(m_store, e);
    }

    QTemporaryDir m_dir;
    SettingsStore m_store;
    TestGame m_game;
};

TEST_F(BestResultsTest, SectionNamesTheSetup)
{
    GameEngine &e = m_game.engine;
    EXPECT_EQ(bestResultsSection(e), QStringLiteral("HS99356"));
    testState(e).BWidth = 10;
    testState(e).BHeight = 10;
    testState(e).NColors = 7;
    EXPECT_EQ(bestResultsSection(e), QStringLiteral("HS1010357"));
    testState(e).BWidth = 3;
    testState(e).BHeight = 8;
    testState(e).NPut = 2;
    testState(e).NGet = 3;
    testState(e).NColors = 3;
    EXPECT_EQ(bestResultsSection(e), QStringLiteral("HS38233"));
}

// A setup without a stored table has three places of 0 by "Nobody"; a name
// stored empty stays empty.
TEST_F(BestResultsTest, MissingEntriesReadAsNobody)
{
    EXPECT_EQ(storedTable(), (Table{{{0, "Nobody"}, {0, "Nobody"}, {0, "Nobody"}}}));
    m_store.WriteText(QStringLiteral("HS99356"), QStringLiteral("HS Player0"), QString());
    m_store.WriteInteger(QStringLiteral("HS99356"), QStringLiteral("High Score0"), 40);
    EXPECT_EQ(storedTable(), (Table{{{40, ""}, {0, "Nobody"}, {0, "Nobody"}}}));
}

struct EntryCase
{
    const char *rule;
    int32_t score;
    int32_t rank;
    Table after;
};

// A final score enters below every entry that is at least as high, shifting
// the lower places down; a score that passes no place leaves the table alone,
// and OK writes it back all the same.
TEST_F(BestResultsTest, FinalScoreEntersTheTable)
{
    const Table before{{{300, "Ann"}, {200, "Bob"}, {100, "Cy"}}};
    const EntryCase cases[] = {
        {"beats place 1", 350, 1, {{{350, "Zed"}, {300, "Ann"}, {200, "Bob"}}}},
        {"equals place 1", 300, 2, {{{300, "Ann"}, {300, "Zed"}, {200, "Bob"}}}},
        {"between 2 and 1", 250, 2, {{{300, "Ann"}, {250, "Zed"}, {200, "Bob"}}}},
        {"equals place 2", 200, 3, {{{300, "Ann"}, {200, "Bob"}, {200, "Zed"}}}},
        {"beats only place 3", 101, 3, {{{300, "Ann"}, {200, "Bob"}, {101, "Zed"}}}},
        {"equals place 3", 100, 4, before},
        {"below place 3", 5, 4, before},
        {"nothing scored", 0, 4, before},
    };
    for (const EntryCase &c : cases) {
        SCOPED_TRACE(c.rule);
        storeTable(before);
        finishGame(c.score, "Zed");
        EXPECT_EQ(m_game.engine.state().Rank, c.rank);
        EXPECT_EQ(storedTable(), c.after);
    }
}

// The first table of a setup is made by its first finished game, with the
// places never reached stored as 0 and "Nobody".
TEST_F(BestResultsTest, FirstGameCreatesTheTable)
{
    finishGame(0, "Zed");
    EXPECT_TRUE(m_store.SectionExists(QStringLiteral("HS99356")));
    EXPECT_EQ(storedTable(), (Table{{{0, "Nobody"}, {0, "Nobody"}, {0, "Nobody"}}}));
    finishGame(70, "Zed");
    finishGame(90, "Amy");
    EXPECT_EQ(storedTable(), (Table{{{90, "Amy"}, {70, "Zed"}, {0, "Nobody"}}}));
}

// Reset erases the table of the current setup only; memory keeps its table.
TEST_F(BestResultsTest, ResetErasesOnlyThisSetup)
{
    storeTable({{{300, "Ann"}, {200, "Bob"}, {100, "Cy"}}});
    GameEngine &e = m_game.engine;
    testState(e).BWidth = 10;
    testState(e).BHeight = 10;
    storeTable({{{50, "Dee"}, {40, "Eve"}, {30, "Fay"}}});

    eraseBestResults(m_store, e);
    EXPECT_EQ(e.state().HighScores[1], 50);
    EXPECT_FALSE(m_store.SectionExists(QStringLiteral("HS1010356")));
    EXPECT_EQ(storedTable(), (Table{{{0, "Nobody"}, {0, "Nobody"}, {0, "Nobody"}}}));
    testState(e).BWidth = 9;
    testState(e).BHeight = 9;
    EXPECT_EQ(storedTable(), (Table{{{300, "Ann"}, {200, "Bob"}, {100, "Cy"}}}));
}

// A loaded table ranks the current score: places passed are shown in turn.
TEST_F(BestResultsTest, LoadedTableRanksTheScore)
{
    storeTable({{{300, "Ann"}, {200, "Bob"}, {100, "Cy"}}});
    GameEngine &e = m_game.engine;
    testState(e).HighScores.fill(0);
    testState(e).Score = 250;
    loadBestResultsInto(m_store, e);
    m_game.hooks.ranksShown.clear();
    e.RankFromTable();
    EXPECT_EQ(e.state().Rank, 2);
    EXPECT_EQ(e.state().BestResult, 300);
    EXPECT_EQ(m_game.hooks.ranksShown, (std::vector<int32_t>{4, 3, 2}));
}

// Two copies of the program end their games one after the other, each with
// the table it loaded when its game began: both results stay.
TEST_F(BestResultsTest, ResultOfAnotherRunningCopyStays)
{
    storeTable({{{300, "Ann"}, {200, "Bob"}, {100, "Cy"}}});
    SettingsStore theirStore(m_dir.filePath(QStringLiteral("Quorvel.ini")));
    TestGame theirs;
    loadBestResultsInto(m_store, m_game.engine);
    loadBestResultsInto(theirStore, theirs.engine);

    testState(theirs.engine).Score = 250;
    testState(theirs.engine).PlayerName = "Dee";
    enterBestResultInto(theirStore, theirs.engine);
    EXPECT_EQ(theirs.engine.state().Rank, 2);

    GameEngine &mine = m_game.engine;
    testState(mine).Score = 220;
    testState(mine).PlayerName = "Eve";
    // the place reached against the table loaded at the start of the game
    testState(mine).Rank = 2;
    enterBestResultInto(m_store, mine);
    EXPECT_EQ(mine.state().Rank, 3);
    EXPECT_EQ(storedTable(), (Table{{{300, "Ann"}, {250, "Dee"}, {220, "Eve"}}}));
    EXPECT_EQ(mine.state().HighScores[2], 250);
    EXPECT_EQ(mine.state().HighScoreNames[3], "Eve");

    // a score that no longer passes any place writes the table back as it is
    testState(mine).Score = 150;
    testState(mine).Rank = 3;
    enterBestResultInto(m_store, mine);
    EXPECT_EQ(mine.state().Rank, 4);
    EXPECT_EQ(storedTable(), (Table{{{300, "Ann"}, {250, "Dee"}, {220, "Eve"}}}));
}

// At game over a score equal to a stored one goes below it: the older
// result keeps its place.
TEST_F(BestResultsTest, GameOverPlacesATieBelowTheOlderResult)
{
    struct Case { int32_t score; int32_t place; Table after; };
    const Case cases[] = {
        {300, 2, {{{300, "Ann"}, {300, "Dee"}, {200, "Bob"}}}},
        {200, 3, {{{300, "Ann"}, {200, "Bob"}, {200, "Dee"}}}},
        {100, 4, {{{300, "Ann"}, {200, "Bob"}, {100, "Cy"}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.score);
        storeTable({{{300, "Ann"}, {200, "Bob"}, {100, "Cy"}}});
        GameEngine &e = m_game.engine;
        testState(e).Score = c.score;
        testState(e).PlayerName = "Dee";
        testState(e).Rank = 1;
        enterBestResultInto(m_store, e);
        EXPECT_EQ(e.state().Rank, c.place);
        EXPECT_EQ(storedTable(), c.after);
    }
}

// Copies of the program ending their games at the same moment take turns
// with the table, and every result stays.
TEST_F(BestResultsTest, CopiesEndingTogetherLoseNothing)
{
    const QString path = m_dir.filePath(QStringLiteral("Quorvel.ini"));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        eraseBestResults(m_store, m_game.engine);
        std::vector<std::unique_ptr<QProcess>> copies;
        const char *names[] = {"Ann", "Bob", "Cy"};
        for (int i = 0; i < 3; ++i) {
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->start(QStringLiteral(STORE_TOOL),
                                 {QStringLiteral("result"), path, QString::number(100 * (i + 1)),
                                  QString::fromLatin1(names[i])});
        }
        for (auto &copy : copies) {
            ASSERT_TRUE(copy->waitForFinished(20000));
            EXPECT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().toStdString();
        }
        EXPECT_EQ(storedTable(), (Table{{{300, "Cy"}, {200, "Bob"}, {100, "Ann"}}}));
    }
}

TEST_F(BestResultsTest, StoreFailureIsReported)
{
    QFile blocker(m_dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore store(blocker.fileName() + QStringLiteral("/Quorvel.ini"));
    try {
        storeBestResults(store, m_game.engine);
        ADD_FAILURE() << "stored into a store that cannot be created";
    } catch (const StoreError &e) {
        EXPECT_EQ(e.what(), "Failed to create key HS99356 in " + store.path().toStdString() + ": " + std::strerror(ENOTDIR));
    }
}

} // namespace
