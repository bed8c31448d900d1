// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardOverview.h"

#include "SpokenNames.h"
#include "TextList.h"

#include <QStringList>

bool BoardOverview::ball(const GameState &state, int col, int row)
{
    const int32_t code = state.Board[col][row];
    return code >= 1 && code <= 8;
}

namespace {

// "Row 5, red C, blue G, 7 empty.": the balls already joined, the empty
// cells counted after them
QString overviewLine(const QString &title, const QStringList &balls, int empty)
{
    QStringList parts{title};
    if (balls.isEmpty())
        //: a row, column or diagonal without a ball, after its name ("Row 5, empty.")
        parts << BoardOverview::tr("empty");
    else
        parts << balls;
    if (!balls.isEmpty() && empty > 0)
        //: the number of empty cells in a row, column or diagonal, after its balls ("Row 5, red C, 7 empty.")
        parts << BoardOverview::tr("%n empty", nullptr, empty);
    return TextList::join(parts) + QLatin1Char('.');
}

} // namespace

QString BoardOverview::row(const GameState &state, int row)
{
    QStringList balls;
    int empty = 0;
    for (int col = 0; col < state.BWidth; ++col) {
        if (ball(state, col, row))
            //: a ball in a row's overview ("Row 2, blue B, green E"): %1 its color, %2 its column's letter
            balls << SpokenNames::tr("%1 %2", "a ball in a row").arg(SpokenNames::colour(state.Board[col][row]),
                                                                      SpokenNames::column(col));
        else
            ++empty;
    }
    //: the name of a row of the board read out; %1 its number
    return overviewLine(tr("Row %1").arg(row + 1), balls, empty);
}

QString BoardOverview::column(const GameState &state, int col)
{
    QStringList balls;
    int empty = 0;
    for (int row = 0; row < state.BHeight; ++row) {
        if (ball(state, col, row))
            //: a ball in a column's overview ("Column C, red 3"): %1 its color, %2 its row's number
            balls << SpokenNames::tr("%1 %2", "a ball in a column").arg(SpokenNames::colour(state.Board[col][row])).arg(row + 1);
        else
            ++empty;
    }
    //: the name of a column of the board read out; %1 its letter
    return overviewLine(tr("Column %1").arg(SpokenNames::column(col)), balls, empty);
}

QString BoardOverview::diagonal(const GameState &state, int col, int row, bool falling)
{
    // falling: down to the right; rising: up to the right
    const int dr = falling ? 1 : -1;
    int c = col;
    int r = row;
    while (c > 0 && r - dr >= 0 && r - dr < state.BHeight) {
        --c;
        r -= dr;
    }
    const int startCol = c;
    const int startRow = r;
    QStringList balls;
    int empty = 0;
    int endCol = c;
    int endRow = r;
    for (; c < state.BWidth && r >= 0 && r < state.BHeight; ++c, r += dr) {
        if (ball(state, c, r))
            balls << SpokenNames::ball(state.Board[c][r], c, r);
        else
            ++empty;
        endCol = c;
        endRow = r;
    }
    const QString title = (startCol == endCol)
                              //: a diagonal of one cell read out, in a board corner; %1 the cell ("A5")
                              ? tr("Diagonal %1").arg(SpokenNames::place(startCol, startRow))
                              //: the name of a diagonal read out; %1 and %2 the cells at its ends ("A1 to E5")
                              : tr("Diagonal %1 to %2")
                                                     .arg(SpokenNames::place(startCol, startRow),
                                                          SpokenNames::place(endCol, endRow));
    return overviewLine(title, balls, empty);
}

QString BoardOverview::colour(const GameState &state, int32_t code)
{
    if (code >= 1 && code <= 8) {
        QStringList cells;
        for (int row = 0; row < state.BHeight; ++row)
            for (int col = 0; col < state.BWidth; ++col)
                if (state.Board[col][row] == code)
                    cells << SpokenNames::place(col, row);
        QString name = SpokenNames::colour(code);
        name[0] = name[0].toUpper();
        //: the balls of one color read out: %1 the color ("Red", first letter capital), the count how many,
        //: %2 their cells ("A1, C3")
        return tr("%1, %n balls, %2.", nullptr, static_cast<int>(cells.size())).arg(name, TextList::join(cells));
    }
    QStringList counts;
    int empty = 0;
    std::array<int, 9> count{};
    for (int row = 0; row < state.BHeight; ++row)
        for (int col = 0; col < state.BWidth; ++col) {
            if (ball(state, col, row))
                ++count[static_cast<size_t>(state.Board[col][row])];
            else
                ++empty;
        }
    for (int32_t k = 1; k <= 8; ++k)
        if (count[static_cast<size_t>(k)] > 0)
            //: the board's balls counted by color ("blue 1, green 1, red 2"): %1 a color, the count its balls
            counts << SpokenNames::tr("%1 %n", "balls of a color counted", count[static_cast<size_t>(k)])
                          .arg(SpokenNames::colour(k));
    //: after the balls counted by color: the number of empty cells on the board
    counts << tr("%n empty", nullptr, empty);
    QString text = TextList::join(counts) + QLatin1Char('.');
    text[0] = text[0].toUpper();
    return text;
}

QString BoardOverview::score(const GameState &state, bool takesPlace)
{
    // a game that takes no place says the table's best, as the panel shows
    //: %1 the score, %2 the best result of this setup, %3 the place the score takes ("place 2" or "no place")
    return tr("Score %1, best result %2, %3.")
        .arg(state.Score)
        .arg(takesPlace ? state.BestResult : state.HighScores[1])
        .arg(SpokenNames::rank(takesPlace ? state.Rank : 0));
}

QString BoardOverview::nextBalls(const GameState &state)
{
    // one word a ball, said without pauses between them: they end every
    // turn's message
    QStringList colours;
    for (int k = 1; k <= state.NPut && k <= 5; ++k)
        if (state.NextBalls[k] >= 1 && state.NextBalls[k] <= 8)
            colours << SpokenNames::colour(state.NextBalls[k]);
    if (colours.isEmpty())
        //: the next balls read out when none is known yet ("Next.")
        return tr("Next") + QLatin1Char('.');
    //: the colors of the next balls read out, one word each without commas ("Next red blue green."); %1 the colors
    return tr("Next %1.").arg(colours.join(QLatin1Char(' ')));
}

QString BoardOverview::balls(const GameState &state)
{
    QStringList balls;
    for (int row = 0; row < state.BHeight; ++row)
        for (int col = 0; col < state.BWidth; ++col)
            if (ball(state, col, row))
                balls << SpokenNames::ball(state.Board[col][row], col, row);
    return TextList::join(balls);
}

bool BoardOverview::nextBall(const GameState &state, int &col, int &row, int32_t code, bool backwards)
{
    const int cells = state.BWidth * state.BHeight;
    const int from = row * state.BWidth + col;
    for (int step = 1; step < cells; ++step) {
        const int at = ((backwards ? from - step : from + step) % cells + cells) % cells;
        const int c = at % state.BWidth;
        const int r = at / state.BWidth;
        if (ball(state, c, r) && (code == 0 || state.Board[c][r] == code)) {
            col = c;
            row = r;
            return true;
        }
    }
    return false;
}
