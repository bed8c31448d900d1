// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardText.h"
#include "EngineTestAccess.h"
#include "FakeHooks.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class MoveTest : public ::testing::Test, protected EngineRig
{
protected:
    void SetUp() override
    {
        testState(engine).NextBalls[1] = 1;
        testState(engine).NextBalls[2] = 2;
        testState(engine).NextBalls[3] = 3;
    }

    // The cells the ball entered, in order: every second redraw of the walk.
    std::vector<std::pair<int, int>> walk() const
    {
        std::vector<std::pair<int, int>> cells;
        bool entered = false;
        for (const HookCall &c : hooks.calls) {
            if (c.kind == HookCall::PlayEffect && c.a == static_cast<int>(Effect::Move))
                continue;
            if (c.kind != HookCall::RedrawCell)
                continue;
            if (entered)
                cells.emplace_back(c.a, c.b);
            entered = !entered;
        }
        return cells;
    }

    bool noMarks() const
    {
        for (int c = 0; c < engine.state().BWidth; ++c)
            for (int r = 0; r < engine.state().BHeight; ++r)
                if (engine.state().Board[c][r] >= 10)
                    return false;
        return true;
    }
};

} // namespace

// Among shortest paths the ball takes, at every cell, the first step in the
// order left, right, up, down that brings it nearer.
TEST_F(MoveTest, WalkPrefersLeftRightUpDown)
{
    struct Case
    {
        int sc, sr, dc, dr;
        std::vector<std::pair<int, int>> path;
        std::vector<std::pair<int, int>> walls;
    };
    const Case cases[] = {
        {2, 2, 0, 0, {{1, 2}, {0, 2}, {0, 1}, {0, 0}}, {}},
        {0, 0, 2, 2, {{1, 0}, {2, 0}, {2, 1}, {2, 2}}, {}},
        {4, 4, 4, 5, {{4, 5}}, {}},
        // a wall straight ahead: going round it left and right are equally
        // short, and left wins; up and down likewise, and up wins
        {4, 2, 4, 4, {{3, 2}, {3, 3}, {3, 4}, {4, 4}}, {{4, 3}}},
        {2, 4, 4, 4, {{2, 3}, {3, 3}, {4, 3}, {4, 4}}, {{3, 4}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.sc << ',' << c.sr);
        testState(engine).BWidth = testState(engine).BHeight = 9;
        for (auto &column : testState(engine).Board)
            column.fill(0);
        testState(engine).Board[c.sc][c.sr] = 4;
        testState(engine).Board[8][8] = 1; // keeps the board from being empty
        for (auto [col, row] : c.walls)
            testState(engine).Board[col][row] = 2;
        // the puts go to the last empty cells, (8, 7), (8, 6) and (8, 5)
        const int free = 81 - 2 - static_cast<int>(c.walls.size());
        random.script = {50, free - 1, 50, free - 2, 50, free - 3};
        hooks.calls.clear();

        ASSERT_TRUE(engine.MoveBall(c.sc, c.sr, c.dc, c.dr));
        std::vector<std::pair<int, int>> entered;
        const auto redraws = hooks.only(HookCall::RedrawCell);
        for (std::size_t i = 1; i < 2 * c.path.size(); i += 2)
            entered.emplace_back(redraws[i].a, redraws[i].b);
        EXPECT_EQ(entered, c.path);
        EXPECT_EQ(hooks.countEffect(Effect::Move), static_cast<int>(c.path.size()));
        EXPECT_EQ(engine.state().Board[c.dc][c.dr], 4);
        EXPECT_EQ(engine.state().Board[c.sc][c.sr], 0);
        EXPECT_TRUE(noMarks());
    }
}

// The wave goes round walls: the ball takes the only way, through the gap.
TEST_F(MoveTest, FindsTheWayThroughAGap)
{
    setBoard(engine, {"1....", "222.2", ".....", "....."});
    random.script = {50, 14, 50, 13, 50, 12}; // the puts fill column 4
    ASSERT_TRUE(engine.MoveBall(0, 0, 0, 2));
    EXPECT_EQ(engine.state().Board[0][0], 0);
    EXPECT_EQ(engine.state().Board[0][2], 1);
    // the ball went right, then through column 3 and back along row 2
    EXPECT_EQ(hooks.countEffect(Effect::Move), 8);
    EXPECT_TRUE(noMarks());
}

// No path: the Error effect, nothing changes, the ball keeps its cell and
// the snapshot has been taken all the same.
TEST_F(MoveTest, NoPathLeavesTheBoardAsItWas)
{
    setBoard(engine, {"1.2..", "222..", ".....", "....3"});
    testState(engine).Score = 40;
    const std::string before = boardText(engine);
    EXPECT_FALSE(engine.MoveBall(0, 0, 4, 2));
    EXPECT_EQ(boardText(engine), before);
    EXPECT_EQ(engine.state().Score, 40);
    EXPECT_EQ(hooks.countEffect(Effect::Error), 1);
    EXPECT_EQ(hooks.countEffect(Effect::Move), 0);
    EXPECT_EQ(hooks.count(HookCall::ShowNextBalls), 0);
    EXPECT_TRUE(engine.state().UndoAvailable);
    EXPECT_TRUE(noMarks());
    // the board is switched off for the attempt and on again at its end
    const auto inputs = hooks.only(HookCall::SetBoardInput);
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].a, 0);
    EXPECT_EQ(inputs[1].a, 1);
    EXPECT_EQ(hooks.calls.back().kind, HookCall::FocusBoard);
}

