// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardText.h"
#include "EngineTestAccess.h"
#include "FakeHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class PlacementTest : public ::testing::Test, protected EngineRig
{
protected:

    // A 9 x 9 board full of filler balls except the given empty cells.
    void fillExcept(std::initializer_list<std::pair<int, int>> empty)
    {
        testState(engine).BWidth = testState(engine).BHeight = 9;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r)
                testState(engine).Board[c][r] = fillerColour(c, r);
        for (auto [c, r] : empty)
            testState(engine).Board[c][r] = 0;
    }

    // Three different colours queued: put together they complete no line.
    void queueThreeColours()
    {
        for (int k = 1; k <= 3; ++k)
            testState(engine).NextBalls[k] = k;
    }
};

} // namespace

// A new game stands with exactly InitBalls balls, a queue of NPut colours
// and empty slots above it, and no selection.
TEST_F(PlacementTest, NewGameFillsInitBallsAndRollsTheQueue)
{
    for (int init : {3, 40, 80}) {
        testState(engine).InitBalls = init;
        testState(engine).NPut = 2;
        testState(engine).Selected = true;
        engine.StartNewGame();
        EXPECT_EQ(ballCount(engine), init);
        EXPECT_FALSE(engine.state().Selected);
        EXPECT_EQ(engine.state().Score, 0);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_GE(engine.state().NextBalls[k], 1);
            EXPECT_LE(engine.state().NextBalls[k], engine.state().NColors);
        }
        for (int k = 3; k <= 5; ++k)
            EXPECT_EQ(engine.state().NextBalls[k], 0);
    }
    EXPECT_GE(hooks.count(HookCall::StopJump), 3);
}

// A count of initial balls beyond what the board can hold is brought to its
// bound, so the fill always ends with one cell free.
TEST_F(PlacementTest, InitBallsOutOfRangeIsBounded)
{
    testState(engine).BWidth = testState(engine).BHeight = 3;
    testState(engine).NGet = 3;
    testState(engine).InitBalls = 500;
    engine.StartNewGame();
    EXPECT_EQ(engine.state().InitBalls, 8);
    EXPECT_GE(engine.CollectFreeCells(), 1);

    testState(engine).InitBalls = 0;
    engine.StartNewGame();
    EXPECT_EQ(engine.state().InitBalls, engine.state().NPut);
}

// Puts are aimed from a score of 25 on, one chance in a hundred for every
// full 25 points; an aimed put goes where some colour would complete a line.
TEST_F(PlacementTest, AimingFollowsTheScore)
{
    struct Case { int score; int draw; bool aimed; };
    const Case cases[] = {
        {0, 0, false}, {24, 0, false}, {25, 0, true}, {25, 1, false}, {49, 0, true},
        {50, 1, true}, {2499, 98, true}, {2499, 99, false}, {2500, 99, true}, {90000, 99, true},
    };
    for (const Case &c : cases) {
        // Row 0 holds four red balls and a gap at column 4; the other gap,
        // first in scan order, completes nothing.
        fillExcept({{4, 0}, {1, 5}});
        for (int col = 0; col < 4; ++col)
            testState(engine).Board[col][0] = 5;
        testState(engine).Score = c.score;
        testState(engine).NextBalls[1] = 2;
        random.script = {c.draw, 0};
        ASSERT_TRUE(engine.PlaceBall(1));
        const bool wentToGap = engine.state().Board[4][0] == 2;
        EXPECT_EQ(wentToGap, c.aimed) << "score " << c.score << " draw " << c.draw;
        EXPECT_EQ(engine.state().Board[1][5] == 2, !c.aimed);
    }
}

// An aimed blue ball blocks the red row; an aimed red ball completes it, the
// line vanishes without score and only then the Put effect sounds.
TEST_F(PlacementTest, AimedPutBlocksOrCompletesALine)
{
    fillExcept({{4, 0}, {7, 7}});
    for (int col = 0; col < 4; ++col)
        testState(engine).Board[col][0] = 5;
    testState(engine).Score = 2500;
    testState(engine).NextBalls[1] = 2;
    ASSERT_TRUE(engine.PlaceBall(1));
    EXPECT_EQ(engine.state().Board[4][0], 2);
    EXPECT_EQ(hooks.countEffect(Effect::Get), 0);

    hooks.calls.clear();
    fillExcept({{4, 0}, {7, 7}});
    for (int col = 0; col < 4; ++col)
        testState(engine).Board[col][0] = 5;
    testState(engine).NextBalls[1] = 5;
    testState(engine).Streak = 0;
    ASSERT_TRUE(engine.PlaceBall(1));
    for (int col = 0; col < 5; ++col)
        EXPECT_EQ(engine.state().Board[col][0], 0);
    EXPECT_EQ(engine.state().Score, 2500);
    EXPECT_EQ(engine.state().Streak, 1);
    const auto effects = hooks.only(HookCall::PlayEffect);
    ASSERT_EQ(effects.size(), 6u);
    EXPECT_EQ(effects.back().a, static_cast<int>(Effect::Put));
    EXPECT_EQ(hooks.count(HookCall::ShowScore), 0);
}

