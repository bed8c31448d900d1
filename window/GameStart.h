// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"
#include "Random.h"
#include "SavedGame.h"

#include <QString>

class GameSession;

// The game on the board with all that goes with it, as the demo sets it
// aside: the engine's whole game, the generator that puts its balls, whether
// hints were used and whether it is the kept game, and the bonus period with
// the time it has left.
struct AsideGame
{
    GameEngine::Snapshot game;
    MersenneGenerator random;
    bool hintUsed = false;
    bool resumedGame = false;
    int32_t bonus = -1;      // the bonus on the panel, -1 for none
    int64_t bonusLeftMs = -1; // -1: the period lasts until the speed is set above 0
};

// The game session's part that puts games on the board: the first game
// (the one kept at the last close, or a new one), what a screen reader hears
// of a game's start, and the demo's game set aside and brought back.
class GameStart
{
public:
    explicit GameStart(GameSession &session) : m_session(session) {}

    // The kept game when resume is set and one is kept, a new one otherwise.
    // A kept game that cannot be read is reported once the window is up, and
    // a new game begins.
    void startFirstGame(bool resume);
    // A new or loaded game is told to a screen reader.
    void announceGameStart();
    // Sets the game on the board aside: its bonus period ends on the panel.
    AsideGame setGameAside();
    // A new game for the demo, the game on the board recorded nowhere.
    void startDemoGame();
    // Puts a game set aside back on the board exactly as it was.
    void bringBackGame(const AsideGame &aside);

private:
    void resumeLastGame(const SavedGame &game);
    // Shows told in an error box once the window is shown, after ms.
    void tellOnceShown(const QString &told, int after);

    GameSession &m_session;
};
