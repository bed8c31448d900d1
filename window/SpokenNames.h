// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

// What assistive technology says for the things the game shows as
// pictures: the colours of the balls, the cells of the board and the places
// of the best results. One place for these texts, so that the board, the
// panels and the announcements name a colour and a cell alike.
//
// Cells are named as on a chess board, a column letter from A at the left
// and a row number from 1 at the top: "D5". The rows count from the top as
// the board is read, row by row from the top, by a screen reader's table
// navigation and by the overview keys, and as the Up key lowers the number.
class SpokenNames
{
    Q_DECLARE_TR_FUNCTIONS(SpokenNames)

public:
    // "red" for cell code 5; an empty text for codes outside 1 to 8.
    static QString colour(int32_t code);
    // "red ball", or "empty" for a cell without a ball (wave marks included).
    static QString cell(int32_t code);
    // The column's letter: "A" for column 0.
    static QString column(int col);
    // The cell's name: "D5" for column 3, row 4 (both counted from 0).
    static QString place(int col, int row);
    // A ball and its cell: "red D5".
    static QString ball(int32_t code, int col, int row);
    // What a cell of the board is called: "red D5", "D5" when empty, and
    // "red D5 selected" for the ball picked up.
    static QString boardCell(int32_t code, int col, int row, bool selected);
    // A cell beside the cursor in the cursor's row: the row is said by the
    // cursor's own cell when a screen reader reads the row, so only the
    // column is named ("red C"), and an empty cell not at all.
    static QString besideCursor(int32_t code, int col, bool selected);
    // The cursor's cell after a key moved it along its row: only the column
    // changed, and only it is named ("red D", "D" when empty).
    static QString alongRow(int32_t code, int col, bool selected);
    // The cursor's cell after a key moved it along its column: only the row
    // changed ("red 5", "5" when empty).
    static QString alongColumn(int32_t code, int row, bool selected);
    // The cell named by a typed text such as "d5" or "A10" on a board of the
    // given size; false when the text names no cell of it.
    static bool parsePlace(const QString &text, int cols, int rows, int &col, int &row);
    // The picture of a best-results place: "place 1" to "place 3", or "no place".
    static QString rank(int32_t place);
};
