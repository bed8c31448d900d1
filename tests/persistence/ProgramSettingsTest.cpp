// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineStore.h"
#include "EngineTestAccess.h"
#include "ProgramSettings.h"
#include "TestGame.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

// The stored setup of an engine: SetupScheme, BHeight, BWidth, NPut, NGet,
// NColors, InitBalls.
using StoredSetup = std::array<int32_t, 7>;

StoredSetup setupOf(const GameEngine &e)
{
    return {e.state().SetupScheme, e.state().BHeight, e.state().BWidth, e.state().NPut, e.state().NGet, e.state().NColors, e.state().InitBalls};
}

class ProgramSettingsTest : public ::testing::Test
{
protected:
    ProgramSettingsTest() : m_store(m_dir.filePath(QStringLiteral("Quorvel.ini"))) {}

    void put(const char *name, const char *text)
    {
        m_store.WriteText(QString(), QString::fromLatin1(name), QString::fromLatin1(text));
    }

    QTemporaryDir m_dir;
    SettingsStore m_store;
    TestGame m_game;
};

TEST_F(ProgramSettingsTest, EmptyStoreGivesTheDefaultSetup)
{
    GameEngine &e = m_game.engine;
    testState(e).BWidth = testState(e).BHeight = 4;
    testState(e).NPut = 2;
    readSetupInto(ProgramSettings(m_store), e);
    EXPECT_EQ(setupOf(e), (StoredSetup{-1, 9, 9, 3, 5, 6, 3}));
    EXPECT_EQ(ProgramSettings(m_store).animSpeed(), 50);
    EXPECT_EQ(ProgramSettings(m_store).soundVolume(), 100);
    EXPECT_EQ(ProgramSettings(m_store).musicVolume(), 100);
    EXPECT_TRUE(ProgramSettings(m_store).option(ProgramSettings::Option::ShowPath));
}

TEST_F(ProgramSettingsTest, SetupWrittenAtShutDownIsReadBack)
{
    GameEngine &e = m_game.engine;
    testState(e).SetupScheme = 2;
    testState(e).BWidth = 10;
    testState(e).BHeight = 4;
    testState(e).NPut = 5;
    testState(e).NGet = 6;
    testState(e).NColors = 8;
    testState(e).InitBalls = 39;
    ProgramSettings(m_store).writeSetup(e);
    TestGame other;
    readSetupInto(ProgramSettings(m_store), other.engine);
    EXPECT_EQ(setupOf(other.engine), (StoredSetup{2, 4, 10, 5, 6, 8, 39}));
    EXPECT_EQ(m_store.ReadText(QString(), QStringLiteral("NColors"), QString()), QStringLiteral("8"));
}

// Stored values outside their ranges are brought to the nearest bound, the
// initial balls within the bounds of the setup as it is brought in.
TEST_F(ProgramSettingsTest, OutOfRangeValuesGoToTheNearestBound)
{
    put("Setup Scheme", "-7");
    put("BHeight", "12");
    put("BWidth", "-3");
    put("NPut", "258");
    put("NGet", "1");
    put("NColors", "$103");
    put("InitBalls", "1000");
    put("Anim Speed", "-5");
    put("Sound Volume", "-1");
    put("Music Volume", "101");
    GameEngine &e = m_game.engine;
    readSetupInto(ProgramSettings(m_store), e);
    EXPECT_EQ(setupOf(e), (StoredSetup{-1, 10, 3, 5, 3, 8, 29}));
    EXPECT_EQ(ProgramSettings(m_store).animSpeed(), 0);
    EXPECT_EQ(ProgramSettings(m_store).soundVolume(), 0);
    EXPECT_EQ(ProgramSettings(m_store).musicVolume(), 100);

    put("InitBalls", "0");
    put("Anim Speed", "0x7FFFFFFF");
    readSetupInto(ProgramSettings(m_store), e);
    EXPECT_EQ(e.state().InitBalls, 5);
    EXPECT_EQ(ProgramSettings(m_store).animSpeed(), 100);
}

// The line length is held to what the board allows: its larger side, and 6
// once that side is 8 or more.
TEST_F(ProgramSettingsTest, LineLengthFollowsTheBoard)
{
    struct Case { const char *width, *height, *get; int expected; };
    const Case cases[] = {
        {"3", "3", "7", 3}, {"5", "4", "7", 5}, {"7", "7", "7", 7}, {"10", "4", "7", 6},
        {"3", "8", "7", 6}, {"9", "9", "6", 6}, {"4", "3", "3", 3},
    };
    for (const Case &c : cases) {
        put("BWidth", c.width);
        put("BHeight", c.height);
        put("NGet", c.get);
        readSetupInto(ProgramSettings(m_store), m_game.engine);
        EXPECT_EQ(m_game.engine.state().NGet, c.expected) << c.width << " by " << c.height;
    }
}

// A music path longer than any path can be is refused for the default.
TEST_F(ProgramSettingsTest, MusicPathLongerThanAPathIsRefused)
{
    const QString def = QStringLiteral("/usr/lib/quorvel/Clouds.mid");
    EXPECT_EQ(ProgramSettings(m_store).musicFile(def), def);
    const QString longest = QLatin1Char('/') + QString(PATH_MAX - 2, QLatin1Char('m'));
    m_store.WriteText(QString(), QStringLiteral("MIDI Music"), longest);
    EXPECT_EQ(ProgramSettings(m_store).musicFile(def), longest);
    m_store.WriteText(QString(), QStringLiteral("MIDI Music"), longest + QLatin1Char('m'));
    EXPECT_EQ(ProgramSettings(m_store).musicFile(def), def);
}

// A value that is not text keeps its default on its own: the values around
// it are read and assigned, and then the failure is reported.
TEST_F(ProgramSettingsTest, UnreadableValueKeepsOnlyItsOwnDefault)
{
    put("BWidth", "5");
    put("BHeight", "4");
    put("NGet", "4");
    put("InitBalls", "7");
    {
        QSettings raw(m_dir.filePath(QStringLiteral("Quorvel.ini")), QSettings::IniFormat);
        raw.setValue(QStringLiteral("NColors"), QStringList{QStringLiteral("7"), QStringLiteral("8")});
        raw.setValue(QStringLiteral("NPut"), QStringList{QStringLiteral("4"), QStringLiteral("5")});
        raw.sync();
    }
    GameEngine &e = m_game.engine;
    testState(e).NColors = 8;
    try {
        readSetupInto(ProgramSettings(m_store), e);
        ADD_FAILURE() << "read a list as a number";
    } catch (const StoreError &error) {
        EXPECT_EQ(error.what(), "Invalid data type for 'NPut' in " + m_store.path().toStdString());
    }
    EXPECT_EQ(e.state().BWidth, 5);
    EXPECT_EQ(e.state().BHeight, 4);
    EXPECT_EQ(e.state().NPut, 3);
    EXPECT_EQ(e.state().NGet, 4);
    EXPECT_EQ(e.state().NColors, 6);
    EXPECT_EQ(e.state().InitBalls, 7);
}

} // namespace
