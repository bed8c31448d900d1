// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGame.h"

#include "StoreText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Kind = SavedGameError::Kind;
using Field = SavedGameError::Field;

// Gives englishMessage the words that open a range error. fieldName in SavedGameFile.cpp hands the
// same texts to the translator, so a change here needs the same change there. None ends in
// "Value", so an error without a field still reads as a sentence.
const char *englishName(Field field)
{
    switch (field) {
    case Field::Score: return "Score";
    case Field::Streak: return "Streak";
    case Field::SetupScheme: return "Setup scheme";
    case Field::BoardHeight: return "Board height";
    case Field::BoardWidth: return "Board width";
    case Field::Colours: return "Number of colors";
    case Field::LineLength: return "Balls in a line";
    case Field::BallsPut: return "Balls put";
    case Field::InitialBalls: return "Initial balls";
    case Field::None: break;
    }
    return "Value";
}

// Both ends are allowed values: with low 0 and high 9 a 9 passes and a 10 throws. The error
// carries the field, the value and both limits, from which englishMessage and savedGameMessage
// build their wordings.
void checkRange(Field field, int32_t value, int32_t low, int32_t high)
{
    if (value < low || value > high) {
        SavedGameError::Details d;
        d.kind = Kind::OutOfRange;
        d.field = field;
        d.value = value;
        d.low = low;
        d.high = high;
        throw SavedGameError(d);
    }
}

void checkAtLeast(Field field, int32_t value, int32_t low)
{
    if (value < low) {
        SavedGameError::Details d;
        d.kind = Kind::BelowMinimum;
        d.field = field;
        d.value = value;
        d.low = low;
        throw SavedGameError(d);
    }
}

// Lines 1 to 7, at most 10 board rows, the queue of next colours after
// them, which on a board 10 rows high is the eighteenth line, and the line
// that marks a game played with hints.
constexpr std::size_t kLinesUsed = 7 + GameSetup::MaxSide + 2;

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
        // CR LF is one line end. Without this step "5\r\n7" would give an empty line between 5 and
        // 7, and the streak would be looked for there.
        if (c == '\r' && i < text.size() && text[i] == '\n')
            ++i;
        start = i;
    }
    if (start < text.size() && lines.size() < kLinesUsed)
        lines.push_back(text.substr(start));
    return lines;
}

// The length of the UTF-8 character at the start of text, or 0 when its
// first byte begins none (a lone continuation byte, an overlong form, a
// surrogate, beyond U+10FFFF, or cut short); code receives the character.
std::size_t utf8Character(std::string_view text, uint32_t &code)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) {
        code = first;
        return 1;
    }
    std::size_t length;
    uint32_t low; // the smallest character of that length
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        code = first & 0x1Fu;
        low = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        code = first & 0x0Fu;
        low = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        code = first & 0x07u;
        low = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 80 AE starts at 2, becomes 0x80 and then
        // 0x202E.
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    // The smallest value for the length catches overlong forms: C1 81 decodes to 0x41, below 0x80,
    // and is refused. By then code has been written to, so a caller must look at the returned
    // length before using it.
    if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Characters that would not show, or would change how the rest of the
