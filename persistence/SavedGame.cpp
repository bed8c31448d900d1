// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGame.h"

#include "StoreText.h"

#include <vector>

namespace {

std::string outOfRange(const char *what, int32_t value, int32_t low, int32_t high)
{
    return std::string(what) + ' ' + std::to_string(value) + " is out of range ("
        + std::to_string(low) + " to " + std::to_string(high) + ')';
}

void checkRange(const char *what, int32_t value, int32_t low, int32_t high)
{
    if (value < low || value > high)
        throw SavedGameError(outOfRange(what, value, low, high));
}

void checkAtLeast(const char *what, int32_t value, int32_t low)
{
    if (value < low)
        throw SavedGameError(std::string(what) + ' ' + std::to_string(value)
                             + " is out of range (at least " + std::to_string(low) + ')');
}

// Lines 1 to 7 and at most 10 board rows.
constexpr std::size_t kLinesUsed = 7 + Setup::MaxSide;

// The first lines of the text, as many as the format can use.
std::vector<std::string_view> splitLines(std::string_view bytes)
{
    const std::string_view text = cutAtNul(bytes);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size() && lines.size() < kLinesUsed) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        ++i;
        if (c == '\r' && i < text.size() && text[i] == '\n')
            ++i;
        start = i;
    }
    if (start < text.size() && lines.size() < kLinesUsed)
        lines.push_back(text.substr(start));
    return lines;
}

// A text short enough to read in a message: its first bytes, cut where no
// character is split, and "..." when something was left out.
std::string quoted(std::string_view text)
{
    if (text.size() <= SavedGame::MaxQuoted)
        return std::string(text);
    std::size_t cut = SavedGame::MaxQuoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "...";
}

class LineReader
{
public:
    explicit LineReader(std::string_view bytes) : m_lines(splitLines(bytes)) {}

    // Line number index, counted from 0.
    std::string_view line(std::size_t index) const
    {
        if (index >= m_lines.size())
            throw SavedGameError("List index out of bounds (" + std::to_string(index) + ')');
        return m_lines[index];
    }

    int32_t wholeLine(std::size_t index) const { return convert(line(index)); }

    // Character pos (from 0) of a line; a missing one converts as the empty
    // text and fails like any other character that is no digit.
    int32_t character(std::size_t index, std::size_t pos) const
    {
        const std::string_view text = line(index);
        return convert(pos < text.size() ? text.substr(pos, 1) : std::string_view());
    }

private:
    static int32_t convert(std::string_view text)
    {
        const std::optional<int32_t> value = textToInteger(text);
        if (!value)
            throw SavedGameError('\'' + quoted(text) + "' is not a valid integer value");
        return *value;
    }

    std::vector<std::string_view> m_lines;
};

void appendLine(std::string &out, const std::string &line)
{
    out += line;
    out += "\r\n";
}

} // namespace

SavedGame SavedGame::fromEngine(const GameEngine &engine)
{
    SavedGame game;
    game.Score = engine.Score;
    game.Streak = engine.Streak;
    game.SetupScheme = engine.SetupScheme;
    game.BHeight = engine.BHeight;
    game.BWidth = engine.BWidth;
    game.NColors = engine.NColors;
    game.NGet = engine.NGet;
    game.NPut = engine.NPut;
    game.InitBalls = engine.InitBalls;
    game.Board = engine.Board;
    return game;
}

SavedGame SavedGame::parse(std::string_view bytes)
{
    if (bytes.size() > MaxFileBytes) {
        throw SavedGameError("A saved game is at most " + std::to_string(MaxFileBytes)
                             + " bytes long");
    }
    const LineReader in(bytes);
    SavedGame game;

    game.Score = in.wholeLine(0);
    checkRange("Score", game.Score, 0, Setup::MaxScore);
    game.Streak = in.wholeLine(1);
    checkRange("Streak", game.Streak, 0, Setup::MaxStreak);
    game.SetupScheme = in.wholeLine(2);
    checkAtLeast("Setup scheme", game.SetupScheme, -1);
    game.BHeight = in.wholeLine(3);
    checkRange("Board height", game.BHeight, Setup::MinSide, Setup::MaxSide);
    game.BWidth = in.wholeLine(4);
    checkRange("Board width", game.BWidth, Setup::MinSide, Setup::MaxSide);
    game.NColors = in.character(5, 0);
    checkRange("Number of colors", game.NColors, Setup::MinColors, Setup::MaxColors);
    game.NGet = in.character(5, 1);
    checkRange("Balls in a line", game.NGet, Setup::MinGet, Setup::maxGet(game.BWidth, game.BHeight));
    game.NPut = in.character(5, 2);
    checkRange("Balls put", game.NPut, Setup::MinPut, Setup::MaxPut);
    game.InitBalls = in.wholeLine(6);
    checkRange("Initial balls", game.InitBalls, game.NPut, game.BWidth * game.BHeight - 1);

    for (int row = 0; row < game.BHeight; ++row) {
        for (int col = 0; col < game.BWidth; ++col) {
            const int32_t code = in.character(7 + static_cast<std::size_t>(row),
                                              static_cast<std::size_t>(col));
            if (code > game.NColors) {
                throw SavedGameError("Ball color " + std::to_string(code) + " at column "
                                     + std::to_string(col) + ", row " + std::to_string(row)
                                     + " is out of range (0 to " + std::to_string(game.NColors)
                                     + ')');
            }
            game.Board[col][row] = code;
        }
    }
    return game;
}

std::string SavedGame::format() const
{
    std::string out;
    appendLine(out, std::to_string(Score));
    appendLine(out, std::to_string(Streak));
    appendLine(out, std::to_string(SetupScheme));
    appendLine(out, std::to_string(BHeight));
    appendLine(out, std::to_string(BWidth));
    appendLine(out, std::to_string(NColors) + std::to_string(NGet) + std::to_string(NPut));
    appendLine(out, std::to_string(InitBalls));
    for (int row = 0; row < BHeight; ++row) {
        std::string line;
        for (int col = 0; col < BWidth; ++col)
            line += std::to_string(Board[col][row]);
        appendLine(out, line);
    }
    return out;
}

void SavedGame::applyTo(GameEngine &engine) const
{
    engine.Score = Score;
    engine.Streak = Streak;
    engine.SetupScheme = SetupScheme;
    engine.BHeight = BHeight;
    engine.BWidth = BWidth;
    engine.NColors = static_cast<uint8_t>(NColors);
    engine.NGet = static_cast<uint8_t>(NGet);
    engine.NPut = static_cast<uint8_t>(NPut);
    engine.InitBalls = InitBalls;
    for (int col = 0; col < BWidth; ++col)
        for (int row = 0; row < BHeight; ++row)
            engine.Board[col][row] = Board[col][row];
}
