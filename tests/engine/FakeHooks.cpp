// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHooks.h"

#include "EngineTestAccess.h"

#include <algorithm>
#include <stdexcept>

// The two hooks that act on the engine log themselves first, then call back into it, so the engine
// pointer must be set beforehand. The table outlives each game: GameOver fills it and ApplySetup
// loads it. Random draws follow the script until it runs out.
void FakeHooks::ApplySetup()
{
    calls.push_back({HookCall::ApplySetup});
    for (int p = 1; p <= 3; ++p)
        testState(*engine).HighScores[p] = table[p - 1];
    engine->RankFromTable();
    engine->dropUndo();
    engine->setPaused(false);
    engine->RollNextBalls();
}

void FakeHooks::GameOver()
{
    calls.push_back({HookCall::GameOver});
    ++gameOvers;
    StopJump();
    engine->EnterResult();
    // Copied before StartNewGame, so a setup applied from then on loads these places.
    for (int p = 1; p <= 3; ++p)
        table[p - 1] = engine->state().HighScores[p];
    engine->StartNewGame();
}

// An a of -1 matches every argument, so calls holding -1 can't be counted apart.
int FakeHooks::count(HookCall::Kind kind, int a) const
{
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const HookCall &c) {
        return c.kind == kind && (a == -1 || c.a == a);
    }));
}

std::vector<HookCall> FakeHooks::only(HookCall::Kind kind) const
{
    std::vector<HookCall> result;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(result),
                 [&](const HookCall &c) { return c.kind == kind; });
    return result;
}

int32_t ScriptedRandom::below(int32_t n)
{
    bounds.push_back(n);
    if (script.empty())
        return m_fallback.below(n);
    const int32_t v = script.front();
    script.pop_front();
    // With n = 5, 4 passes and 5 throws, its bound already logged and the value already taken off
    // the script.
    if (v < 0 || v >= n)
        throw std::logic_error("scripted random value out of range");
    return v;
}
