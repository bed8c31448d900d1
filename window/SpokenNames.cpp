// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenNames.h"

QString SpokenNames::colour(int32_t code)
{
    // in the order of the ball pictures
    switch (code) {
    case 1: return tr("black");
    case 2: return tr("blue");
    case 3: return tr("green");
    case 4: return tr("violet");
    case 5: return tr("red");
    case 6: return tr("brown");
    case 7: return tr("grey");
    case 8: return tr("orange");
    default: return QString();
    }
}

QString SpokenNames::cell(int32_t code)
{
    switch (code) {
    case 1: return tr("black ball");
    case 2: return tr("blue ball");
    case 3: return tr("green ball");
    case 4: return tr("violet ball");
    case 5: return tr("red ball");
    case 6: return tr("brown ball");
    case 7: return tr("grey ball");
    case 8: return tr("orange ball");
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
    //: a ball and its cell, "red D5"
    return tr("%1 %2").arg(colour(code), place(col, row));
}

QString SpokenNames::boardCell(int32_t code, int col, int row, bool selected)
{
    // an empty cell is its place alone: a row read out cell by cell stays short
    if (code < 1 || code > 8)
        return place(col, row);
    if (selected)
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
    //: a ball in the cursor's row, named by its column alone, "red C"
    const QString ball = tr("%1 %2").arg(colour(code), column(col));
    if (selected)
        return tr("%1 selected").arg(ball);
    return ball;
}

QString SpokenNames::alongRow(int32_t code, int col, bool selected)
{
    if (code < 1 || code > 8)
        return column(col);
    const QString ball = tr("%1 %2").arg(colour(code), column(col));
    if (selected)
        return tr("%1 selected").arg(ball);
    return ball;
}

QString SpokenNames::alongColumn(int32_t code, int row, bool selected)
{
    const QString number = QString::number(row + 1);
    if (code < 1 || code > 8)
        return number;
    const QString ball = tr("%1 %2").arg(colour(code), number);
    if (selected)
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
    if (place >= 1 && place <= 3)
        return tr("place %1").arg(place);
    return tr("no place");
}
