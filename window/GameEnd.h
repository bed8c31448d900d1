// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class GameSession;

// The game session's part that ends a game (the GameOver hook): the game
// enters the statistics, its score the best-results table as it is stored
// now (another copy of the program may have entered results since the game
// began), the player names the place taken, and a new game begins. A game
// played with hints shows its score and enters no best results; the demo's
// games end without a word.
class GameEnd
{
public:
    explicit GameEnd(GameSession &session) : m_session(session) {}

    void gameOver();

private:
    void endHintedGame();

    GameSession &m_session;
};
