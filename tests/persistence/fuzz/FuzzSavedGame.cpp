// Any bytes: the reader either refuses them with its error or returns a game
// that lies inside every range, and that game survives writing and reading.
#include "SavedGame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "accepted game breaks: %s\n", what);
        std::abort();
    }
}

void checkRanges(const SavedGame &g)
{
    require(g.Score >= 0, "score");
    require(g.Streak >= 0, "streak");
    require(g.SetupScheme >= -1, "scheme");
    require(g.BWidth >= 3 && g.BWidth <= 10, "width");
    require(g.BHeight >= 3 && g.BHeight <= 10, "height");
    require(g.NPut >= 2 && g.NPut <= 5, "put");
    require(g.NGet >= 3 && g.NGet <= 7, "get");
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SavedGame game;
    try {
        game = SavedGame::parse(std::string_view(reinterpret_cast<const char *>(data), size));
    } catch (const SavedGameError &) {
        return 0;
    }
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
    return 0;
}
