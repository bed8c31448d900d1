// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A saved game that cannot be read or written. The reader, plain C++, says
// what is wrong as a kind with its values (details()), which the program
// words in the player's language; what() holds the English wording ("List
// index out of bounds (6)", "'x' is not a valid integer value", "Board width
// 12 is out of range (3 to 10)"). Errors worded elsewhere carry the kind
// Worded and their text alone.
class SavedGameError : public std::runtime_error
{
public:
    enum class Kind {
        Worded,       // what() says it all
        TooLarge,     // the file is longer than value bytes
        MissingLine,  // line value (counted from 0) is missing
        NotInteger,   // text is no integer
        OutOfRange,   // field's value lies outside low to high
        BelowMinimum, // field's value lies below low
        BallColour,   // the ball value at column, row lies outside 0 to high
    };
    // The value that OutOfRange and BelowMinimum name.
    enum class Field { None, Score, Streak, SetupScheme, BoardHeight, BoardWidth, Colours, LineLength, BallsPut, InitialBalls };

    struct Details
    {
        Kind kind = Kind::Worded;
        Field field = Field::None;
        int64_t value = 0;
        int64_t low = 0;
        int64_t high = 0;
        int32_t column = 0;
        int32_t row = 0;
        // The offending text, as a message shows it: valid UTF-8 whose
        // control characters, invisible format characters, backslashes and
        // bytes that are not UTF-8 are written as escapes ("\x01",
        // "\u202E", "\\"), cut after SavedGame::MaxQuoted bytes of the
        // file with "..." added.
        std::string text;
    };

    explicit SavedGameError(const std::string &message);
    explicit SavedGameError(Details details);
    // A wording of the details (a translated one) that keeps them.
    SavedGameError(const std::string &message, Details details);

    const Details &details() const { return m_details; }
    // The English wording of the details.
    static std::string englishMessage(const Details &details);

private:
    Details m_details;
};

// What a saved-game file holds: the score, the streak, the setup and the
// cells in play. Everything else is rebuilt when a game is loaded.
//
// The file is lines of digits, each ended by CR LF: Score, Streak,
// SetupScheme, BHeight, BWidth, then NColors, NGet and NPut as one digit
// each on one line, InitBalls, and one line per board row, top row first,
// one digit per cell.
struct SavedGame : GameSetup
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
    // Only the BWidth x BHeight cells in play mean anything.
    BoardCodes Board{};
    // The queue of next colours, slots 1 to 5, on a line after the board.
    // Only the game kept for the next start carries it; a saved game's
    // queue is drawn anew, and a reader that knows nothing of the line
    // ignores it. Parsing takes any five digits here; the engine checks them
    // against the setup when they are put back.
    std::array<int32_t, 5> NextBalls{};
    bool HasNextBalls = false;
    // A game in which a hint was shown, kept as such: a line "1" after the
    // queue, which only a kept game carries and a reader that knows nothing
    // of it ignores. Any other line there leaves the game unaided.
    bool Hinted = false;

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
};