// A move that completes no line puts the queued balls; one that completes a
// line scores and puts nothing.
TEST_F(MoveTest, MoveEndsInLinesOrInTheNextBalls)
{
    setBoard(engine, {".........", ".........", ".........", ".........", "1111.....",
                      ".........", ".........", ".........", "....1...2"});
    testState(engine).NextBalls[1] = 2;
    testState(engine).NextBalls[2] = 3;
    testState(engine).NextBalls[3] = 4;
    random.script = {50, 0, 50, 0, 50, 0}; // puts go to (0, 0), (0, 1), (0, 2)
    ASSERT_TRUE(engine.MoveBall(4, 8, 3, 7));
    EXPECT_EQ(boardText(engine).substr(0, 11), "2......../3");
    EXPECT_EQ(ballCount(engine), 6 + 3);
    EXPECT_EQ(engine.state().Score, 0);

    hooks.calls.clear();
    ASSERT_TRUE(engine.MoveBall(3, 7, 4, 4));
    EXPECT_EQ(engine.state().Score, 5);
    EXPECT_EQ(engine.state().Board[0][4], 0);
    const std::vector<HookCall> shown = {{HookCall::ShowScore, 5}};
    EXPECT_EQ(hooks.only(HookCall::ShowScore), shown);
    EXPECT_EQ(hooks.count(HookCall::ShowBonus), 0); // bonus 0 is not shown
}

// Each step waits (6 x AnimSpeed) div 10 ms; at speed 0 the wait is still
// asked for, so window events keep flowing.
TEST_F(MoveTest, StepsArePaced)
{
    for (int speed : {0, 55, 100}) {
        setBoard(engine, {"1....", ".....", "....2"});
        testState(engine).AnimSpeed = speed;
        hooks.calls.clear();
        ASSERT_TRUE(engine.MoveBall(0, 0, 3, 0));
        const auto delays = hooks.only(HookCall::PaceDelay);
        ASSERT_GE(delays.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(delays[i].a, 6 * speed / 10);
    }
}

// The place climbs past every table score the new score exceeds; equal
// scores are not passed; place 1 makes the score the best result.
TEST_F(MoveTest, ScoringMoveClimbsTheTable)
{
    struct Case { int32_t table[3]; int32_t scoreBefore; int32_t rankBefore; std::vector<int> ranks; int rank; int best; };
    const Case cases[] = {
        {{0, 0, 0}, 0, 4, {3, 2, 1}, 1, 5},
        {{50, 20, 5}, 0, 4, {}, 4, 50},
        {{50, 20, 4}, 0, 4, {3}, 3, 50},
        {{50, 19, 4}, 15, 3, {2}, 2, 50},
        {{25, 10, 4}, 15, 3, {2}, 2, 25},
        {{19, 10, 4}, 15, 2, {1}, 1, 20},
        {{10, 10, 4}, 40, 1, {}, 1, 45},
    };
    for (const Case &c : cases) {
        setBoard(engine, {".........", ".........", ".........", ".........", "1111.....",
                          ".........", ".........", "...1.....", "........2"});
        for (int p = 1; p <= 3; ++p)
            testState(engine).HighScores[p] = c.table[p - 1];
        testState(engine).Score = c.scoreBefore;
        testState(engine).Rank = c.rankBefore;
        testState(engine).BestResult = -1;
        testState(engine).Streak = 0;
        hooks.calls.clear();
        ASSERT_TRUE(engine.MoveBall(3, 7, 4, 4));
        std::vector<int> ranks;
        for (const HookCall &h : hooks.only(HookCall::ShowRank))
            ranks.push_back(h.a);
        EXPECT_EQ(ranks, c.ranks) << "score " << engine.state().Score;
        EXPECT_EQ(engine.state().Rank, c.rank);
        if (c.rank == 1) {
            EXPECT_EQ(engine.state().BestResult, c.best);
            const std::vector<HookCall> shown = hooks.only(HookCall::ShowBestResult);
            ASSERT_FALSE(shown.empty()) << "score " << engine.state().Score;
            EXPECT_EQ(shown.back().a, c.best);
        } else {
            EXPECT_EQ(hooks.count(HookCall::ShowBestResult), 0);
        }
    }
}

// A bonus is shown after the best result, so the bonus is what the panel shows.
TEST_F(MoveTest, BonusIsShownAfterTheBestResult)
{
    setBoard(engine, {".........", ".........", ".........", ".........", "11111111.",
                      ".........", ".........", "........1", "2........"});
    ASSERT_TRUE(engine.MoveBall(8, 7, 8, 4));
    EXPECT_EQ(engine.state().Score, 16);
    ASSERT_GE(hooks.calls.size(), 4u);
    const auto last = std::vector<HookCall>(hooks.calls.end() - 4, hooks.calls.end());
    const std::vector<HookCall> expected = {{HookCall::ShowBestResult, 16}, {HookCall::ShowBonus, 7},
                                            {HookCall::SetBoardInput, 1}, {HookCall::FocusBoard}};
    EXPECT_EQ(last, expected);
}

// A score at its ceiling stays there: a scoring move never wraps it round.
TEST_F(MoveTest, ScoreStopsAtItsCeiling)
{
    for (int32_t before : {GameState::MaxScore - 2, GameState::MaxScore}) {
        setBoard(engine, {".........", ".........", ".........", ".........", "1111.....",
                          ".........", ".........", "...1.....", "........2"});
        testState(engine).Score = before;
        testState(engine).Streak = 0;
        testState(engine).Rank = 4;
        ASSERT_TRUE(engine.MoveBall(3, 7, 4, 4));
        EXPECT_EQ(engine.state().Score, GameState::MaxScore);
        EXPECT_EQ(engine.state().Rank, 1);
    }
}
