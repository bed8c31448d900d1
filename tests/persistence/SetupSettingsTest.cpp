/*
 * Checks how a board setup travels between an engine and an ini file through readBoardSetup and
 * writeBoardSetup, with the animation speed read from the same store by ProgramSettings. The
 * fixture gives each test its own temporary directory, store and engine. A test fills the store,
 * or leaves it empty, then reads it into an engine and compares the fields.
 */
#include "SetupSettings.h"
#include "ProgramSettings.h"
#include "TestGame.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SetupSettingsTest : public ::testing::Test
{
protected:
    SetupSettingsTest() : m_store(m_dir.filePath(QStringLiteral("Quorvel.ini"))) {}

    void put(const char *name, const char *text)
    {
        m_store.WriteText(QString(), QString::fromLatin1(name), QString::fromLatin1(text));
    }

    // Must stay declared before m_store, whose constructor takes a path inside this directory.
    QTemporaryDir m_dir;
    SettingsStore m_store;
    TestGame m_game;
};

TEST_F(SetupSettingsTest, EmptyStoreGivesTheDefaultSetup)
{
    GameEngine &e = m_game.engine;
    // Moved off the defaults first, so that the checks below prove the read assigned them.
    e.BWidth = e.BHeight = 4;
    e.NPut = 2;
    readBoardSetup(m_store, e);
    EXPECT_EQ(e.SetupScheme, -1);
    EXPECT_EQ(e.BHeight, 9);
    EXPECT_EQ(e.BWidth, 9);
    EXPECT_EQ(e.NPut, 3);
    EXPECT_EQ(e.NGet, 5);
    EXPECT_EQ(e.NColors, 6);
    EXPECT_EQ(e.InitBalls, 3);
    EXPECT_EQ(ProgramSettings(m_store).animSpeed(), 50);
}

TEST_F(SetupSettingsTest, SetupWrittenAtShutDownIsReadBack)
{
    GameEngine &e = m_game.engine;
    e.SetupScheme = 2;
    e.BWidth = 10;
    e.BHeight = 4;
    e.NPut = 5;
    e.NGet = 7;
    e.NColors = 8;
    // The most this board takes: 10 * 4 - 1.
    e.InitBalls = 39;
    writeBoardSetup(m_store, e);
    TestGame other;
    readBoardSetup(m_store, other.engine);
    const GameEngine &o = other.engine;
    EXPECT_EQ(o.SetupScheme, 2);
    EXPECT_EQ(o.BWidth, 10);
    EXPECT_EQ(o.BHeight, 4);
    EXPECT_EQ(o.NPut, 5);
    EXPECT_EQ(o.NGet, 7);
    EXPECT_EQ(o.NColors, 8);
    EXPECT_EQ(o.InitBalls, 39);
    EXPECT_EQ(m_store.ReadText(QString(), QStringLiteral("NColors"), QString()), QStringLiteral("8"));
}

// Stored values outside their ranges are brought to the nearest bound, the
// initial balls within the bounds of the setup as it is brought in.
TEST_F(SetupSettingsTest, OutOfRangeValuesGoToTheNearestBound)
{
    put("Setup Scheme", "-7");
    put("BHeight", "12");
    put("BWidth", "-3");
    // 258 and $103 (259) have low bytes 2 and 3, both in range, so a value narrowed before
    // clamping would fail here.
    put("NPut", "258");
    put("NGet", "1");
    put("NColors", "$103");
    put("InitBalls", "1000");
    put("Anim Speed", "-5");
    GameEngine &e = m_game.engine;
    readBoardSetup(m_store, e);
    EXPECT_EQ(e.SetupScheme, -1);
    EXPECT_EQ(e.BHeight, 10);
    EXPECT_EQ(e.BWidth, 3);
    EXPECT_EQ(e.NPut, 5);
    EXPECT_EQ(e.NGet, 3);
    EXPECT_EQ(e.NColors, 8);
    // The upper bound follows the clamped board: 10 * 3 - 1 = 29.
    EXPECT_EQ(e.InitBalls, 29);
    EXPECT_EQ(ProgramSettings(m_store).animSpeed(), 0);

    put("InitBalls", "0");
    put("Anim Speed", "0x7FFFFFFF");
    readBoardSetup(m_store, e);
    // The lower bound is the clamped NPut, 5.
    EXPECT_EQ(e.InitBalls, 5);
    EXPECT_EQ(ProgramSettings(m_store).animSpeed(), 100);
}

// A value that is not text stops the read before anything is assigned.
TEST_F(SetupSettingsTest, FailedReadAssignsNothing)
{
    put("BWidth", "5");
    m_store.WriteText(QString(), QStringLiteral("NGet"), QStringLiteral("4"));
    {
        // Written past the store, since WriteText takes only text; the block closes this second
        // handle before the read.
        QSettings raw(m_dir.filePath(QStringLiteral("Quorvel.ini")), QSettings::IniFormat);
        raw.setValue(QStringLiteral("NColors"), QStringList{QStringLiteral("7"), QStringLiteral("8")});
        raw.sync();
    }
    GameEngine &e = m_game.engine;
    try {
        readBoardSetup(m_store, e);
        ADD_FAILURE() << "read a list as a number";
    } catch (const StoreError &error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'NColors'");
    }
    // The stored 5 and 4 are valid, so a read that assigned fields one by one could leave them
    // here.
    EXPECT_EQ(e.BWidth, 9);
    EXPECT_EQ(e.NGet, 5);
}

} // namespace
