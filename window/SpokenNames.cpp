// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenNames.h"

QString SpokenNames::colour(int32_t code)
{
    // in the order of the ball pictures
    switch (code) {
    //: a ball's color as a screen reader names it, alone or before a cell ("black D5"); a noun
    //: or an adjective, as the language's sentences around it need; the sentences that hold a
    //: color say so in their comments, so a language can rephrase them ("the color black")
    case 1: return tr("black");
    //: a ball's color, as "black"
    case 2: return tr("blue");
    //: a ball's color, as "black"
    case 3: return tr("green");
    //: a ball's color, as "black"
    case 4: return tr("violet");
    //: a ball's color, as "black"
    case 5: return tr("red");
    //: a ball's color, as "black"
    case 6: return tr("brown");
    //: a ball's color, as "black"
    case 7: return tr("gray");
    //: a ball's color, as "black"
    case 8: return tr("orange");
    default: return QString();
    }
}

QString SpokenNames::cell(int32_t code)
{
    switch (code) {
    //: what a cell of the board shows, as the picture's name for a screen reader
    case 1: return tr("black ball");
    //: a cell's picture for a screen reader, as "black ball"
    case 2: return tr("blue ball");
    //: a cell's picture for a screen reader, as "black ball"
    case 3: return tr("green ball");
    //: a cell's picture for a screen reader, as "black ball"
    case 4: return tr("violet ball");
    //: a cell's picture for a screen reader, as "black ball"
    case 5: return tr("red ball");
    //: a cell's picture for a screen reader, as "black ball"
    case 6: return tr("brown ball");
    //: a cell's picture for a screen reader, as "black ball"
    case 7: return tr("gray ball");
    //: a cell's picture for a screen reader, as "black ball"
    case 8: return tr("orange ball");
    //: a cell of the board without a ball, as the picture's name for a screen reader
    default: return tr("empty");
    }
}

QString SpokenNames::column(int col)
{
    return QString(QChar(QLatin1Char('A').unicode() + col));
}

QString SpokenNames::place(int col, int row)
{
    return column(col) + QString::number(row + 1);
}

QString SpokenNames::ball(int32_t code, int col, int row)
{
    //: a ball and its cell, "red D5": %1 the ball's color, %2 the cell
    return tr("%1 %2").arg(colour(code), place(col, row));
}

QString SpokenNames::boardCell(int32_t code, int col, int row, bool selected)
{
    // an empty cell is its place alone: a row read out cell by cell stays short
    if (code < 1 || code > 8)
        return place(col, row);
    if (selected)
        //: the chosen ball, which moves at the next click; %1 the ball and its cell ("red D5")
        return tr("%1 selected").arg(ball(code, col, row));
    return ball(code, col, row);
}

QString SpokenNames::besideCursor(int32_t code, int col, bool selected)
{
    // an empty cell says nothing there: the row read out is its balls and the
    // cursor's cell ("red C, D5, blue G"), and a lone letter A would be heard
    // as the article
    if (code < 1 || code > 8)
        return QString();
    //: a ball in the cursor's row, named by its column alone, "red C": %1 its color, %2 the column's letter
    const QString ball = tr("%1 %2", "a ball beside the cursor").arg(colour(code), column(col));
    if (selected)
        //: the chosen ball, which moves at the next click; %1 the ball and its cell ("red D5")
        return tr("%1 selected").arg(ball);
    return ball;
}

QString SpokenNames::alongRow(int32_t code, int col, bool selected)
{
    if (code < 1 || code > 8)
        return column(col);
    //: the cursor's ball after Left or Right, named by its column alone, "red D": %1 its color, %2 the column's letter
    const QString ball = tr("%1 %2", "the cursor's ball after a step along its row").arg(colour(code), column(col));
    if (selected)
        //: the chosen ball, which moves at the next click; %1 the ball and its cell ("red D5")
        return tr("%1 selected").arg(ball);
    return ball;
}

QString SpokenNames::alongColumn(int32_t code, int row, bool selected)
{
    const QString number = QString::number(row + 1);
    if (code < 1 || code > 8)
        return number;
    //: the cursor's ball after Up or Down, named by its row alone, "red 5": %1 its color, %2 the row's number
    const QString ball = tr("%1 %2", "the cursor's ball after a step along its column").arg(colour(code), number);
    if (selected)
        //: the chosen ball, which moves at the next click; %1 the ball and its cell ("red D5")
        return tr("%1 selected").arg(ball);
    return ball;
}

bool SpokenNames::parsePlace(const QString &text, int cols, int rows, int &col, int &row)
{
    const QString t = text.trimmed().toUpper();
    if (t.size() < 2 || t.size() > 3)
        return false;
    const int c = t.at(0).unicode() - QLatin1Char('A').unicode();
    bool number = false;
    const int r = t.mid(1).toInt(&number) - 1;
    if (!number || !t.at(1).isDigit() || c < 0 || c >= cols || r < 0 || r >= rows)
        return false;
    col = c;
    row = r;
    return true;
}

QString SpokenNames::rank(int32_t place)
{
    // Rank 4, which StatusPanels starts with, ends as "no place".
    if (place >= 1 && place <= 3)
        //: the place a score takes among the three best results; %1 its number (1 to 3)
        return tr("place %1").arg(place);
    //: a score that takes none of the three best results' places
    return tr("no place");
}
