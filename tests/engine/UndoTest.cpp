// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardText.h"
#include "EngineTestAccess.h"
#include "FakeHooks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UndoTest : public ::testing::Test, protected EngineRig
{
protected:

    void SetUp() override
    {
        // Two balls that can always move to and fro along the bottom row;
        // column 0 is walled off so puts never reach the bottom row.
        setBoard(engine, {"....2....", "....3....", "....2....", "....3....",
                          "....2....", "....3....", "....2....", "45454....", "1.......5"});
        testState(engine).NextBalls[1] = 6;
        testState(engine).NextBalls[2] = 6;
        testState(engine).NextBalls[3] = 6;
    }

    // A move of the ball at (0, 8) to (1, 8) or back.
    void move()
    {
        const bool atLeft = engine.state().Board[0][8] != 0;
        random.script = {50, 0, 50, 0, 50, 0};
        ASSERT_TRUE(engine.MoveBall(atLeft ? 0 : 1, 8, atLeft ? 1 : 0, 8));
    }
    // A move attempt that finds no path: the ball at (8, 8) tries to reach (0, 6).
    void blockedMove()
    {
        ASSERT_FALSE(engine.MoveBall(8, 8, 0, 6));
    }
    void undo()
    {
        // the menu enables the item from UndoAvailable; a disabled item does nothing
        if (engine.state().UndoAvailable)
            engine.UndoMove();
    }
};

} // namespace

// The two flags give three states; every step of a sequence lands in the
// state its table says.
TEST_F(UndoTest, StateTable)
{
    struct Case { const char *steps; bool available; bool justUsed; };
    const Case cases[] = {
        {"", false, false},
        {"m", true, false},
        {"mu", false, true},
        {"muu", false, true},
        {"mum", false, false},
        {"mumm", true, false},
        {"mb", true, false},
        {"mub", false, false},
        {"mubm", true, false},
        {"mur", false, true},
        {"murm", false, false},
        {"murmm", true, false},
        {"mr", false, false},
    };
    for (const Case &c : cases) {
        SetUp();
        testState(engine).UndoAvailable = testState(engine).UndoJustUsed = false;
        for (const char *s = c.steps; *s; ++s) {
            switch (*s) {
            case 'm': move(); break;
            case 'b': blockedMove(); break;
            case 'u': undo(); break;
            case 'r':
                engine.StartNewGame();
                SetUp(); // the same board again, with the flags as the new game left them
                break;
            }
        }
        EXPECT_EQ(engine.state().UndoAvailable, c.available) << c.steps;
        EXPECT_EQ(engine.state().UndoJustUsed, c.justUsed) << c.steps;
        EXPECT_FALSE(engine.state().UndoAvailable && engine.state().UndoJustUsed);
    }
}

// Undo after a move without a line takes back the move and the put, but not
// the queue rolled after the put.
TEST_F(UndoTest, UndoRestoresTheBoardButNotTheQueue)
{
    const std::string before = boardText(engine);
    move();
    ASSERT_NE(boardText(engine), before);
    const int32_t queue1 = engine.state().NextBalls[1];
    testState(engine).Selected = true;
    undo();
    EXPECT_EQ(boardText(engine), before);
    EXPECT_EQ(engine.state().NextBalls[1], queue1);
    EXPECT_FALSE(engine.state().Selected);
    EXPECT_EQ(engine.state().JumpPhase, 1);
    EXPECT_GE(hooks.count(HookCall::StopJump), 1);
    EXPECT_EQ(hooks.calls.back().kind, HookCall::RedrawBoard);
}

// Undo after a scoring move brings back the line, the score, the place and
// the streak; the best result keeps what the move reached.
TEST_F(UndoTest, UndoRestoresScoreRankAndStreakButNotBestResult)
{
    setBoard(engine, {".........", ".........", ".........", ".........", "1111.....",
                      ".........", ".........", "...1.....", "........2"});
    testState(engine).Score = 30;
    testState(engine).Rank = 2;
    testState(engine).Streak = 1;
    testState(engine).HighScores[1] = 32;
    testState(engine).HighScores[2] = 20;
    testState(engine).BestResult = 32;
    const std::string before = boardText(engine);
    ASSERT_TRUE(engine.MoveBall(3, 7, 4, 4));
    ASSERT_EQ(engine.state().Score, 36);
    ASSERT_EQ(engine.state().Rank, 1);
    hooks.calls.clear();
    undo();
    EXPECT_EQ(boardText(engine), before);
    EXPECT_EQ(engine.state().Score, 30);
    EXPECT_EQ(engine.state().Rank, 2);
    EXPECT_EQ(engine.state().Streak, 1);
    EXPECT_EQ(engine.state().BestResult, 36);
    const std::vector<HookCall> shown = {{HookCall::ShowScore, 30}, {HookCall::ShowRank, 2}};
    EXPECT_EQ(hooks.only(HookCall::ShowScore)[0], shown[0]);
    EXPECT_EQ(hooks.only(HookCall::ShowRank)[0], shown[1]);
    EXPECT_EQ(hooks.count(HookCall::ShowBestResult), 0);
}

// A move attempt without a path replaces the snapshot with the unchanged board.
TEST_F(UndoTest, BlockedAttemptReplacesTheSnapshot)
{
    move();
    const std::string afterMove = boardText(engine);
    blockedMove();
    undo();
    EXPECT_EQ(boardText(engine), afterMove);
}

// Undo while paused restores the board and stays paused.
TEST_F(UndoTest, UndoKeepsThePause)
{
    move();
    testState(engine).Paused = true;
    undo();
    EXPECT_TRUE(engine.state().Paused);
    EXPECT_TRUE(engine.state().UndoJustUsed);
}