// message shows: controls, and the invisible marks that turn or break text.
bool showsAsEscape(uint32_t code)
{
    // The highest code listed is 0xFFFB, which lets quoted write an escape with four digits. A
    // range beyond 0xFFFF added here would lose its upper digits there.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || (code >= 0x200B && code <= 0x200F)
        || (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF
        || (code >= 0xFFF9 && code <= 0xFFFB);
}

void appendHex(std::string &out, uint32_t value, int digits)
{
    // Goes from the highest digit down, four bits at a time, and keeps leading zeros: 0x0A with 2
    // digits uses the shifts 4 and 0 and gives "0A".
    static const char hex[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += hex[(value >> shift) & 0xF];
}

// A text as a message can show it: its first bytes, at most MaxQuoted of
// them and never part of a character, with "..." when something was left
// out; controls, invisible marks and bytes that are no UTF-8 written as
// escapes, and the backslash doubled so that no escape is ambiguous.
std::string quoted(std::string_view text)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        uint32_t code = 0;
        const std::size_t length = utf8Character(text.substr(at), code);
        // The limit counts bytes of the text, not of the output, so escapes may make the result
        // longer than MaxQuoted. The test comes before anything is added: a two-byte character at
        // 31 would end at 33 and is left out whole, while a text of exactly 32 bytes is quoted
        // without the dots. A byte that begins no character counts as one.
        if (at + std::max<std::size_t>(length, 1) > SavedGame::MaxQuoted)
            return out + "...";
        if (length == 0) {
            out += "\\x";
            appendHex(out, static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        if (code == '\\') {
            out += "\\\\";
        } else if (showsAsEscape(code)) {
            out += code < 0x80 ? "\\x" : "\\u";
            appendHex(out, code, code < 0x80 ? 2 : 4);
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
    }
    return out;
}

// Hands parse the lines by index and turns a missing line, or a text that is no integer, into a
// SavedGameError. It holds views into the bytes given to the constructor, not copies, so those
// bytes must outlive it.
class LineReader
{
public:
    explicit LineReader(std::string_view bytes) : m_lines(splitLines(bytes)) {}

    // Line number index, counted from 0.
    std::size_t lineCount() const { return m_lines.size(); }

    std::string_view line(std::size_t index) const
    {
        if (index >= m_lines.size()) {
            SavedGameError::Details d;
            d.kind = Kind::MissingLine;
            d.value = static_cast<int64_t>(index);
            throw SavedGameError(d);
        }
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
        if (!value) {
            SavedGameError::Details d;
            d.kind = Kind::NotInteger;
            d.text = quoted(text);
            throw SavedGameError(d);
        }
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

SavedGameError::SavedGameError(const std::string &message)
    : std::runtime_error(message)
{
}

// The base is initialised before m_details, so englishMessage reads details while it is still
// whole; the move comes after.
SavedGameError::SavedGameError(Details details)
    : std::runtime_error(englishMessage(details))
    , m_details(std::move(details))
{
}

SavedGameError::SavedGameError(const std::string &message, Details details)
    : std::runtime_error(message)
    , m_details(std::move(details))
{
}

std::string SavedGameError::englishMessage(const Details &d)
{
    switch (d.kind) {
    case Kind::TooLarge:
        return "A saved game is at most " + std::to_string(d.value) + " bytes long";
    case Kind::MissingLine:
        return "List index out of bounds (" + std::to_string(d.value) + ')';
    case Kind::NotInteger:
        return '\'' + d.text + "' is not a valid integer value";
    case Kind::OutOfRange:
        return std::string(englishName(d.field)) + ' ' + std::to_string(d.value) + " is out of range ("
            + std::to_string(d.low) + " to " + std::to_string(d.high) + ')';
    case Kind::BelowMinimum:
        return std::string(englishName(d.field)) + ' ' + std::to_string(d.value) + " is out of range (at least "
            + std::to_string(d.low) + ')';
    case Kind::BallColour:
        return "Ball color " + std::to_string(d.value) + " at column " + std::to_string(d.column) + ", row "
            + std::to_string(d.row) + " is out of range (0 to " + std::to_string(d.high) + ')';
    case Kind::Worded:
        break;
    }
    return d.text;
}

SavedGame SavedGame::fromEngine(const GameEngine &engine)
{
    const GameState &state = engine.state();
    SavedGame game;
    // Takes over the whole GameSetup part in one assignment. HasNextBalls stays false, so format
    // writes no queue line unless the caller fills the queue afterwards.
    static_cast<GameSetup &>(game) = engine.setup();
    game.Score = state.Score;
    game.Streak = state.Streak;
    game.SetupScheme = state.SetupScheme;
    game.Board = state.Board;
    return game;
}

SavedGame SavedGame::parse(std::string_view bytes)
{
    if (bytes.size() > MaxFileBytes) {
        SavedGameError::Details d;
        d.kind = Kind::TooLarge;
        d.value = static_cast<int64_t>(MaxFileBytes);
        throw SavedGameError(d);
    }
    const LineReader in(bytes);
    SavedGame game;
    // the file's fields, not the setup's
    using Field = SavedGameError::Field;

    game.Score = in.wholeLine(0);
    checkRange(Field::Score, game.Score, 0, GameState::MaxScore);
    game.Streak = in.wholeLine(1);
    checkRange(Field::Streak, game.Streak, 0, GameState::MaxStreak);
    game.SetupScheme = in.wholeLine(2);
    checkAtLeast(Field::SetupScheme, game.SetupScheme, -1);
    using Setup = GameSetup::Field;
    auto check = [&game](Field field, int32_t value, Setup setupField) {
        const GameSetup::Range r = game.range(setupField);
        checkRange(field, value, r.low, r.high);
    };
    game.BHeight = in.wholeLine(3);
    check(Field::BoardHeight, game.BHeight, Setup::Height);
    game.BWidth = in.wholeLine(4);
    check(Field::BoardWidth, game.BWidth, Setup::Width);
    game.NColors = in.character(5, 0);
    check(Field::Colours, game.NColors, Setup::Colors);
    game.NGet = in.character(5, 1);
    check(Field::LineLength, game.NGet, Setup::Get);
    game.NPut = in.character(5, 2);
    check(Field::BallsPut, game.NPut, Setup::Put);
    game.InitBalls = in.wholeLine(6);
    check(Field::InitialBalls, game.InitBalls, Setup::InitBalls);

    for (int row = 0; row < game.BHeight; ++row) {
        for (int col = 0; col < game.BWidth; ++col) {
            const int32_t code = in.character(7 + static_cast<std::size_t>(row),
                                              static_cast<std::size_t>(col));
            if (code > game.NColors) {
                SavedGameError::Details d;
                d.kind = Kind::BallColour;
                d.value = code;
                d.column = col;
                d.row = row;
                d.high = game.NColors;
                throw SavedGameError(d);
            }
            game.Board[col][row] = code;
        }
    }

    // A queue of next colours kept after the board: five digits exactly.
    // Anything else there is ignored, as every line after the board is.
    const std::size_t queueLine = 7 + static_cast<std::size_t>(game.BHeight);
    if (queueLine < in.lineCount()) {
        const std::string_view text = in.line(queueLine);
        if (text.size() == game.NextBalls.size()
            && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            for (std::size_t k = 0; k < text.size(); ++k)
                game.NextBalls[k] = text[k] - '0';
            game.HasNextBalls = true;
            game.Hinted = queueLine + 1 < in.lineCount() && in.line(queueLine + 1) == "1";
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
    if (HasNextBalls) {
        std::string line;
        for (int32_t colour : NextBalls)
            line += std::to_string(colour);
        appendLine(out, line);
        if (Hinted)
            appendLine(out, "1");
    }
    return out;
}
