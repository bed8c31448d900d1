// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestAccess.h"
#include "FakeHooks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RankTest : public ::testing::Test, protected EngineRig
{
protected:

    void setTable(int32_t a, int32_t b, int32_t c)
    {
        testState(engine).HighScores[1] = a;
        testState(engine).HighScores[2] = b;
        testState(engine).HighScores[3] = c;
        testState(engine).HighScoreNames[1] = "Ann";
        testState(engine).HighScoreNames[2] = "Bob";
        testState(engine).HighScoreNames[3] = "Cid";
    }
};

} // namespace

// A new or loaded game shows each place its score passes, ending with the
// best; the best result is the top score unless the score holds place 1.
TEST_F(RankTest, RankFromTableShowsEachPassedPlace)
{
    struct Case { int32_t score; std::vector<int> shown; int rank; int32_t best; };
    const Case cases[] = {
        {0, {4}, 4, 50},
        {10, {4}, 4, 50},
        {11, {4, 3}, 3, 50},
        {31, {4, 3, 2}, 2, 50},
        {50, {4, 3, 2}, 2, 50},
        {51, {4, 3, 2, 1}, 1, 51},
    };
    for (const Case &c : cases) {
        setTable(50, 30, 10);
        testState(engine).Score = c.score;
        hooks.calls.clear();
        engine.RankFromTable();
        std::vector<int> shown;
        for (const HookCall &h : hooks.only(HookCall::ShowRank))
            shown.push_back(h.a);
        EXPECT_EQ(shown, c.shown) << c.score;
        EXPECT_EQ(engine.state().Rank, c.rank);
        EXPECT_EQ(engine.state().BestResult, c.best);
        EXPECT_EQ(hooks.only(HookCall::ShowScore).at(0).a, c.score);
        EXPECT_EQ(hooks.only(HookCall::ShowBestResult).at(0).a, c.best);
    }
}

// The final score enters at its place below every older equal score; lower
// places shift down and the last drops out; no place writes only slot 4.
TEST_F(RankTest, EnterResultShiftsTheLowerPlaces)
{
    struct Case { int rank; int32_t scores[4]; const char *names[4]; };
    const Case cases[] = {
        {1, {60, 50, 30, 0}, {"Eve", "Ann", "Bob", "Nobody"}},
        {2, {50, 40, 30, 0}, {"Ann", "Eve", "Bob", "Nobody"}},
        {3, {50, 30, 20, 0}, {"Ann", "Bob", "Eve", "Nobody"}},
        {4, {50, 30, 10, 5}, {"Ann", "Bob", "Cid", "Eve"}},
    };
    const int32_t finals[] = {60, 40, 20, 5};
    for (int i = 0; i < 4; ++i) {
        const Case &c = cases[i];
        setTable(50, 30, 10);
        testState(engine).HighScores[4] = 0;
        testState(engine).HighScoreNames[4] = "Nobody";
        testState(engine).Rank = c.rank;
        testState(engine).Score = finals[i];
        testState(engine).PlayerName = "Eve";
        engine.EnterResult();
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(engine.state().HighScores[p], c.scores[p - 1]) << "rank " << c.rank << " place " << p;
            EXPECT_EQ(engine.state().HighScoreNames[p], c.names[p - 1]) << "rank " << c.rank << " place " << p;
        }
    }
}
