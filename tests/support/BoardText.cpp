// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardText.h"
#include "EngineTestAccess.h"

#include <cstring>

void setBoard(GameEngine &engine, const std::vector<const char *> &rows)
{
    GameState &state = testState(engine);
    state.BHeight = static_cast<int32_t>(rows.size());
    state.BWidth = static_cast<int32_t>(std::strlen(rows.front()));
    for (int r = 0; r < state.BHeight; ++r) {
        for (int c = 0; c < state.BWidth; ++c)
            state.Board[c][r] = rows[r][c] == '.' ? 0 : rows[r][c] - '0';
    }
}

std::string boardText(const GameEngine &engine)
{
    std::string text;
    for (int r = 0; r < engine.state().BHeight; ++r) {
        if (r > 0)
            text += '/';
        for (int c = 0; c < engine.state().BWidth; ++c) {
            const int32_t code = engine.state().Board[c][r];
            text += code == 0 ? '.' : (code < 10 ? static_cast<char>('0' + code) : '#');
        }
    }
    return text;
}

int ballCount(const GameEngine &engine)
{
    int n = 0;
    for (int c = 0; c < engine.state().BWidth; ++c)
        for (int r = 0; r < engine.state().BHeight; ++r)
            n += engine.state().Board[c][r] != 0;
    return n;
}

int fillerColour(int col, int row)
{
    // Along a row the colour steps by 1, down a column by 2, along the
    // diagonals by 3 and 1 (mod 4): no two neighbours on a line match.
    return (col + 2 * row) % 4 + 1;
}
