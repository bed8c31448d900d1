// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardText.h"
#include "EngineTestAccess.h"
#include "FakeHooks.h"
#include "HintSearch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class HintSearchTest : public ::testing::Test, protected EngineRig
{
protected:
    void SetUp() override
    {
        testState(engine).AnimSpeed = 0;
        queue(1, 2, 3);
    }
    void queue(int a, int b, int c)
    {
        testState(engine).NextBalls[1] = a;
        testState(engine).NextBalls[2] = b;
        testState(engine).NextBalls[3] = c;
    }
    // True when the ball on from can walk to the empty cell to.
    bool reachable(const HintMove &m) const
    {
        const GameState &s = engine.state();
        bool seen[10][10] = {};
        std::vector<std::pair<int, int>> stack{{m.fromCol, m.fromRow}};
        seen[m.fromCol][m.fromRow] = true;
        while (!stack.empty()) {
            const auto [c, r] = stack.back();
            stack.pop_back();
            if (c == m.toCol && r == m.toRow)
                return true;
            const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
            for (int k = 0; k < 4; ++k) {
                const int nc = c + dc[k], nr = r + dr[k];
                if (engine.inPlay(nc, nr) && !seen[nc][nr] && s.Board[nc][nr] == 0) {
                    seen[nc][nr] = true;
                    stack.emplace_back(nc, nr);
                }
            }
        }
        return false;
    }
    HintSearch search;
};

} // namespace

// A line one ball short is taken when a ball of its colour can reach the
// gap: the move scores, whatever the direction of the line.
TEST_F(HintSearchTest, TakesAnOpenLine)
{
    struct Case
    {
        const char *name;
        std::vector<const char *> rows;
        int gapCol, gapRow;
    };
    const std::vector<Case> cases = {
        {"row", {"1111.....", ".........", "..2..3...", ".........", ".........",
                 "....3....", ".........", ".2.......", "......1.."}, 4, 0},
        {"column", {"...2.....", "...2.....", ".........", "...2.....", "...2.....",
                    ".........", "..1......", ".........", "3.......2"}, 3, 2},
        {"diagonal", {"3........", ".3.......", "..3......", ".........", "....3....",
                      ".........", ".......1.", "........3", "2........"}, 3, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setBoard(engine, c.rows);
        testState(engine).Score = 0;
        const std::optional<HintMove> hint = search.bestMove(engine.state());
        ASSERT_TRUE(hint.has_value());
        EXPECT_EQ(hint->toCol, c.gapCol);
        EXPECT_EQ(hint->toRow, c.gapRow);
        ASSERT_TRUE(engine.MoveBall(hint->fromCol, hint->fromRow, hint->toCol, hint->toRow));
        EXPECT_GE(engine.state().Score, 5);
    }
}

// The gap of a line that is walled in is never the hint's cell, although
// a red ball waits for it elsewhere.
TEST_F(HintSearchTest, NeverSuggestsAnUnreachableCell)
{
    setBoard(engine, {
        "1111.3...",
        "....4....",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        "........1"});
    const std::optional<HintMove> hint = search.bestMove(engine.state());
    ASSERT_TRUE(hint.has_value());
    EXPECT_FALSE(hint->toCol == 4 && hint->toRow == 0);
    EXPECT_TRUE(reachable(*hint));
}

// Over whole games played by the hint, every hint names a ball and an empty
// cell that the ball can reach, and the move it names is one the game takes.
TEST_F(HintSearchTest, EveryHintOfAGameIsAMoveTheBallCanMake)
{
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        random.reseed(static_cast<uint64_t>(seed));
        engine.StartNewGame();
        const int games = hooks.gameOvers;
        for (int turn = 0; turn < 400 && hooks.gameOvers == games; ++turn) {
            const std::optional<HintMove> hint = search.bestMove(engine.state());
            ASSERT_TRUE(hint.has_value());
            const GameState &s = engine.state();
            ASSERT_TRUE(engine.inPlay(hint->fromCol, hint->fromRow));
            ASSERT_TRUE(engine.inPlay(hint->toCol, hint->toRow));
            ASSERT_GE(s.Board[hint->fromCol][hint->fromRow], 1);
            ASSERT_EQ(s.Board[hint->toCol][hint->toRow], 0);
            ASSERT_TRUE(reachable(*hint));
            ASSERT_TRUE(engine.MoveBall(hint->fromCol, hint->fromRow, hint->toCol, hint->toRow));
        }
    }
}

