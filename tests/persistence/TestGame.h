#pragma once

#include "GameEngine.h"

#include <vector>

// Hooks that do nothing but note the places shown and the stopped jumps;
// enough for the parts of the engine that saved games and tables touch.
class QuietHooks : public EngineHooks
{
public:
    std::vector<int32_t> ranksShown;
    int jumpsStopped = 0;

    void RedrawCell(int, int) override {}
    void RedrawBoard() override {}
    void PlayEffect(Effect) override {}
    void PaceDelay(int32_t) override {}
    void ShowScore(int32_t) override {}
    void ShowRank(int32_t place) override { ranksShown.push_back(place); }
    void ShowBestResult(int32_t) override {}
    void ShowBonus(int32_t) override {}
    void ShowNextBalls() override {}
    void SetBoardInput(bool) override {}
    void FocusBoard() override {}
    void StopJump() override { ++jumpsStopped; }
    void ApplySetup() override {}
    void GameOver() override {}
};

class FixedClock : public SeedClock
{
public:
    uint64_t seed() override { return 1; }
};

// An engine with quiet hooks and a fixed seed.
struct TestGame
{
    QuietHooks hooks;
    MersenneGenerator random{1};
    FixedClock clock;
    GameEngine engine{hooks, random, clock};
};
