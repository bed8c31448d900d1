// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// One call the engine made to its hooks.
struct HookCall
{
    enum Kind {
        RedrawCell, RedrawBoard, PlayEffect, PaceDelay, ShowScore, ShowRank,
        ShowBestResult, ShowBonus, ShowNextBalls, SetBoardInput, FocusBoard,
        StopJump, ApplySetup, GameOver
    };
    Kind kind;
    int a = 0;
    int b = 0;
    bool operator==(const HookCall &o) const { return kind == o.kind && a == o.a && b == o.b; }
};

// Records every hook call. ApplySetup and GameOver do what the window does
// with the engine's state, with a best-results table held in memory.
class FakeHooks : public EngineHooks
{
public:
    GameEngine *engine = nullptr;
    std::vector<HookCall> calls;
    // The stored table that ApplySetup loads, places 1 to 3.
    int32_t table[3] = {0, 0, 0};
    int gameOvers = 0;
    // Runs at every pause, to look at the board as the window would paint it.
    std::function<void()> onPaceDelay;

    void RedrawCell(int col, int row) override { calls.push_back({HookCall::RedrawCell, col, row}); }
    void RedrawBoard() override { calls.push_back({HookCall::RedrawBoard}); }
    void PlayEffect(Effect e) override { calls.push_back({HookCall::PlayEffect, static_cast<int>(e)}); }
    void PaceDelay(int32_t ms) override
    {
        calls.push_back({HookCall::PaceDelay, ms});
        if (onPaceDelay)
            onPaceDelay();
    }
    void ShowScore(int32_t s) override { calls.push_back({HookCall::ShowScore, s}); }
    void ShowRank(int32_t p) override { calls.push_back({HookCall::ShowRank, p}); }
    void ShowBestResult(int32_t v) override { calls.push_back({HookCall::ShowBestResult, v}); }
    void ShowBonus(int32_t b) override { calls.push_back({HookCall::ShowBonus, b}); }
    void ShowNextBalls() override { calls.push_back({HookCall::ShowNextBalls}); }
    void SetBoardInput(bool on) override { calls.push_back({HookCall::SetBoardInput, on}); }
    void FocusBoard() override { calls.push_back({HookCall::FocusBoard}); }
    void StopJump() override { calls.push_back({HookCall::StopJump}); }
    void ApplySetup() override;
    void GameOver() override;

    int count(HookCall::Kind kind, int a = -1) const;
    std::vector<HookCall> only(HookCall::Kind kind) const;
    int countEffect(Effect e) const { return count(HookCall::PlayEffect, static_cast<int>(e)); }
};

// A seed that never changes.
class FixedClock : public SeedClock
{
public:
    uint64_t seed() override { return 42; }
};

// Hands out scripted values first, then those of a fixed-seed generator.
class ScriptedRandom : public RandomGenerator
{
public:
    std::deque<int32_t> script;
    // Every seed and every bound asked for, in order.
    std::vector<uint64_t> seeds;
    std::vector<int32_t> bounds;
    void reseed(uint64_t seed) override
    {
        seeds.push_back(seed);
        m_fallback.reseed(seed);
    }
    int32_t below(int32_t n) override;

private:
    MersenneGenerator m_fallback{7};
};

// An engine wired to a recording fake, a scripted generator and a fixed clock.
struct EngineRig
{
    FakeHooks hooks;
    ScriptedRandom random;
    FixedClock clock;
    GameEngine engine{hooks, random, clock};
    EngineRig() { hooks.engine = &engine; }
};
