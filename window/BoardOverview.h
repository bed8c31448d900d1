// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"

#include <QCoreApplication>
#include <QString>

// The board at a glance, in the words a screen reader says: a row, a
// column or a diagonal through a cell, the balls of one colour, the score
// and the next balls, each in one short message. Also the cells that the
// board's jump keys go to.
class BoardOverview
{
    Q_DECLARE_TR_FUNCTIONS(BoardOverview)

public:
    // "Row 5, red C, blue G, 7 empty."
    static QString row(const GameState &state, int row);
    // "Column D, red 2, blue 7, 7 empty."
    static QString column(const GameState &state, int col);
    // The diagonal through (col, row) that runs down to the right (falling)
    // or up to the right: "Diagonal A1 to I9, red C3, 8 empty."
    static QString diagonal(const GameState &state, int col, int row, bool falling);
    // The balls of one colour: "Red, 3 balls, C5, D6, E7."; for code 0
    // the count of every colour: "Black 3, red 4, 74 empty."
    static QString colour(const GameState &state, int32_t code);
    // "Score 40, best result 126, place 2."; a game that takes no place
    // (played with hints, or the demo's) says the table's best and "no
    // place", as the score panel shows it.
    static QString score(const GameState &state, bool takesPlace = true);
    // "Next green red blue."
    static QString nextBalls(const GameState &state);
    // Every ball on the board in reading order: "green A5, red D6"; empty
    // text on an empty board.
    static QString balls(const GameState &state);

    // The next cell after (col, row), row by row from the top and wrapping
    // round, that holds a ball (of the colour `code` unless it is 0);
    // backwards goes the other way. False when there is none but (col, row)
    // itself.
    static bool nextBall(const GameState &state, int &col, int &row, int32_t code, bool backwards);

private:
    static bool ball(const GameState &state, int col, int row);
};
