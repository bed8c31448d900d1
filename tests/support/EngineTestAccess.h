// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"

// The tests' way into the engine's state: a fixture sets up a position (a
// score, a table, a streak) that would take many turns to reach by play.
// The program itself changes the state only through the engine's operations.
class GameEngineTestPeer
{
public:
    static GameState &state(GameEngine &engine) { return engine; }
};

inline GameState &testState(GameEngine &engine)
{
    return GameEngineTestPeer::state(engine);
}

// The game session owns its engine, a non-const object, and lends it out
// only for reading; a window test sets up its position through it as the
// engine tests do.
inline GameEngine &writableEngine(const GameEngine &engine)
{
    return const_cast<GameEngine &>(engine);
}
