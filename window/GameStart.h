// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SavedGame.h"

#include <QString>

class GameSession;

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
    // The game on the board with its queue, as the demo sets it aside.
    SavedGame gameOnBoard() const;
    // A new game for the demo, the game on the board recorded nowhere.
    void startDemoGame();
    // Puts a game set aside back on the board as it was, with whether hints
    // were used in it and whether a move had been made.
    void bringBackGame(const SavedGame &game, bool hinted, bool hadMoves);

private:
    void resumeLastGame(const SavedGame &game);
    // Shows told in an error box once the window is shown, after ms.
    void tellOnceShown(const QString &told, int after);

    GameSession &m_session;
};
