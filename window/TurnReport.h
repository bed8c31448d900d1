// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"

#include <QCoreApplication>
#include <QString>

// What a click on the board did, in the words a screen reader says: taken
// before the click, compared with the game after it. The ball picked up, a
// move that found no way, the points of the lines it made, or the balls
// that came after it.
class TurnReport
{
    Q_DECLARE_TR_FUNCTIONS(TurnReport)

public:
    // The game before a click on (col, row); gamesOver counts the games
    // that have ended so far.
    TurnReport(const GameState &before, int col, int row, int gamesOver);

    // The message for the game as the click left it; empty when there is
    // nothing to say (a click on an empty cell with no ball picked up, or a
    // game that ended, which is announced on its own).
    QString message(const GameState &after, int gamesOver) const;

    // How many lines of at least NGet balls of the ball's colour run through
    // (col, row) on board, the ball counted there: one per direction.
    static int linesThrough(const BoardCodes &board, int width, int height, int get, int col, int row, int32_t code);

private:
    BoardCodes m_board;
    int32_t m_score;
    bool m_moveTried;
    int m_fromCol;
    int m_fromRow;
    int m_col;
    int m_row;
    int m_gamesOver;
};
