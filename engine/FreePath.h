// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"

#include <cstdint>
#include <vector>

// One cell of a path on the board.
struct PathCell
{
    uint8_t col;
    uint8_t row;
    bool operator==(const PathCell &other) const { return col == other.col && row == other.row; }
};

// The cells that the ball on (srcCol, srcRow) would enter on its way to the
// empty cell (dstCol, dstRow), in order, the destination last: the very way
// that MoveBall walks it (a shortest path of empty cells, taking at every
// cell the first step, left, right, up, down, that brings it nearer). Empty
// when no free path leads there, when the destination is not empty or when
// either cell is outside the board in play. Reads the state only.
std::vector<PathCell> freePath(const GameState &state, int srcCol, int srcRow, int dstCol, int dstRow);
