// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes: the reader either refuses them with a short message of its own
// or returns a game that lies inside every range, and that game survives
// writing and reading. Each input is tried as it is and once more grown far
// past the largest saved game, one of its bytes repeated many times over, so
// that short inputs reach huge files and huge lines.
#include "SavedGame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Longer than any message of the reader: a quote is cut short.
constexpr std::size_t kLongestMessage = 200;

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "saved-game reader breaks: %s\n", what);
        std::abort();
    }
}

void checkRanges(const SavedGame &g)
{
    require(g.Score >= 0 && g.Score <= GameState::MaxScore, "score");
    require(g.Streak >= 0 && g.Streak <= GameState::MaxStreak, "streak");
    require(g.SetupScheme >= -1, "scheme");
    require(g.BWidth >= 3 && g.BWidth <= 10, "width");
    require(g.BHeight >= 3 && g.BHeight <= 10, "height");
    require(g.NPut >= 2 && g.NPut <= 5, "put");
    require(g.NGet >= 3 && g.NGet <= GameSetup::maxGet(g.BWidth, g.BHeight), "get");
    require(g.NColors >= 3 && g.NColors <= 8, "colors");
    require(g.InitBalls >= g.NPut && g.InitBalls <= g.BWidth * g.BHeight - 1, "initial balls");
    for (int c = 0; c < g.BWidth; ++c)
        for (int r = 0; r < g.BHeight; ++r)
            require(g.Board[c][r] >= 0 && g.Board[c][r] <= g.NColors, "cell");
}

bool sameGame(const SavedGame &a, const SavedGame &b)
{
    if (a.Score != b.Score || a.Streak != b.Streak || a.SetupScheme != b.SetupScheme
        || a.BWidth != b.BWidth || a.BHeight != b.BHeight || a.NPut != b.NPut || a.NGet != b.NGet
        || a.NColors != b.NColors || a.InitBalls != b.InitBalls)
        return false;
    for (int c = 0; c < a.BWidth; ++c)
        for (int r = 0; r < a.BHeight; ++r)
            if (a.Board[c][r] != b.Board[c][r])
                return false;
    return true;
}

void checkBytes(std::string_view bytes)
{
    SavedGame game;
    try {
        game = SavedGame::parse(bytes);
    } catch (const SavedGameError &e) {
        require(std::strlen(e.what()) <= kLongestMessage, "message too long to read");
        return;
    }
    require(bytes.size() <= SavedGame::MaxFileBytes, "accepted more than a saved game can be");
    checkRanges(game);
    const std::string written = game.format();
    SavedGame again;
    try {
        again = SavedGame::parse(written);
    } catch (const SavedGameError &) {
        require(false, "its own file is refused");
    }
    require(sameGame(game, again), "round trip");
    require(again.format() == written, "written form is stable");
}

// The input without its last two bytes, with the byte at a place they pick
// repeated from a few times (a long line in a file of allowed size) to about
// a megabyte more.
std::string grown(const uint8_t *data, size_t size)
{
    const std::size_t body = size - 2;
    const std::size_t at = body * data[size - 2] / 256;
    const std::size_t times = std::size_t{data[size - 1]} * data[size - 1] * 16;
    std::string text(reinterpret_cast<const char *>(data), at);
    text.append(times, static_cast<char>(data[at]));
    text.append(reinterpret_cast<const char *>(data) + at, body - at);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkBytes(std::string_view(reinterpret_cast<const char *>(data), size));
    if (size >= 3)
        checkBytes(grown(data, size));
    return 0;
}
