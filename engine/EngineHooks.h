// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The sounds the engine asks for, one per game event.
enum class Effect { Start, Put, Move, Error, Get, Jump, End };

// Everything the engine asks of the window. The window implements it; tests
// implement it with a recording fake. Every call returns when its work is done.
class EngineHooks
{
public:
    virtual ~EngineHooks() = default;

    // Draws one cell at once from its code, as an ordinary (not current) cell.
    virtual void RedrawCell(int col, int row) = 0;
    // Draws every cell in play anew.
    virtual void RedrawBoard() = 0;
    // Plays the effect while the Sound option is on; returns at once, except
    // for Error, which returns when the effect has finished.
    virtual void PlayEffect(Effect effect) = 0;
    // Waits ms milliseconds while window events go on being dispatched;
    // dispatches at least once, also for ms <= 0.
    virtual void PaceDelay(int32_t ms) = 0;
    virtual void ShowScore(int32_t score) = 0;
    // place 1 to 4; 4 is the picture for no place. Repaints at once.
    virtual void ShowRank(int32_t place) = 0;
    virtual void ShowBestResult(int32_t value) = 0;
    // Starts (or restarts) a bonus period showing the points.
    virtual void ShowBonus(int32_t bonus) = 0;
    // The Next pictures show NextBalls slots 1 to 5.
    virtual void ShowNextBalls() = 0;
    // While off, the board ignores mouse and keyboard.
    virtual void SetBoardInput(bool on) = 0;
    virtual void FocusBoard() = 0;
    // Stops the jump of the selected ball.
    virtual void StopJump() = 0;

    // Window operations. ApplySetup fits the window to the setup, loads the
    // best-results table, works out Rank and BestResult, clears UndoAvailable,
    // ends a pause and ends by calling GameEngine::RollNextBalls.
    virtual void ApplySetup() = 0;
    // Ends the game with the best-results table and ends by calling
    // GameEngine::StartNewGame, so a new game stands when it returns.
    virtual void GameOver() = 0;
};
