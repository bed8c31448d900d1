// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"
#include "IdleHooks.h"

#include <vector>

// Hooks that do nothing but note the places shown and the stopped jumps;
// enough for the parts of the engine that saved games and tables touch.
class QuietHooks : public IdleHooks
{
public:
    std::vector<int32_t> ranksShown;
    int jumpsStopped = 0;

    void ShowRank(int32_t place) override { ranksShown.push_back(place); }
    void StopJump() override { ++jumpsStopped; }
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
