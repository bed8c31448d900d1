// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardText.h"

#include <cstring>

void setBoard(GameEngine &engine, std::initializer_list<const char *> rows)
{
    engine.BHeight = static_cast<int32_t>(rows.size());
    engine.BWidth = static_cast<int32_t>(std::strlen(*rows.begin()));
    int r = 0;
    for (const char *line : rows) {
        for (int c = 0; c < engine.BWidth; ++c)
            engine.Board[c][r] = line[c] == '.' ? 0 : line[c] - '0';
        ++r;
    }
}

std::string boardText(const GameEngine &engine)
{
    std::string text;
    for (int r = 0; r < engine.BHeight; ++r) {
        if (r > 0)
            text += '/';
        for (int c = 0; c < engine.BWidth; ++c) {
            const int32_t code = engine.Board[c][r];
            text += code == 0 ? '.' : (code < 10 ? static_cast<char>('0' + code) : '#');
        }
    }
    return text;
}

int ballCount(const GameEngine &engine)
{
    int n = 0;
    for (int c = 0; c < engine.BWidth; ++c)
        for (int r = 0; r < engine.BHeight; ++r)
            n += engine.Board[c][r] != 0;
    return n;
}

int fillerColour(int col, int row)
{
    // Along a row the colour steps by 1, down a column by 2, along the
    // diagonals by 3 and 1 (mod 4): no two neighbours on a line match.
    return (col + 2 * row) % 4 + 1;
}
