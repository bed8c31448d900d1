// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreePath.h"

#include <array>

namespace {

// Finds a shortest route over empty cells by a breadth-first wave that runs from the destination
// back to the source, then walks the falling distances forward to list the cells entered. The
// distances live in a local table, so the board gets no wave marks.
struct PathStep
{
    int dc;
    int dr;
};
// the walk's order of preference, as in MoveBall
constexpr PathStep PathSteps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

} // namespace

std::vector<PathCell> freePath(const GameState &state, int srcCol, int srcRow, int dstCol, int dstRow)
{
    const int width = state.BWidth;
    const int height = state.BHeight;
    auto inPlay = [&](int c, int r) { return c >= 0 && r >= 0 && c < width && r < height; };
    // The bounds are tested first, since the destination then indexes Board.
    if (!inPlay(srcCol, srcRow) || !inPlay(dstCol, dstRow) || state.Board[dstCol][dstRow] != 0
        || (srcCol == dstCol && srcRow == dstRow))
        return {};

    // Distances from the destination over the empty cells, as the wave
    // spreads them; the source is where it stops.
    std::array<std::array<int, GameSetup::MaxSide>, GameSetup::MaxSide> distance;
    // -1 marks a cell the wave has not reached.
    for (auto &column : distance)
        column.fill(-1);
    // A cell gets its distance before it is queued and is then skipped, so one slot per cell is
    // enough.
    std::array<PathCell, GameSetup::MaxSide * GameSetup::MaxSide> queue;
    int head = 0;
    int tail = 0;
    distance[dstCol][dstRow] = 0;
    queue[tail++] = PathCell{uint8_t(dstCol), uint8_t(dstRow)};
    while (head < tail && distance[srcCol][srcRow] < 0) {
        const PathCell at = queue[head++];
        for (const PathStep &s : PathSteps) {
            const int c = at.col + s.dc;
            const int r = at.row + s.dr;
            if (!inPlay(c, r) || distance[c][r] >= 0)
                continue;
            // The source usually holds the ball itself, so it is exempt from the empty-cell test.
            const bool source = c == srcCol && r == srcRow;
            if (!source && state.Board[c][r] != 0)
                continue;
            distance[c][r] = distance[at.col][at.row] + 1;
            if (!source)
                queue[tail++] = PathCell{uint8_t(c), uint8_t(r)};
        }
    }
    if (distance[srcCol][srcRow] < 0)
        return {};

    std::vector<PathCell> path;
    path.reserve(std::size_t(distance[srcCol][srcRow]));
    int c = srcCol;
    int r = srcRow;
    // A source at distance 3 yields cells at 2, 1 and 0. Unreached neighbours never match, as the
    // distance sought is at least 0.
    while (distance[c][r] > 0) {
        for (const PathStep &s : PathSteps) {
            const int nc = c + s.dc;
            const int nr = r + s.dr;
            if (inPlay(nc, nr) && distance[nc][nr] == distance[c][r] - 1 && !(nc == srcCol && nr == srcRow)) {
                c = nc;
                r = nr;
                break;
            }
        }
        path.push_back(PathCell{uint8_t(c), uint8_t(r)});
    }
    return path;
}
