// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

// What assistive technology says for the things the game shows as
// pictures: the colours of the balls, the cells of the board and the places
// of the best results. One place for these texts, so that the board, the
// panels and the announcements name a colour alike.
class SpokenNames
{
    Q_DECLARE_TR_FUNCTIONS(SpokenNames)

public:
    // "red" for cell code 5; an empty text for codes outside 1 to 8.
    static QString colour(int32_t code);
    // "red ball", or "empty" for a cell without a ball (wave marks included).
    static QString cell(int32_t code);
    // "column 3, row 5", counted from 1 as a player counts.
    static QString place(int col, int row);
    // The picture of a best-results place: "place 1" to "place 3", or "no place".
    static QString rank(int32_t place);
};