// With no cell where a colour would complete a line, an aimed put falls back
// to a random empty cell.
TEST_F(PlacementTest, AimedPutWithoutCandidatesGoesAnywhere)
{
    fillExcept({{0, 0}, {8, 8}});
    testState(engine).Score = 2500;
    testState(engine).NextBalls[1] = 3;
    random.script = {0, 1};
    ASSERT_TRUE(engine.PlaceBall(1));
    EXPECT_EQ(engine.state().Board[8][8], 3);
    EXPECT_EQ(engine.state().Board[0][0], 0);
}

// One empty cell and three or more balls to put: the first fills it, the
// second ends the game, and no ball of the old queue lands on the new board.
TEST_F(PlacementTest, PutWithOneFreeCellEndsTheGame)
{
    for (int put : {3, 4, 5}) {
        SCOPED_TRACE(put);
        hooks.gameOvers = 0;
        fillExcept({{5, 5}});
        testState(engine).NPut = static_cast<uint8_t>(put);
        testState(engine).InitBalls = put;
        testState(engine).Streak = 2;
        for (int k = 1; k <= put; ++k)
            testState(engine).NextBalls[k] = 5;
        engine.PlaceNextBalls();
        EXPECT_EQ(hooks.gameOvers, 1);
        EXPECT_EQ(ballCount(engine), put);
        EXPECT_EQ(engine.state().Streak, 0);
    }
}

// Every new game reseeds the generator from the clock before it draws, so
// with the same clock reading two games start alike.
TEST_F(PlacementTest, EveryNewGameReseeds)
{
    testState(engine).InitBalls = 20;
    std::vector<std::string> boards;
    for (int game = 0; game < 3; ++game) {
        engine.StartNewGame();
        boards.push_back(boardText(engine));
        EXPECT_EQ(random.seeds.size(), static_cast<std::size_t>(game + 1));
    }
    EXPECT_EQ(random.seeds, (std::vector<uint64_t>{42, 42, 42}));
    EXPECT_EQ(boards[1], boards[0]);
    EXPECT_EQ(boards[2], boards[0]);
}

// A put waits AnimSpeed div 2 after its ball, once.
TEST_F(PlacementTest, PutPausesHalfTheSpeed)
{
    for (int speed : {0, 51, 100}) {
        fillExcept({{2, 3}, {6, 1}});
        testState(engine).AnimSpeed = speed;
        testState(engine).NextBalls[1] = 5;
        hooks.calls.clear();
        ASSERT_TRUE(engine.PlaceBall(1));
        EXPECT_EQ(hooks.only(HookCall::PaceDelay), (std::vector<HookCall>{{HookCall::PaceDelay, speed / 2}}));
    }
}

// The aimed put lists each empty cell once, at the first colour that would
// complete a line there, in scan order; the pick is drawn from that count.
TEST_F(PlacementTest, AimedPutListsEachCompletingCellOnce)
{
    // scan order of the gaps: (0, 7), (2, 5), (4, 0), (8, 8); (2, 5) completes
    // nothing, (4, 0) completes a row in colour 5 and a column in colour 6
    const std::pair<int, int> candidates[] = {{0, 7}, {4, 0}, {8, 8}};
    for (int pick = 0; pick < 3; ++pick) {
        SCOPED_TRACE(pick);
        fillExcept({{0, 7}, {2, 5}, {4, 0}, {8, 8}});
        for (int i = 0; i < 4; ++i) {
            testState(engine).Board[i][0] = 5;     // row 0, columns 0 to 3
            testState(engine).Board[4][1 + i] = 6; // column 4, rows 1 to 4
            testState(engine).Board[4 + i][8] = 6; // row 8, columns 4 to 7
            testState(engine).Board[0][3 + i] = 6; // column 0, rows 3 to 6
        }
        testState(engine).Score = 2500;
        testState(engine).NextBalls[1] = 3;
        random.bounds.clear();
        random.script = {0, pick};
        ASSERT_TRUE(engine.PlaceBall(1));
        EXPECT_EQ(random.bounds, (std::vector<int32_t>{100, 3}));
        const auto [col, row] = candidates[pick];
        EXPECT_EQ(engine.state().Board[col][row], 3);
        EXPECT_EQ(ballCount(engine), 81 - 3);
    }
}

