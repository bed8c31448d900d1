// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"

#include <string>
#include <vector>

// Boards drawn as text, one string per row from the top: '.' an empty cell,
// '1' to '8' a ball of that colour. Sets BWidth and BHeight from the drawing.
void setBoard(GameEngine &engine, const std::vector<const char *> &rows);
// The board in play in the same form, rows joined by '/'.
std::string boardText(const GameEngine &engine);
// Balls on the board in play.
int ballCount(const GameEngine &engine);
// A filler colour pattern with no two equal neighbours along any line, so that
// a ball put into one of its gaps makes a run of at most 3 (colours 1 to 4).
int fillerColour(int col, int row);
