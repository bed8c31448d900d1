// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EngineHooks.h"

// Hooks that do nothing: the engine runs with no window to show it, as in
// benchmarks, or as a base for a window that carries out only some hooks.
class IdleHooks : public EngineHooks
{
public:
    void RedrawCell(int, int) override {}
    void RedrawBoard() override {}
    void PlayEffect(Effect) override {}
    void PaceDelay(int32_t) override {}
    void ShowScore(int32_t) override {}
    void ShowRank(int32_t) override {}
    void ShowBestResult(int32_t) override {}
    void ShowBonus(int32_t) override {}
    void ShowNextBalls() override {}
    void SetBoardInput(bool) override {}
    void FocusBoard() override {}
    void StopJump() override {}
    void ApplySetup() override {}
    void GameOver() override {}
};
