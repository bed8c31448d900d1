// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnReport.h"

#include "SpokenNames.h"
#include "TextList.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr int LineDirections[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

bool isBall(int32_t code)
{
    return code >= 1 && code <= 8;
}

// The lines that one ball completed at once, "A1 to E1 and E1 to E5".
QString joinLines(const QStringList &lines)
{
    //: between the lines that one ball completed at once ("A1 to E1 and E1 to E5")
    return lines.join(QCoreApplication::translate("TurnReport", " and "));
}

} // namespace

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
    m_changes.reserve(64);
}

void TurnReport::cellChanged(int col, int row, int32_t code)
{
    m_changes.push_back({col, row, isBall(code) ? code : 0});
}

QStringList TurnReport::lineEnds(const BoardCodes &board, int width, int height, int get, int col, int row, int32_t code)
{
    QStringList lines;
    for (const auto &d : LineDirections) {
        int ends[2][2] = {{col, row}, {col, row}};
        int run = 1;
        for (int side = 0; side < 2; ++side) {
            const int sign = side == 0 ? -1 : 1;
            int c = col + sign * d[0];
            int r = row + sign * d[1];
            while (c >= 0 && r >= 0 && c < width && r < height && board[c][r] == code) {
                ++run;
                ends[side][0] = c;
                ends[side][1] = r;
                c += sign * d[0];
                r += sign * d[1];
            }
        }
        if (run < get)
            continue;
        // the end nearer the top left first, as the board is read
        int first = 0;
        if (ends[1][1] < ends[0][1] || (ends[1][1] == ends[0][1] && ends[1][0] < ends[0][0]))
            first = 1;
        //: a line of balls from one end to the other, "D5 to D9"; %1 and %2 the cells at its ends
        lines << tr("%1 to %2").arg(SpokenNames::place(ends[first][0], ends[first][1]),
                                    SpokenNames::place(ends[1 - first][0], ends[1 - first][1]));
    }
    return lines;
}

int TurnReport::linesThrough(const BoardCodes &board, int width, int height, int get, int col, int row, int32_t code)
{
    return static_cast<int>(lineEnds(board, width, height, get, col, row, code).size());
}

QString TurnReport::message(const GameState &after, int gamesOver, const QString &next) const
{
    if (gamesOver != m_gamesOver)
        return QString();
    if (!m_moveTried) {
        // a ball picked up: screen readers do not say a cell's selection;
        // the ball is the cursor's, whose name was said as it got there
        if (after.Selected && after.SelCol == m_col && after.SelRow == m_row)
            //: said when a ball is picked up
            return tr("Selected.");
        return QString();
    }
    const int32_t ball = m_board[m_fromCol][m_fromRow];
    if (m_blocked)
        //: said when the chosen ball cannot reach the cell; %1 the cell, "D5"
        return tr("No free path to %1.").arg(SpokenNames::place(m_col, m_row));
    // the board as the ball's arrival left it, before any line went
    BoardCodes arrived = m_board;
    arrived[m_fromCol][m_fromRow] = 0;
    arrived[m_col][m_row] = ball;
    QString text;
    if (after.Score > m_score) {
        const QStringList lines = lineEnds(arrived, after.BWidth, after.BHeight, after.NGet, m_col, m_row, ball);
        const QString colour = SpokenNames::colour(ball);
        const int points = static_cast<int>(after.Score - m_score);
        text = lines.size() > 1
                   //: a move that removed several lines at once; the count is the points scored,
                   //: %1 the balls' color ("red"), %2 the lines ("A1 to E1 and E1 to E5")
                   ? tr("%n points, %1 lines %2.", nullptr, points).arg(colour, joinLines(lines))
                   //: a move that removed a line; the count is the points scored,
                   //: %1 the balls' color ("red"), %2 the line's ends ("A1 to E1")
                   : tr("%n points, %1 line %2.", nullptr, points).arg(colour, lines.value(0));
    } else {
        text = putMessage(arrived, after);
    }
    if (!next.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + next;
    return text;
}

QString TurnReport::putMessage(const BoardCodes &arrived, const GameState &after) const
{
    QStringList put;
    // The changes the game showed: the walk first, which ends when the
    // ball reaches its cell; then every ball put, and the balls of a line
    // that a put completed, taken away after it.
    size_t from = m_changes.size();
    for (size_t i = 0; i < m_changes.size(); ++i)
        if (m_changes[i].col == m_col && m_changes[i].row == m_row && m_changes[i].code == arrived[m_col][m_row]) {
            from = i + 1;
            break;
        }
    BoardCodes board = arrived;
    for (size_t i = from; i < m_changes.size(); ++i) {
        const Change &c = m_changes[i];
        if (c.code != 0 && board[c.col][c.row] == 0) {
            board[c.col][c.row] = c.code;
            QString entry = SpokenNames::ball(c.code, c.col, c.row);
            const QStringList lines = lineEnds(board, after.BWidth, after.BHeight, after.NGet, c.col, c.row, c.code);
            if (!lines.isEmpty())
                //: a new ball that completed a line, which went without scoring;
                //: %1 the ball and its cell ("black F2"), %2 the line or lines ("F2 to F6")
                entry = tr("%1 closed line %2, removed, no points").arg(entry, joinLines(lines));
            put << entry;
        } else {
            board[c.col][c.row] = c.code;
        }
    }
    if (put.isEmpty()) {
        // nothing was seen (the report was made without the game's
        // changes): the balls that stand where the board was empty
        for (int row = 0; row < after.BHeight; ++row)
            for (int col = 0; col < after.BWidth; ++col)
                if (arrived[col][row] == 0 && isBall(after.Board[col][row]))
                    put << SpokenNames::ball(after.Board[col][row], col, row);
    }
    if (put.isEmpty())
        return QString();
    //: the balls that came after a move; %1 the balls and their cells ("green A5, black F2")
    return tr("New %1.").arg(TextList::join(put));
}

QString TurnReport::undone(const BoardCodes &before, const GameState &after)
{
    QStringList back;
    QStringList gone;
    for (int row = 0; row < after.BHeight; ++row)
        for (int col = 0; col < after.BWidth; ++col) {
            const int32_t was = isBall(before[col][row]) ? before[col][row] : 0;
            const int32_t now = isBall(after.Board[col][row]) ? after.Board[col][row] : 0;
            if (was == now)
                continue;
            if (now != 0)
                back << SpokenNames::ball(now, col, row);
            if (was != 0)
                gone << SpokenNames::ball(was, col, row);
        }
    //: said when the last move is taken back
    QStringList parts{tr("Undone.")};
    if (!back.isEmpty())
        //: after an undo: the balls back on the board; %1 the balls and their cells ("red D5, blue C3")
        parts << tr("Back %1.").arg(TextList::join(back));
    if (!gone.isEmpty())
        //: after an undo: the balls taken off the board; %1 the balls and their cells ("red D5, blue C3")
        parts << tr("Gone %1.").arg(TextList::join(gone));
    //: after an undo: %1 the score
    parts << tr("Score %1.").arg(after.Score);
    return parts.join(QLatin1Char(' '));
}