// Two empty cells and three balls to put: both cells fill and the third put
// ends the game; the new game's first roll sets the streak to 0.
TEST_F(PlacementTest, PutOnAFullBoardEndsTheGame)
{
    fillExcept({{2, 3}, {6, 1}});
    testState(engine).InitBalls = 3;
    testState(engine).Streak = 2;
    queueThreeColours();
    engine.PlaceNextBalls();
    EXPECT_EQ(hooks.gameOvers, 1);
    EXPECT_EQ(ballCount(engine), 3);
    EXPECT_EQ(engine.state().Streak, 0);
}

// When the last ball of the put fills the board, the game ends after the put
// and the new game keeps the streak of the old one.
TEST_F(PlacementTest, FullBoardAfterThePutKeepsTheStreak)
{
    fillExcept({{2, 3}, {6, 1}, {0, 8}});
    testState(engine).InitBalls = 3;
    testState(engine).Streak = 2;
    queueThreeColours();
    engine.PlaceNextBalls();
    EXPECT_EQ(hooks.gameOvers, 1);
    EXPECT_EQ(engine.state().Streak, 2);
    EXPECT_EQ(ballCount(engine), 3);

    // a restart keeps it too
    engine.StartNewGame();
    EXPECT_EQ(engine.state().Streak, 2);
}

// A queue that holds no colour of this setup yet (before the first roll, or
// from a setup with more colours) is rolled before it is put: no ball of
// code 0 or of an unknown colour ever lands.
TEST_F(PlacementTest, PutNeverUsesAnEmptyOrForeignQueueSlot)
{
    for (int32_t stale : {0, 8}) {
        testState(engine).BWidth = testState(engine).BHeight = 9;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r)
                testState(engine).Board[c][r] = 0;
        testState(engine).NColors = 3;
        testState(engine).NPut = 3;
        testState(engine).NextBalls.fill(stale);
        engine.PlaceNextBalls();
        EXPECT_EQ(ballCount(engine), 3);
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r)
                EXPECT_LE(engine.state().Board[c][r], 3);
    }
}

// Free cells are listed column by column; a full board leaves the list as it
// was; cells outside the board in play are never counted.
TEST_F(PlacementTest, FreeCellsScanColumnMajor)
{
    testState(engine).BWidth = testState(engine).BHeight = 10;
    ASSERT_EQ(engine.CollectFreeCells(), 100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(engine.state().FreeCells.Col[i], i / 10);
        EXPECT_EQ(engine.state().FreeCells.Row[i], i % 10);
    }

    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            testState(engine).Board[c][r] = 1;
    EXPECT_EQ(engine.CollectFreeCells(), 0);
    EXPECT_EQ(engine.state().FreeCells.Col[99], 9);

    // a 9 x 9 setup after 10 x 10: leftovers in column 9 and row 9 are ignored
    testState(engine).BWidth = testState(engine).BHeight = 9;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
            testState(engine).Board[c][r] = 0;
    EXPECT_EQ(engine.CollectFreeCells(), 81);
}

// A loaded board that allows no move does not leave the player stuck: a
// full one ends the game with its score entered, an empty one gets the
// queued balls and play goes on; any other board stays as it was loaded.
TEST_F(PlacementTest, LoadedBoardWithoutAMoveGoesOn)
{
    // full: the result enters the table and a new game stands
    fillExcept({});
    testState(engine).Score = 120;
    testState(engine).Rank = 1;
    engine.ContinueLoadedGame();
    EXPECT_EQ(hooks.gameOvers, 1);
    EXPECT_EQ(hooks.table[0], 120);
    EXPECT_EQ(engine.state().Score, 0);
    EXPECT_EQ(ballCount(engine), engine.state().InitBalls);

    // empty: the three queued colours are put
    setBoard(engine, {".....", ".....", ".....", ".....", "....."});
    testState(engine).NPut = 3;
    queueThreeColours();
    testState(engine).Score = 40;
    engine.ContinueLoadedGame();
    EXPECT_EQ(hooks.gameOvers, 1);
    EXPECT_EQ(ballCount(engine), 3);
    EXPECT_EQ(engine.state().Score, 40);

    // one ball or one free cell: a move is there, nothing changes
    for (bool oneBall : {true, false}) {
        if (oneBall)
            setBoard(engine, {"....", "....", "....", "...1"});
        else
            setBoard(engine, {"1212", "2121", "1212", "212."});
        const std::string before = boardText(engine);
        engine.ContinueLoadedGame();
        EXPECT_EQ(boardText(engine), before);
    }
    EXPECT_EQ(hooks.gameOvers, 1);
}

