// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardText.h"
#include "EngineTestAccess.h"
#include "FakeHooks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ClickTest : public ::testing::Test, protected EngineRig
{
protected:
    void SetUp() override
    {
        // a ball of colour 1 at (0, 0), one of colour 2 at (4, 0), and a
        // walled-in corner at (4, 4) that no ball can reach
        setBoard(engine, {"1...2", ".....", ".....", "...33", "...3."});
        testState(engine).NPut = 2;
        testState(engine).NextBalls[1] = 2;
        testState(engine).NextBalls[2] = 3;
        hooks.calls.clear();
    }
    bool redrawn(int col, int row) const
    {
        return std::find(hooks.calls.begin(), hooks.calls.end(), HookCall{HookCall::RedrawCell, col, row})
            != hooks.calls.end();
    }
};

} // namespace

// With no ball selected an empty cell does nothing and a ball is selected.
TEST_F(ClickTest, FirstClickSelectsABall)
{
    EXPECT_EQ(engine.clickCell(1, 1), ClickOutcome::Nothing);
    EXPECT_FALSE(engine.state().Selected);
    EXPECT_EQ(engine.clickCell(4, 0), ClickOutcome::Selected);
    EXPECT_TRUE(engine.state().Selected);
    EXPECT_EQ(engine.state().SelCol, 4);
    EXPECT_EQ(engine.state().SelRow, 0);
    EXPECT_EQ(engine.state().JumpPhase, 0);
    EXPECT_TRUE(engine.clickSends(1, 1));
    EXPECT_FALSE(engine.clickSends(0, 0));
}

// A click on another ball picks that one; the first comes to rest, drawn.
TEST_F(ClickTest, ClickOnAnotherBallPicksIt)
{
    engine.clickCell(4, 0);
    hooks.calls.clear();
    EXPECT_EQ(engine.clickCell(0, 0), ClickOutcome::Picked);
    EXPECT_TRUE(redrawn(4, 0));
    EXPECT_TRUE(engine.state().Selected);
    EXPECT_EQ(engine.state().SelCol, 0);
    EXPECT_EQ(engine.state().SelRow, 0);
    EXPECT_EQ(hooks.count(HookCall::SetBoardInput), 0);
}

// A click on an empty cell sends the selected ball: a whole turn, after
// which nothing is selected; a cell it cannot reach keeps it selected.
TEST_F(ClickTest, ClickOnAnEmptyCellSendsTheBall)
{
    engine.clickCell(0, 0);
    EXPECT_EQ(engine.clickCell(4, 4), ClickOutcome::Blocked);
    EXPECT_TRUE(engine.state().Selected);
    EXPECT_EQ(hooks.countEffect(Effect::Error), 1);
    EXPECT_EQ(engine.state().Board[0][0], 1);

    EXPECT_EQ(engine.clickCell(2, 2), ClickOutcome::Moved);
    EXPECT_FALSE(engine.state().Selected);
    EXPECT_EQ(engine.state().Board[0][0], 0);
    EXPECT_EQ(engine.state().Board[2][2], 1);
    EXPECT_EQ(engine.state().JumpPhase, 0);
    // the turn ended with the queued balls
    EXPECT_EQ(ballCount(engine), 7);
    EXPECT_FALSE(engine.clickSends(1, 1));
}

// The selected ball jumps through three phases and is heard as it leaves
// the ground; putting it down ends the jump where it is.
TEST_F(ClickTest, JumpAndCancel)
{
    EXPECT_FALSE(engine.cancelSelection());
    engine.clickCell(4, 0);
    hooks.calls.clear();
    // down (0) after the click, then at rest (1) with the sound, up (2), down
    for (int step = 1; step <= 6; ++step) {
        const int heardBefore = hooks.countEffect(Effect::Jump);
        engine.advanceJump();
        EXPECT_EQ(engine.state().JumpPhase, step % 3) << "step " << step;
        EXPECT_EQ(hooks.countEffect(Effect::Jump) - heardBefore, step % 3 == 1 ? 1 : 0) << "step " << step;
    }
    EXPECT_EQ(hooks.count(HookCall::RedrawCell, 4), 6);

    hooks.calls.clear();
    EXPECT_TRUE(engine.cancelSelection());
    EXPECT_FALSE(engine.state().Selected);
    EXPECT_EQ(engine.state().JumpPhase, 1);
    EXPECT_TRUE(redrawn(4, 0));
    EXPECT_EQ(hooks.count(HookCall::StopJump), 1);
}
