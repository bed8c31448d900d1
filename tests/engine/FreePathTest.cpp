// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardText.h"
#include "EngineTestAccess.h"
#include "FakeHooks.h"
#include "FreePath.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The cells the ball entered in the move just made: every second redraw of
// the walk, one per Move effect.
std::vector<PathCell> walked(const FakeHooks &hooks)
{
    const auto redraws = hooks.only(HookCall::RedrawCell);
    const int steps = hooks.countEffect(Effect::Move);
    std::vector<PathCell> cells;
    for (int i = 1; i < 2 * steps; i += 2)
        cells.push_back(PathCell{uint8_t(redraws[std::size_t(i)].a), uint8_t(redraws[std::size_t(i)].b)});
    return cells;
}

} // namespace

// The way shown before a move is the way the move then takes, on boards of
// every shape with walls of every density, and no way where the move finds
// none.
TEST(FreePathTest, IsTheWayTheBallWalks)
{
    std::mt19937 dice(2027);
    int moved = 0;
    int blocked = 0;
    for (int round = 0; round < 400; ++round) {
        EngineRig rig;
        GameState &state = testState(rig.engine);
        state.BWidth = 3 + int(dice() % 8);
        state.BHeight = 3 + int(dice() % 8);
        state.NColors = 8;
        state.NGet = 7; // no line completes: the walk is all that happens
        const int density = int(dice() % 60);
        for (int c = 0; c < state.BWidth; ++c)
            for (int r = 0; r < state.BHeight; ++r)
                state.Board[c][r] = int(dice() % 100) < density ? 1 + int(dice() % 8) : 0;
        const int sc = int(dice() % unsigned(state.BWidth));
        const int sr = int(dice() % unsigned(state.BHeight));
        int dc = int(dice() % unsigned(state.BWidth));
        int dr = int(dice() % unsigned(state.BHeight));
        if (dc == sc && dr == sr)
            continue;
        state.Board[sc][sr] = 3;
        state.Board[dc][dr] = 0;
        const std::vector<PathCell> shown = freePath(state, sc, sr, dc, dr);
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << boardText(rig.engine));
        const bool arrived = rig.engine.MoveBall(uint8_t(sc), uint8_t(sr), uint8_t(dc), uint8_t(dr));
        EXPECT_EQ(!shown.empty(), arrived);
        EXPECT_EQ(shown, walked(rig.hooks));
        (arrived ? moved : blocked) += 1;
    }
    // both outcomes came up often
    EXPECT_GT(moved, 100);
    EXPECT_GT(blocked, 20);
}

// No way to a ball, to the source itself or beyond the board in play.
TEST(FreePathTest, NoWayToCellsThatTakeNoBall)
{
    EngineRig rig;
    setBoard(rig.engine, {"1.2", "...", "..."});
    const GameState &state = rig.engine.state();
    EXPECT_TRUE(freePath(state, 0, 0, 2, 0).empty()); // a ball there
    EXPECT_TRUE(freePath(state, 0, 0, 0, 0).empty());
    EXPECT_TRUE(freePath(state, 0, 0, 3, 0).empty());
    EXPECT_TRUE(freePath(state, 0, 0, 0, -1).empty());
    EXPECT_EQ(freePath(state, 0, 0, 1, 0), (std::vector<PathCell>{{1, 0}}));
}