// A new game is heard once, and every ball it puts is heard and drawn where
// it lands; so is every ball of the queue put after a move.
TEST_F(PlacementTest, EveryPutBallIsHeardAndDrawn)
{
    testState(engine).InitBalls = 40;
    engine.StartNewGame();
    EXPECT_EQ(hooks.countEffect(Effect::Start), 1);
    EXPECT_EQ(hooks.countEffect(Effect::Put), 40);
    auto drawn = [&](int c, int r) {
        return std::find(hooks.calls.begin(), hooks.calls.end(), HookCall{HookCall::RedrawCell, c, r})
            != hooks.calls.end();
    };
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            if (engine.state().Board[c][r] != 0) {
                EXPECT_TRUE(drawn(c, r)) << c << ',' << r;
            }
        }
    }

    const std::string before = boardText(engine);
    hooks.calls.clear();
    queueThreeColours();
    engine.PlaceNextBalls();
    int put = 0;
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            if (before[static_cast<std::size_t>(r * 10 + c)] == '.' && engine.state().Board[c][r] != 0) {
                ++put;
                EXPECT_TRUE(drawn(c, r)) << c << ',' << r;
            }
        }
    }
    EXPECT_EQ(put, 3);
    EXPECT_EQ(hooks.countEffect(Effect::Start), 0);
}

// The queue draws from every colour of the setup and from no other.
TEST_F(PlacementTest, QueueDrawsFromEveryColour)
{
    for (int colours = GameSetup::MinColors; colours <= GameSetup::MaxColors; ++colours) {
        SCOPED_TRACE(colours);
        testState(engine).NColors = colours;
        testState(engine).NPut = 5;
        std::vector<bool> seen(GameSetup::MaxColors + 2, false);
        for (int roll = 0; roll < 200; ++roll) {
            engine.RollNextBalls();
            for (int k = 1; k <= 5; ++k) {
                const int32_t colour = engine.state().NextBalls[k];
                ASSERT_GE(colour, 1);
                ASSERT_LE(colour, colours);
                seen[static_cast<std::size_t>(colour)] = true;
            }
        }
        for (int colour = 1; colour <= colours; ++colour)
            EXPECT_TRUE(seen[static_cast<std::size_t>(colour)]) << "colour " << colour;
    }
}

// Whole games on boards of every shape never read or change a cell beyond
// the board in play: there lie zeros that would pass for free cells, or
// balls of colour 1 that would pass for part of a line.
TEST_F(PlacementTest, NothingBeyondTheBoardTakesPart)
{
    struct Shape { int width; int height; };
    const Shape shapes[] = {{3, 3}, {4, 7}, {9, 5}, {7, 10}, {10, 4}};
    MersenneGenerator choices(5);
    for (const Shape &shape : shapes) {
        for (int32_t fence : {0, 1}) {
            SCOPED_TRACE(testing::Message() << shape.width << " by " << shape.height << ", fence " << fence);
            GameState &state = testState(engine);
            state.BWidth = shape.width;
            state.BHeight = shape.height;
            state.NGet = 3;
            state.NPut = 2;
            state.NColors = 3;
            state.InitBalls = 2;
            for (auto &column : state.Board)
                column.fill(fence);
            engine.StartNewGame();
            auto fenceStands = [&] {
                for (int c = 0; c < GameSetup::MaxSide; ++c)
                    for (int r = 0; r < GameSetup::MaxSide; ++r)
                        if (!engine.inPlay(c, r) && engine.state().Board[c][r] != fence)
                            return false;
                return true;
            };
            for (int turn = 0; turn < 150; ++turn) {
                const int32_t free = engine.CollectFreeCells();
                ASSERT_LE(free, shape.width * shape.height);
                for (int32_t i = 0; i < free; ++i)
                    ASSERT_TRUE(engine.inPlay(engine.state().FreeCells.Col[i], engine.state().FreeCells.Row[i]));
                std::vector<std::pair<uint8_t, uint8_t>> balls;
                std::vector<std::pair<uint8_t, uint8_t>> empty;
                for (uint8_t c = 0; c < shape.width; ++c)
                    for (uint8_t r = 0; r < shape.height; ++r)
                        (engine.state().Board[c][r] != 0 ? balls : empty).push_back({c, r});
                ASSERT_FALSE(balls.empty());
                ASSERT_FALSE(empty.empty());
                const auto [sc, sr] = balls[static_cast<std::size_t>(choices.below(static_cast<int32_t>(balls.size())))];
                const auto [dc, dr] = empty[static_cast<std::size_t>(choices.below(static_cast<int32_t>(empty.size())))];
                engine.MoveBall(sc, sr, dc, dr);
                ASSERT_TRUE(fenceStands()) << "turn " << turn;
            }
        }
    }
    // full boards were reached too, and new games began on them
    EXPECT_GT(hooks.gameOvers, 0);
}
