// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine keeps of a game for the player's statistics and for the
// game kept between runs: the moves made, the longest streak, and a queue of
// next colours put back.
#include "BoardText.h"
#include "EngineTestAccess.h"
#include "FakeHooks.h"

#include <gtest/gtest.h>

namespace {

class GameRecordTest : public ::testing::Test, protected EngineRig
{
protected:
    void SetUp() override
    {
        setBoard(engine, {"1111.....", "2222.....", ".........", ".........", "3........",
                          ".........", "4........", ".4.......", "4.....1.2"});
        testState(engine).NextBalls[1] = 5;
        testState(engine).NextBalls[2] = 6;
        testState(engine).NextBalls[3] = 6;
    }
};

} // namespace

// Two scoring moves in a row make a streak of 2, which stays the longest
// after a move without a line ends the streak; a move that finds no path is
// no move made.
TEST_F(GameRecordTest, MovesAndTheLongestStreakFollowThePlay)
{
    ASSERT_TRUE(engine.MoveBall(6, 8, 4, 0)); // completes the top row
    EXPECT_EQ(engine.movesMade(), 1);
    EXPECT_EQ(engine.longestStreak(), 1);
    ASSERT_TRUE(engine.MoveBall(8, 8, 4, 1)); // completes the second row
    EXPECT_EQ(engine.longestStreak(), 2);
    ASSERT_FALSE(engine.MoveBall(0, 4, 0, 7)); // (0, 7) is walled in
    EXPECT_EQ(engine.movesMade(), 2);
    ASSERT_TRUE(engine.MoveBall(0, 4, 1, 4)); // no line: the streak ends
    EXPECT_EQ(engine.state().Streak, 0);
    EXPECT_EQ(engine.movesMade(), 3);
    EXPECT_EQ(engine.longestStreak(), 2);

    engine.StartNewGame();
    EXPECT_EQ(engine.movesMade(), 0);
    EXPECT_EQ(engine.longestStreak(), 0);
}

// A loaded game counts its moves from the load, and its streak as loaded is
// the longest so far.
TEST_F(GameRecordTest, ALoadedGameStartsItsCountAfresh)
{
    ASSERT_TRUE(engine.MoveBall(0, 4, 1, 4));
    ASSERT_EQ(engine.movesMade(), 1);
    testState(engine).Streak = 3;
    engine.ContinueLoadedGame();
    EXPECT_EQ(engine.movesMade(), 0);
    EXPECT_EQ(engine.longestStreak(), 3);
}

// The move that fills the board ends the game inside the turn; the new game
// it starts has no move made.
TEST_F(GameRecordTest, TheMoveThatEndsTheGameLeavesTheNextGameAtNoMove)
{
    setBoard(engine, {"123", "312", "2.."});
    testState(engine).NColors = 3;
    testState(engine).NGet = 3;
    testState(engine).NPut = 2;
    testState(engine).InitBalls = 2;
    testState(engine).NextBalls[1] = 3;
    testState(engine).NextBalls[2] = 3;
    testState(engine).NextBalls[3] = 0;
    ASSERT_TRUE(engine.MoveBall(0, 2, 1, 2));
    ASSERT_EQ(hooks.gameOvers, 1);
    EXPECT_EQ(engine.movesMade(), 0);
}

// A queue is put back only when it fits the setup: colours 1 to NColors in
// slots 1 to NPut and nothing above.
TEST_F(GameRecordTest, AQueueIsPutBackOnlyWhenItFitsTheSetup)
{
    struct Case { std::array<int32_t, 5> queue; bool taken; };
    const Case cases[] = {
        {{1, 6, 3, 0, 0}, true},
        {{1, 7, 3, 0, 0}, false}, // colour 7 with 6 colours
        {{1, 0, 3, 0, 0}, false}, // an empty slot within the put
        {{1, 2, 3, 4, 0}, false}, // a colour above the put
        {{1, 2, -1, 0, 0}, false},
    };
    for (const Case &c : cases) {
        for (int k = 1; k <= 5; ++k)
            testState(engine).NextBalls[k] = k <= 3 ? 2 : 0;
        hooks.calls.clear();
        EXPECT_EQ(engine.restoreNextBalls(c.queue), c.taken);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(engine.state().NextBalls[k], c.taken ? c.queue[std::size_t(k - 1)] : (k <= 3 ? 2 : 0));
        EXPECT_EQ(hooks.count(HookCall::ShowNextBalls), c.taken ? 1 : 0);
    }
}
