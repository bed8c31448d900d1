// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// What a click on the board did, in the words a screen reader says: taken
// before the click, told of every cell the click changed as the game shows
// it, and compared with the game after it. The ball picked up, a move that
// found no way, the points of the lines it made and where they lay, or the
// balls that came after it with any line they completed and took away.
class TurnReport
{
    Q_DECLARE_TR_FUNCTIONS(TurnReport)

public:
    // The game before a click on (col, row); gamesOver counts the games
    // that have ended so far.
    TurnReport(const GameState &before, int col, int row, int gamesOver);

    // A cell now shows code (the game redraws it): the walk of the ball, a
    // ball taken away, a ball put.
    void cellChanged(int col, int row, int32_t code);

    // The ball found no way to the cell. Told by the game, not read from
    // the board: a ball of the same colour put on the cell the ball left,
    // with a line of the put taking it away where it arrived, leaves the
    // board looking as if it had never gone.
    void moveBlocked() { m_blocked = true; }

    // The message for the game as the click left it, the next balls'
    // message (if any) added to a turn that ended; empty when there is
    // nothing to say (a click on an empty cell with no ball picked up, or a
    // game that ended, which is announced on its own).
    QString message(const GameState &after, int gamesOver, const QString &next = QString()) const;

    // How many lines of at least NGet balls of the ball's colour run through
    // (col, row) on board, the ball counted there: one per direction.
    static int linesThrough(const BoardCodes &board, int width, int height, int get, int col, int row, int32_t code);
    // Those lines as their ends, "C5 to G5", each from its top or left end.
    static QStringList lineEnds(const BoardCodes &board, int width, int height, int get, int col, int row, int32_t code);

    // What an undo brought back and took away: "Undone. Back red D5. Gone
    // red G5, green A5. Score 40."
    static QString undone(const BoardCodes &before, const GameState &after);

private:
    struct Change
    {
        int col;
        int row;
        int32_t code;
    };
    // the balls put after the move, from the changes the game showed
    QString putMessage(const BoardCodes &arrived, const GameState &after) const;

    BoardCodes m_board;
    int32_t m_score;
    bool m_moveTried;
    bool m_blocked = false;
    int m_fromCol;
    int m_fromRow;
    int m_col;
    int m_row;
    int m_gamesOver;
    std::vector<Change> m_changes;
};
