// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenNames.h"

// Codes outside 1 to 8 give a null string, which callers such as StatusPanels::nameNextBalls test
// with isEmpty() to skip the slot.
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

// Each phrase is a translatable text of its own, so a translation can fit the adjective to the
// noun.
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

QString SpokenNames::place(int col, int row)
{
    // Both arguments count from 0: place(2, 4) gives "column 3, row 5".
    return tr("column %1, row %2").arg(col + 1).arg(row + 1);
}

QString SpokenNames::rank(int32_t place)
{
    // Rank 4, which StatusPanels starts with, ends as "no place".
    if (place >= 1 && place <= 3)
        return tr("place %1").arg(place);
    return tr("no place");
}