// A board with no ball, or with no empty cell, has no move to suggest.
TEST_F(HintSearchTest, NothingOnAFullOrEmptyBoard)
{
    setBoard(engine, {"...", "...", "..."});
    EXPECT_FALSE(search.bestMove(engine.state()).has_value());

    setBoard(engine, {"123", "231", "312"});
    EXPECT_FALSE(search.bestMove(engine.state()).has_value());

    // cells left over from a larger board are not in play and change nothing
    setBoard(engine, {"1231", "2312", "3123", "...."});
    testState(engine).BHeight = 3;
    testState(engine).BWidth = 3;
    EXPECT_FALSE(search.bestMove(engine.state()).has_value());
}

// The search reads the state and nothing else: every field stays as it
// was, the game's generator is not asked for a single number, and the same
// position gets the same hint again.
TEST_F(HintSearchTest, LeavesTheStateAndTheGeneratorAlone)
{
    setBoard(engine, {
        "1.2..3...",
        "..11.....",
        "4....2..5",
        ".6..1....",
        "...33....",
        ".2......1",
        "....4.4..",
        "5........",
        "..6...2.."});
    testState(engine).Score = 900; // every tried put may be aimed
    testState(engine).Streak = 2;
    queue(4, 1, 6);
    const GameState before = engine.state();
    const size_t draws = random.bounds.size();

    const std::optional<HintMove> first = search.bestMove(engine.state());
    ASSERT_TRUE(first.has_value());

    const GameState &after = engine.state();
    EXPECT_EQ(after.Board, before.Board);
    EXPECT_EQ(after.UndoBoard, before.UndoBoard);
    EXPECT_EQ(after.NextBalls, before.NextBalls);
    EXPECT_EQ(after.Score, before.Score);
    EXPECT_EQ(after.Streak, before.Streak);
    EXPECT_EQ(after.Selected, before.Selected);
    EXPECT_EQ(std::memcmp(&after.FreeCells, &before.FreeCells, sizeof before.FreeCells), 0);
    EXPECT_EQ(random.bounds.size(), draws);
    EXPECT_TRUE(hooks.calls.empty());

    HintSearch another;
    EXPECT_EQ(another.bestMove(engine.state()), first);
    EXPECT_EQ(search.bestMove(engine.state()), first);
}

// However the search shares out its work (the finalists racing or not, one
// finalist or an odd number of them, the samples spread or not, the
// rollouts' moves weighed by the whole board or not), a crowded board with
// few moves left still gets one the ball can make, and an open line is
// taken.
TEST_F(HintSearchTest, EveryShareOfTheWorkGivesAMoveTheBallCanMake)
{
    struct Case
    {
        const char *name;
        HintSearch::Effort effort;
    };
    std::vector<Case> cases;
    auto effort = [](auto change) {
        HintSearch::Effort e;
        change(e);
        return e;
    };
    cases.push_back({"as it comes", HintSearch::Effort{}});
    cases.push_back({"every finalist played on alike", effort([](auto &e) { e.race = false; })});
    cases.push_back({"one finalist", effort([](auto &e) { e.finalists = 1; })});
    cases.push_back({"three finalists", effort([](auto &e) { e.finalists = 3; })});
    cases.push_back({"more finalists than moves", effort([](auto &e) {
                         e.candidates = 200;
                         e.finalists = 100;
                         e.rollouts = 4;
                     })});
    cases.push_back({"futures not aligned", effort([](auto &e) { e.alignedFutures = false; })});
    cases.push_back({"puts spread", effort([](auto &e) { e.stratified = true; })});
    cases.push_back({"rollouts take the quick player's best", effort([](auto &e) { e.policyWidth = 1; })});
    cases.push_back({"rollouts weigh more moves than kept", effort([](auto &e) { e.policyWidth = 50; })});

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HintSearch search(c.effort);
        // three empty cells left, and only the balls beside them can move
        setBoard(engine, {
            "2..134561",
            "345612345",
            "612345612",
            "456123456",
            "123456123",
            "561234561",
            "234561234",
            "345612345",
            "6123.5612"});
        testState(engine).Score = 600;
        std::optional<HintMove> hint = search.bestMove(engine.state());
        ASSERT_TRUE(hint.has_value());
        EXPECT_GE(engine.state().Board[hint->fromCol][hint->fromRow], 1);
        EXPECT_EQ(engine.state().Board[hint->toCol][hint->toRow], 0);
        EXPECT_TRUE(reachable(*hint));

        setBoard(engine, {"1111.....", ".........", "..2..3...", ".........", ".........",
                          "....3....", ".........", ".2.......", "......1.."});
        testState(engine).Score = 0;
        hint = search.bestMove(engine.state());
        ASSERT_TRUE(hint.has_value());
        EXPECT_EQ(hint->toCol, 4);
        EXPECT_EQ(hint->toRow, 0);
    }
}
