// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardText.h"
#include "EngineTestAccess.h"
#include "FakeHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

struct LineCase
{
    const char *name;
    std::vector<const char *> rows;
    int nget;
    int streak;
    int col, row;      // the ball that arrived
    int result, bonus; // what the move adds to the score, and its bonus part
    int removed;       // balls taken off the board
    int gets;          // Get effects: the centre sounds once per line
};

void PrintTo(const LineCase &c, std::ostream *os) { *os << c.name; }

class LinesTest : public ::testing::TestWithParam<LineCase>, protected EngineRig
{
protected:
};

} // namespace

// Every line through the arriving ball scores one point per ball plus the
// bonus for length, full span, several lines, the streak and a cleared board.
TEST_P(LinesTest, ScoresAndRemovesEveryLineThroughTheBall)
{
    const LineCase &c = GetParam();
    setBoard(engine, c.rows);
    testState(engine).NGet = static_cast<uint8_t>(c.nget);
    testState(engine).Streak = c.streak;
    // three different colours queued, so a refill of a cleared board makes no line
    testState(engine).NextBalls[1] = 1;
    testState(engine).NextBalls[2] = 2;
    testState(engine).NextBalls[3] = 3;
    const int before = ballCount(engine);

    int32_t bonus = -1;
    const int32_t result = engine.CheckLines(c.col, c.row, bonus, true);

    EXPECT_EQ(result, c.result);
    EXPECT_EQ(bonus, c.bonus);
    EXPECT_EQ(hooks.countEffect(Effect::Get), c.gets);
    const bool cleared = c.removed == before;
    // a cleared board is refilled at once, each put ball with its own pause
    EXPECT_EQ(hooks.count(HookCall::PaceDelay), c.gets + (cleared ? engine.state().NPut : 0));
    if (cleared) {
        // the queued balls are put at once and the streak starts again
        EXPECT_EQ(ballCount(engine), engine.state().NPut);
        EXPECT_EQ(engine.state().Streak, 0);
    } else {
        EXPECT_EQ(ballCount(engine), before - c.removed);
        EXPECT_EQ(engine.state().Streak, c.result > 0 ? c.streak + 1 : c.streak);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, LinesTest, ::testing::Values(
    LineCase{"FourInARow", {
        ".........", ".........", ".........", ".........", "..1111...",
        ".........", ".........", ".........", "........2"}, 5, 0, 3, 4, 0, 0, 0, 0},
    LineCase{"FiveInARowFromTheMiddle", {
        ".........", ".........", ".........", ".........", "..11111..",
        ".........", ".........", ".........", "........2"}, 5, 0, 4, 4, 5, 0, 5, 5},
    LineCase{"FiveInARowFromTheEnd", {
        ".........", ".........", ".........", ".........", "..11111..",
        ".........", ".........", ".........", "........2"}, 5, 0, 6, 4, 5, 0, 5, 5},
    LineCase{"SixInARow", {
        ".........", ".........", ".........", ".........", ".111111..",
        ".........", ".........", ".........", "........2"}, 5, 0, 4, 4, 7, 1, 6, 6},
    LineCase{"RowAndColumnCrossing", {
        ".........", ".........", "....1....", "....1....", "..11111..",
        "....1....", "....1....", ".........", "........2"}, 5, 0, 4, 4, 20, 10, 9, 10},
    LineCase{"RowColumnAndDiagonal", {
        ".........", ".........", "..1.1....", "...11....", "..11111..",
        "....11...", "....1.1..", ".........", "........2"}, 5, 0, 4, 4, 35, 20, 13, 15},
    LineCase{"FullRow", {
        ".........", ".........", ".........", ".........", "111111111",
        ".........", ".........", ".........", "........2"}, 5, 0, 3, 4, 16, 7, 9, 9},
    LineCase{"FullColumn", {
        "...1.....", "...1.....", "...1.....", "...1.....", "...1.....",
        "...1.....", "...1.....", "...1.....", "...1....2"}, 5, 0, 3, 4, 16, 7, 9, 9},
    LineCase{"CornerToCornerDiagonal", {
        "1........", ".1.......", "..1......", "...1.....", "....1....",
        ".....1...", "......1..", ".......1.", "2.......1"}, 5, 0, 8, 8, 16, 7, 9, 9},
    LineCase{"DiagonalOfSevenOnTenBySeven", {
        "......1...", ".....1....", "....1.....", "...1......",
        "..1.......", ".1........", "1........2"}, 5, 0, 3, 3, 11, 4, 7, 7},
    LineCase{"RowOfTenOnTenBySeven", {
        "..........", "..........", "..........", "1111111111",
        "..........", "..........", ".........2"}, 5, 0, 9, 3, 18, 8, 10, 10},
    LineCase{"ColumnOfSevenOnTenBySeven", {
        "....1.....", "....1.....", "....1.....", "....1.....",
        "....1.....", "....1.....", "....1....2"}, 5, 0, 4, 0, 11, 4, 7, 7},
    LineCase{"SecondScoringMove", {
        ".........", ".........", ".........", ".........", "..11111..",
        ".........", ".........", ".........", "........2"}, 5, 1, 4, 4, 6, 1, 5, 5},
    LineCase{"ThirdScoringMove", {
        ".........", ".........", ".........", ".........", "..11111..",
        ".........", ".........", ".........", "........2"}, 5, 2, 4, 4, 7, 2, 5, 5},
    LineCase{"ClearedBoard", {
        ".........", ".........", ".........", ".........", "..11111..",
        ".........", ".........", ".........", "........."}, 5, 0, 4, 4, 32, 27, 5, 5},
    LineCase{"ClearedThreeByThree", {"...", "111", "..."}, 3, 0, 1, 1, 7, 4, 3, 3},
    // every line beyond the first earns its own length bonus: 0 + 1 + 2, and 2 x 5 x 2
    LineCase{"RowColumnAndDiagonalAllLong", {
        ".........", ".1..1....", "..1.1....", "...11....", "..11111..",
        "....11...", "....1.1..", ".......1.", "........2"}, 5, 0, 4, 4, 41, 23, 16, 18},
    LineCase{"RowAndColumnOfFourWithGetFour", {
        ".........", ".........", "....1....", "....1....", "...1111..",
        "....1....", ".........", ".........", "........2"}, 4, 0, 4, 4, 16, 8, 7, 8},
    LineCase{"ThreeLinesOfThreeWithGetThree", {
        ".........", ".........", ".........", "...11....", "...111...",
        "....11...", ".........", ".........", "........2"}, 3, 0, 4, 4, 21, 12, 7, 9},
    LineCase{"FallingDiagonalOfSevenOnTenBySeven", {
        "1.........", ".1........", "..1.......", "...1......",
        "....1.....", ".....1....", "......1..2"}, 5, 0, 3, 3, 11, 4, 7, 7},
    LineCase{"FallingDiagonalOfSevenOnSevenByTen", {
        "1......", ".1.....", "..1....", "...1...", "....1..",
        ".....1.", "......1", ".......", ".......", "......2"}, 5, 0, 3, 3, 11, 4, 7, 7}
), [](const ::testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

// Lines vanish ball by ball from their top end; a rising diagonal's top end
// is its right end.
TEST(LinesOrder, RisingDiagonalIsRemovedFromItsTopRightEnd)
{
    EngineRig rig;
    FakeHooks &hooks = rig.hooks;
    GameEngine &engine = rig.engine;
    setBoard(engine, {".........", ".........", "......3..", ".....3...", "....3....",
                      "...3.....", "..3......", ".........", "........1"});
    int32_t bonus = 0;
    engine.CheckLines(4, 4, bonus, true);
    const std::vector<HookCall> expected = {
        {HookCall::RedrawCell, 6, 2}, {HookCall::RedrawCell, 5, 3}, {HookCall::RedrawCell, 4, 4},
        {HookCall::RedrawCell, 3, 5}, {HookCall::RedrawCell, 2, 6}};
    EXPECT_EQ(hooks.only(HookCall::RedrawCell), expected);
}

// Rows vanish from their left end, columns and falling diagonals from their
// top end; of two lines the row goes first, and the centre is redrawn with each.
TEST(LinesOrder, EachDirectionIsRemovedFromItsStart)
{
    struct Case
    {
        const char *name;
        std::vector<const char *> rows;
        int col, row;
        std::vector<std::pair<int, int>> order;
    };
    const Case cases[] = {
        {"row", {".....", ".....", "11111", ".....", "....2"}, 2, 2,
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {"column", {"..1..", "..1..", "..1..", "..1..", "..1.2"}, 2, 2,
         {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {"falling diagonal", {"1....", ".1...", "..1..", "...1.", "2...1"}, 2, 2,
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"row, then column", {"..1..", "..1..", "11111", "..1..", "..1.2"}, 2, 2,
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        setBoard(rig.engine, c.rows);
        testState(rig.engine).NGet = 5;
        int32_t bonus = 0;
        ASSERT_GT(rig.engine.CheckLines(static_cast<uint8_t>(c.col), static_cast<uint8_t>(c.row), bonus, true), 0);
        std::vector<std::pair<int, int>> redrawn;
        for (const HookCall &h : rig.hooks.only(HookCall::RedrawCell))
            redrawn.emplace_back(h.a, h.b);
        EXPECT_EQ(redrawn, c.order);
    }
}

// Each ball sounds, then pauses while it still stands, and only then empties
// and is redrawn; the window paints the line shrinking ball by ball.
TEST(LinesOrder, BallStandsThroughItsPause)
{
    EngineRig rig;
    GameEngine &engine = rig.engine;
    setBoard(engine, {".....", "11111", "....2"});
    std::vector<int> ballsAtPause;
    rig.hooks.onPaceDelay = [&] { ballsAtPause.push_back(ballCount(engine)); };
    int32_t bonus = 0;
    engine.CheckLines(2, 1, bonus, true);
    EXPECT_EQ(ballsAtPause, (std::vector<int>{6, 5, 4, 3, 2}));

    std::vector<HookCall::Kind> steps;
    for (const HookCall &h : rig.hooks.calls)
        steps.push_back(h.kind);
    std::vector<HookCall::Kind> expected;
    for (int i = 0; i < 5; ++i)
        expected.insert(expected.end(), {HookCall::PlayEffect, HookCall::PaceDelay, HookCall::RedrawCell});
    EXPECT_EQ(steps, expected);
}

// A streak or score near the end of the integers neither wraps round nor
// runs past its ceiling.
TEST(LinesOrder, HugeStreakNeverOverflows)
{
    for (int32_t streak : {GameState::MaxStreak, INT32_MAX}) {
        EngineRig rig;
        GameEngine &engine = rig.engine;
        setBoard(engine, {".....", "11111", "....2"});
        testState(engine).Streak = streak;
        int32_t bonus = 0;
        const int32_t result = engine.CheckLines(2, 1, bonus, false);
        EXPECT_GT(result, 0);
        EXPECT_GE(bonus, std::min<int32_t>(streak, INT32_MAX - 5));
        EXPECT_EQ(result - bonus, 5);
        engine.CheckLines(2, 1, bonus, true);
        EXPECT_EQ(engine.state().Streak, streak);
    }
}

// In test mode nothing changes: no cell, no streak, no free-cell list, no hook.
TEST(LinesOrder, TestModeChangesNothing)
{
    EngineRig rig;
    FakeHooks &hooks = rig.hooks;
    GameEngine &engine = rig.engine;
    setBoard(engine, {".........", ".........", ".........", ".........", "..11111..",
                      ".........", ".........", ".........", "........2"});
    testState(engine).Streak = 3;
    // a list that no scan of this board would give, so a refill shows
    testState(engine).FreeCells.Col.fill(77);
    testState(engine).FreeCells.Row.fill(88);
    const FreeCellList freeBefore = engine.state().FreeCells;
    const std::string before = boardText(engine);

    int32_t bonus = 0;
    EXPECT_GT(engine.CheckLines(4, 4, bonus, false), 0);
    EXPECT_EQ(bonus, 3); // the streak still counts in the answer
    EXPECT_EQ(boardText(engine), before);
    EXPECT_EQ(engine.state().Streak, 3);
    EXPECT_EQ(engine.state().FreeCells.Col, freeBefore.Col);
    EXPECT_EQ(engine.state().FreeCells.Row, freeBefore.Row);
    EXPECT_TRUE(hooks.calls.empty());
}

// The pause after each removed ball is AnimSpeed div 2, and a pause is asked
// for even at speed 0, so the window still gets its events.
TEST(LinesOrder, RemovalPacesEachBall)
{
    for (int speed : {0, 51, 100}) {
        EngineRig rig;
        FakeHooks &hooks = rig.hooks;
        GameEngine &engine = rig.engine;
        testState(engine).AnimSpeed = speed;
        setBoard(engine, {".....", "11111", "....2"});
        int32_t bonus = 0;
        engine.CheckLines(0, 1, bonus, true);
        const auto delays = hooks.only(HookCall::PaceDelay);
        ASSERT_EQ(delays.size(), 5u);
        for (const HookCall &d : delays)
            EXPECT_EQ(d.a, speed / 2);
    }
}
