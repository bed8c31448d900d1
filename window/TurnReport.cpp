// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnReport.h"

#include "SpokenNames.h"

#include <QStringList>

// Takes the state before the click at (col, row), which must lie on the board, for message to
// compare with later. A click counts as a move only if a ball was selected and the clicked cell
// was empty (0).
TurnReport::TurnReport(const GameState &before, int col, int row, int gamesOver)
    : m_board(before.Board)
    , m_score(before.Score)
    , m_moveTried(before.Selected && before.Board[col][row] == 0)
    , m_fromCol(before.SelCol)
    , m_fromRow(before.SelRow)
    , m_col(col)
    , m_row(row)
    , m_gamesOver(gamesOver)
{
}

// Counts the directions, of four, in which the run through (col, row) reaches get cells. The cell
// itself is counted unchecked, so the caller must have put code there. With get 5, three matches
// on one side and one on the other make 1 + 3 + 1 = 5, a line.
int TurnReport::linesThrough(const BoardCodes &board, int width, int height, int get, int col, int row, int32_t code)
{
    static constexpr int Directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    int lines = 0;
    for (const auto &d : Directions) {
        int run = 1;
        for (int sign : {1, -1}) {
            int c = col + sign * d[0];
            int r = row + sign * d[1];
            while (c >= 0 && r >= 0 && c < width && r < height && board[c][r] == code) {
                ++run;
                c += sign * d[0];
                r += sign * d[1];
            }
        }
        // A longer run still counts as one line.
        if (run >= get)
            ++lines;
    }
    return lines;
}

QString TurnReport::message(const GameState &after, int gamesOver) const
{
    // Once a game has ended in between, the two boards can't be compared as one move, so nothing
    // is said.
    if (gamesOver != m_gamesOver)
        return QString();
    if (!m_moveTried) {
        // a ball picked up: screen readers do not say a cell's selection
        if (after.Selected && after.SelCol == m_col && after.SelRow == m_row)
            return tr("%1 selected.").arg(SpokenNames::cell(after.Board[m_col][m_row]));
        return QString();
    }
    const int32_t ball = m_board[m_fromCol][m_fromRow];
    // The ball still at its start and the target still empty mean that the move was not carried
    // out.
    if (after.Board[m_fromCol][m_fromRow] == ball && after.Board[m_col][m_row] == 0)
        return tr("No free path to %1.").arg(SpokenNames::place(m_col, m_row));
    // the board as the ball's arrival left it, before any line went
    BoardCodes arrived = m_board;
    // Lines are counted on this rebuilt board because the balls of a finished line are already
    // gone from the later one.
    arrived[m_fromCol][m_fromRow] = 0;
    arrived[m_col][m_row] = ball;
    // A higher score is reported instead of new balls: from 10 to 15 with one line reads "5
    // points: a line of" and the colour.
    if (after.Score > m_score) {
        const int lines = linesThrough(arrived, after.BWidth, after.BHeight, after.NGet, m_col, m_row, ball);
        const QString colour = SpokenNames::colour(ball);
        const QString what = lines > 1 ? tr("%1 lines of %2").arg(lines).arg(colour) : tr("a line of %1").arg(colour);
        const int32_t points = after.Score - m_score;
        return points == 1 ? tr("1 point: %1.").arg(what) : tr("%1 points: %2.").arg(points).arg(what);
    }
    // the balls put after the move, the cell the ball left included
    QStringList put;
    // Goes row by row from the top. Only codes 1 to 8 are listed, and the moved ball is left out
    // because its cell is filled in arrived.
    for (int row = 0; row < after.BHeight; ++row)
        for (int col = 0; col < after.BWidth; ++col)
            if (arrived[col][row] == 0 && after.Board[col][row] > 0 && after.Board[col][row] < 9)
                put << tr("%1 at %2").arg(SpokenNames::colour(after.Board[col][row]), SpokenNames::place(col, row));
    if (put.isEmpty())
        return QString();
    return tr("New balls: %1.").arg(put.join(QStringLiteral("; ")));
}
