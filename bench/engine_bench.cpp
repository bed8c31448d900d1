// SPDX-License-Identifier: GPL-3.0-or-later
// Engine timings with hooks that do nothing and AnimSpeed 0, and a count of
// the heap allocations made inside engine operations.
#include "EngineTestAccess.h"
#include "GameEngine.h"
#include "HintSearch.h"
#include "IdleHooks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_allocations{0};

class NoHooks : public IdleHooks
{
public:
    GameEngine *engine = nullptr;
    void ApplySetup() override
    {
        engine->dropUndo();
        engine->RankFromTable();
        engine->RollNextBalls();
    }
    void GameOver() override
    {
        ++games;
        engine->StartNewGame();
    }
    long games = 0;
};

class CounterClock : public SeedClock
{
public:
    uint64_t seed() override { return ++m_n; }

private:
    uint64_t m_n = 0;
};

struct Rig
{
    NoHooks hooks;
    MersenneGenerator random{1};
    CounterClock clock;
    GameEngine engine{hooks, random, clock};
    Rig()
    {
        hooks.engine = &engine;
        testState(engine).AnimSpeed = 0;
    }
};

// A serpentine corridor on 10 x 10: walls in every odd column with a gap at
// alternate ends; the ball walks 53 steps from (0, 0) to (8, 9).
void buildSerpentine(GameEngine &e)
{
    testState(e).BWidth = testState(e).BHeight = 10;
    for (auto &column : testState(e).Board)
        column.fill(0);
    int wallColour = 2;
    for (int c = 1; c < 10; c += 2) {
        const int gap = (c / 2) % 2 == 0 ? 9 : 0;
        for (int r = 0; r < 10; ++r) {
            if (r != gap) {
                testState(e).Board[c][r] = wallColour;
                wallColour = wallColour % 7 + 2; // no line of one colour in the walls
            }
        }
    }
}

void BM_MoveBallSerpentine(benchmark::State &state)
{
    Rig rig;
    GameEngine &e = rig.engine;
    buildSerpentine(e);
    testState(e).NGet = 7;
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        buildSerpentine(e);
        testState(e).Board[0][0] = 1;
        // no next balls may land in the corridor: the put goes to no cell we read
        testState(e).NPut = 2;
        testState(e).NextBalls[1] = 1;
        testState(e).NextBalls[2] = 1;
        state.ResumeTiming();
        const long before = g_allocations.load();
        const bool ok = e.MoveBall(0, 0, 8, 9);
        allocations += g_allocations.load() - before;
        if (!ok) {
            state.SkipWithError("the corridor had no path");
            break;
        }
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_MoveBallSerpentine);

void BM_AimedPut(benchmark::State &state)
{
    Rig rig;
    GameEngine &e = rig.engine;
    testState(e).BWidth = testState(e).BHeight = 10;
    testState(e).NColors = 8;
    testState(e).NGet = 5;
    testState(e).Score = 2600;
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // a nearly full board: runs of at most two, eight empty cells
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 10; ++r)
                testState(e).Board[c][r] = (c / 2 + 3 * r) % 8 + 1;
        for (int i = 0; i < 8; ++i)
            testState(e).Board[(i * 3) % 10][(i * 7) % 10] = 0;
        testState(e).NextBalls[1] = 3;
        state.ResumeTiming();
        const long before = g_allocations.load();
        benchmark::DoNotOptimize(e.PlaceBall(1));
        allocations += g_allocations.load() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_AimedPut);

// Whole games by a bot that moves a random ball to a random empty cell.
void BM_BotTurns(benchmark::State &state)
{
    Rig rig;
    GameEngine &e = rig.engine;
    MersenneGenerator bot{99};
    e.StartNewGame();
    long turns = 0;
    long allocations = 0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        const int n = e.CollectFreeCells();
        const int pick = bot.below(n);
        const uint8_t dc = e.state().FreeCells.Col[pick];
        const uint8_t dr = e.state().FreeCells.Row[pick];
        int sc = -1, sr = -1;
        for (int tries = 0; tries < 1000 && sc < 0; ++tries) {
            const int c = bot.below(e.state().BWidth);
            const int r = bot.below(e.state().BHeight);
            if (e.state().Board[c][r] != 0) {
                sc = c;
                sr = r;
            }
        }
        if (sc >= 0)
            e.MoveBall(static_cast<uint8_t>(sc), static_cast<uint8_t>(sr), dc, dr);
        allocations += g_allocations.load() - before;
        ++turns;
    }
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
    state.counters["games"] = static_cast<double>(rig.hooks.games);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_BotTurns)->ComputeStatistics("median", [](const std::vector<double> &v) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[s.size() / 2];
});

// Whole games played by the hint: the time of a hint and the allocations
// it makes (none).
void BM_HintedTurns(benchmark::State &state)
{
    Rig rig;
    GameEngine &e = rig.engine;
    e.StartNewGame();
    HintSearch search;
    long allocations = 0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        const std::optional<HintMove> move = search.bestMove(e.state());
        allocations += g_allocations.load() - before;
        state.PauseTiming();
        if (move)
            e.MoveBall(move->fromCol, move->fromRow, move->toCol, move->toRow);
        state.ResumeTiming();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_HintedTurns);

} // namespace

// Counting replacements of the global allocation functions.
void *operator new(std::size_t size)
{
    ++g_allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete[](void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

BENCHMARK_MAIN();
