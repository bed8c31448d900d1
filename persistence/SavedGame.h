// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A saved game that cannot be read or written, with the program's message
// ("List index out of bounds (6)", "'x' is not a valid integer value",
// "Board width 12 is out of range (3 to 10)").
class SavedGameError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What a saved-game file holds: the score, the streak, the setup and the
// cells in play. Everything else is rebuilt when a game is loaded.
//
// The file is lines of digits, each ended by CR LF: Score, Streak,
// SetupScheme, BHeight, BWidth, then NColors, NGet and NPut as one digit
// each on one line, InitBalls, and one line per board row, top row first,
// one digit per cell.
struct SavedGame
{
    // No saved game is larger: 7 lines of values and at most 10 rows of 10
    // cells take a few hundred bytes, so this leaves room for blanks before
    // numbers and lines beyond the format, and refuses anything else.
    static constexpr std::size_t MaxFileBytes = 4096;
    // An offending text is quoted up to this many bytes, then "...".
    static constexpr std::size_t MaxQuoted = 32;

    int32_t Score = 0;
    int32_t Streak = 0;
    int32_t SetupScheme = -1;
    int32_t BHeight = 9;
    int32_t BWidth = 9;
    int32_t NColors = 6;
    int32_t NGet = 5;
    int32_t NPut = 3;
    int32_t InitBalls = 3;
    // Only the BWidth x BHeight cells in play mean anything.
    BoardCodes Board{};

    // The part of the engine's state that a saved game keeps.
    static SavedGame fromEngine(const GameEngine &engine);

    // Reads a whole file's bytes, at most MaxFileBytes of them. A line ends
    // at CR, LF or CR LF, a NUL byte ends the text, a last line without an
    // end counts. Every value is checked against its range as it is read
    // (the score and the streak up to their ceilings, the line length up to
    // what the board allows), so a game returned here is whole and valid;
    // anything else throws SavedGameError.
    static SavedGame parse(std::string_view bytes);

    // The file's bytes, every line ended by CR LF.
    std::string format() const;

    // Assigns the saved values to the engine: score, streak, scheme, setup
    // and the cells in play (cells outside keep what they held). The caller
    // ends the selection before and applies the setup after.
    void applyTo(GameEngine &engine) const;
};
