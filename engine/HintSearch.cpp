// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintSearch.h"

#include <algorithm>
#include <cassert>

namespace {
// a namespace of its own: the engine's sources are compiled in one batch
namespace hint {

constexpr int Side = GameSetup::MaxSide;

struct Step
{
    int dc;
    int dr;
};
// The four directions of a line, each stepping towards its far end.
constexpr Step LineSteps[4] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
constexpr Step Neighbours[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// What the judgement of a board weighs, in points of the score; found by
// playing seeded games with the benchmark.
struct Weights
{
    // a point scored
    double point = 10.0;
    // an empty cell: room to play on
    double freeCell = 4.0;
    // a window of NGet cells holding balls of one colour and nothing else:
    // oneShort for NGet - 1 balls, a growth-th of that for each ball fewer,
    // nothing for a lone ball
    double oneShort = 16.0;
    double growth = 3.0;
    // the share of that worth left to a run with one ball of another colour
    // in its window: moving that ball away opens it
    double blocked = 0.4;
    // every separate region of empty cells beyond the first
    double region = 3.0;
    // the points that the best move after this one can take at once, as a
    // share of points taken now
    double followUp = 0.4;
    // a board filled by the put
    double lost = 1.0e6;
    // a board filled in a rollout
    double rolloutLost = 3000.0;
    // the same for the line a rollout leaves ready at its end
    double rolloutFollow = 0.4;
};
constexpr Weights weights;

} // namespace hint
} // namespace

using namespace hint;

uint32_t HintSearch::nextRandom()
{
    // splitmix64
    uint64_t z = (m_rng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

void HintSearch::prepare(const GameState &state)
{
    const bool sameSetup = m_width == state.BWidth && m_height == state.BHeight && m_get == state.NGet;
    m_width = state.BWidth;
    m_height = state.BHeight;
    m_get = state.NGet;
    m_put = state.NPut;
    m_colours = state.NColors;
    m_score = state.Score;
    m_streak = state.Streak;
    for (int k = 1; k <= 5; ++k)
        m_next[static_cast<size_t>(k - 1)] = state.NextBalls[k];

    // the generator of the puts tried: the same position, the same hint
    uint64_t seed = 0x51ED270B7F4A7C15ull ^ static_cast<uint64_t>(m_score) ^ (static_cast<uint64_t>(m_streak) << 32);
    for (int c = 0; c < m_width; ++c)
        for (int r = 0; r < m_height; ++r)
            seed = seed * 0x100000001B3ull + static_cast<uint64_t>(state.Board[c][r] + 1);
    for (int32_t n : m_next)
        seed = seed * 31 + static_cast<uint64_t>(n);
    m_rng = seed;

    fillRunValues();
    m_playCount = 0;
    for (int c = 0; c < m_width; ++c) {
        for (int r = 0; r < m_height; ++r) {
            m_playCells[static_cast<size_t>(m_playCount++)] = static_cast<uint8_t>(c * Side + r);
        }
    }
    if (sameSetup && m_windowCount > 0)
        return;

    m_windowCount = 0;
    m_cellWindowCount.fill(0);
    for (const Step &s : LineSteps) {
        for (int c = 0; c < m_width; ++c) {
            for (int r = 0; r < m_height; ++r) {
                const int ec = c + s.dc * (m_get - 1);
                const int er = r + s.dr * (m_get - 1);
                if (ec < 0 || ec >= m_width || er < 0 || er >= m_height)
                    continue;
                assert(m_windowCount < MaxWindows);
                const int w = m_windowCount++;
                for (int i = 0; i < m_get; ++i) {
                    const int idx = (c + s.dc * i) * Side + (r + s.dr * i);
                    m_window[static_cast<size_t>(w)][static_cast<size_t>(i)] = static_cast<uint8_t>(idx);
                    uint8_t &n = m_cellWindowCount[static_cast<size_t>(idx)];
                    assert(n < MaxWindowsPerCell);
                    m_cellWindows[static_cast<size_t>(idx)][n++] = static_cast<uint16_t>(w);
                }
            }
        }
    }
    m_stamp.fill(0);
}

double HintSearch::windowValue(const Cells8 &cell, int w) const
{
    const auto &win = m_window[static_cast<size_t>(w)];
    int colour = 0;
    int count = 0;
    int other = 0;
    int otherCount = 0;
    for (int i = 0; i < m_get; ++i) {
        const int code = cell[win[static_cast<size_t>(i)]];
        if (code == 0)
            continue;
        if (colour == 0 || code == colour) {
            colour = code;
            ++count;
        } else if (other == 0 || code == other) {
            other = code;
            ++otherCount;
        } else {
            return 0;
        }
    }
    if (otherCount == 0)
        return runValue(count);
    // one ball in the way of a run: moving it opens the window
    if (otherCount == 1 && count >= 2)
        return weights.blocked * runValue(count);
    if (count == 1 && otherCount >= 2)
        return weights.blocked * runValue(otherCount);
    return 0;
}

double HintSearch::windowsAround(const Cells8 &cell, int a, int b, int stamp)
{
    if (stamp == 1)
        m_stamp.fill(0);
    double sum = 0;
    for (int idx : {a, b}) {
        const auto &list = m_cellWindows[static_cast<size_t>(idx)];
        const int n = m_cellWindowCount[static_cast<size_t>(idx)];
        for (int i = 0; i < n; ++i) {
            const int w = list[static_cast<size_t>(i)];
            if (m_stamp[static_cast<size_t>(w)] == stamp)
                continue;
            m_stamp[static_cast<size_t>(w)] = stamp;
            sum += windowValue(cell, w);
        }
    }
    return sum;
}

int32_t HintSearch::lines(Position &p, int idx, bool remove, int32_t streak) const
{
    const int col = idx / Side;
    const int row = idx % Side;
    const int code = p.cell[static_cast<size_t>(idx)];
    int32_t points = 0;
    int32_t lineCount = 0;
    int64_t extra = 0;
    int first[4];
    int second[4];
    for (int d = 0; d < 4; ++d) {
        for (int sign = 0; sign < 2; ++sign) {
            const int dc = sign ? -LineSteps[d].dc : LineSteps[d].dc;
            const int dr = sign ? -LineSteps[d].dr : LineSteps[d].dr;
            int n = 0;
            int c = col + dc;
            int r = row + dr;
            while (c >= 0 && r >= 0 && c < m_width && r < m_height && p.cell[static_cast<size_t>(c * Side + r)] == code) {
                ++n;
                c += dc;
                r += dr;
            }
            (sign ? second : first)[d] = n;
        }
    }
    const int shorter = std::min(m_width, m_height);
    const int fullSpan[4] = {m_width, m_height, shorter, shorter};
    for (int d = 0; d < 4; ++d) {
        const int length = first[d] + second[d] + 1;
        if (length < m_get)
            continue;
        points += length;
        ++lineCount;
        extra += length - m_get;
        if (length == fullSpan[d])
            extra += fullSpan[d] / 3;
        if (remove) {
            for (int i = -second[d]; i <= first[d]; ++i) {
                int8_t &cell = p.cell[static_cast<size_t>((col + LineSteps[d].dc * i) * Side + row + LineSteps[d].dr * i)];
                if (cell != 0) {
                    cell = 0;
                    ++p.free;
                }
            }
        }
    }
    if (lineCount == 0)
        return 0;
    extra += 2 * m_get * (lineCount - 1) + streak;
    if (remove && p.free == m_playCount)
        extra += m_playCount / 3;
    return static_cast<int32_t>(std::min<int64_t>(points + extra, INT32_MAX));
}

void HintSearch::components(const Cells8 &cell, std::array<int8_t, Cells> &comp, int &count,
                            std::array<int, Cells> &size)
{
    comp.fill(-1);
    count = 0;
    for (int i = 0; i < m_playCount; ++i) {
        const int start = m_playCells[static_cast<size_t>(i)];
        if (cell[static_cast<size_t>(start)] != 0 || comp[static_cast<size_t>(start)] >= 0)
            continue;
        const int id = count++;
        int head = 0;
        int tail = 0;
        auto &queue = m_queue;
        queue[static_cast<size_t>(tail++)] = start;
        comp[static_cast<size_t>(start)] = static_cast<int8_t>(id);
        while (head < tail) {
            const int idx = queue[static_cast<size_t>(head++)];
            const int c = idx / Side;
            const int r = idx % Side;
            for (const Step &n : hint::Neighbours) {
                const int nc = c + n.dc;
                const int nr = r + n.dr;
                if (nc < 0 || nr < 0 || nc >= m_width || nr >= m_height)
                    continue;
                const int nidx = nc * Side + nr;
                if (cell[static_cast<size_t>(nidx)] != 0 || comp[static_cast<size_t>(nidx)] >= 0)
                    continue;
                comp[static_cast<size_t>(nidx)] = static_cast<int8_t>(id);
                queue[static_cast<size_t>(tail++)] = nidx;
            }
        }
        size[static_cast<size_t>(id)] = tail;
    }
}

double HintSearch::evaluate(const Position &p)
{
    if (p.free == 0)
        return -weights.lost;
    int regions = 0;
    components(p.cell, m_comp, regions, m_compSize);

    double value = weights.freeCell * p.free - weights.region * (regions - 1);
    for (int w = 0; w < m_windowCount; ++w)
        value += windowValue(p.cell, w);
    return value;
}

int32_t HintSearch::bestFollowUp(Position &p, int32_t streak)
{
    // m_comp holds the regions of p, from evaluate
    int32_t best = 0;
    const int count = lineCells(p.cell);
    for (int i = 0; i < count; ++i) {
        const int to = m_lineCell[static_cast<size_t>(i)];
        const int region = m_comp[static_cast<size_t>(to)];
        for (int colour = 1; colour <= m_colours; ++colour) {
            if (((m_lineMask[static_cast<size_t>(to)] >> colour) & 1u) == 0)
                continue;
            p.cell[static_cast<size_t>(to)] = static_cast<int8_t>(colour);
            const int32_t points = lines(p, to, false, streak);
            if (points > best) {
                // a ball of that colour must reach the cell and, leaving
                // its own cell, still leave the line whole
                for (int j = 0; j < m_playCount; ++j) {
                    const int from = m_playCells[static_cast<size_t>(j)];
                    if (from == to || p.cell[static_cast<size_t>(from)] != colour)
                        continue;
                    const int c = from / Side;
                    const int r = from % Side;
                    bool near = false;
                    for (const Step &n : hint::Neighbours) {
                        const int nc = c + n.dc;
                        const int nr = r + n.dr;
                        near |= nc >= 0 && nr >= 0 && nc < m_width && nr < m_height
                            && m_comp[static_cast<size_t>(nc * Side + nr)] == region;
                    }
                    if (!near)
                        continue;
                    p.cell[static_cast<size_t>(from)] = 0;
                    const int32_t without = lines(p, to, false, streak);
                    p.cell[static_cast<size_t>(from)] = static_cast<int8_t>(colour);
                    if (without > best)
                        best = without;
                    if (without == points)
                        break;
                }
            }
            p.cell[static_cast<size_t>(to)] = 0;
        }
    }
    return best;
}

void HintSearch::fillRunValues()
{
    for (int count = 0; count < static_cast<int>(m_runValue.size()); ++count) {
        double v = 0;
        if (count > 1 && count < m_get) {
            v = weights.oneShort;
            for (int k = count; k < m_get - 1; ++k)
                v /= weights.growth;
        }
        m_runValue[static_cast<size_t>(count)] = v;
    }
}

int HintSearch::lineCells(const Cells8 &cell)
{
    // a line of NGet or more through an empty cell holds a window of NGet
    // cells through it whose other cells are all of one colour
    int count = 0;
    for (int w = 0; w < m_windowCount; ++w) {
        const auto &win = m_window[static_cast<size_t>(w)];
        int colour = 0;
        int empty = -1;
        bool one = true;
        for (int i = 0; i < m_get && one; ++i) {
            const int idx = win[static_cast<size_t>(i)];
            const int code = cell[static_cast<size_t>(idx)];
            if (code == 0) {
                one = empty < 0;
                empty = idx;
            } else if (colour == 0 || code == colour) {
                colour = code;
            } else {
                one = false;
            }
        }
        if (!one || empty < 0 || colour == 0)
            continue;
        uint16_t &mask = m_lineMask[static_cast<size_t>(empty)];
        if (m_lineStamp[static_cast<size_t>(empty)] != m_lineRound) {
            m_lineStamp[static_cast<size_t>(empty)] = m_lineRound;
            mask = 0;
            m_lineCell[static_cast<size_t>(count++)] = static_cast<uint8_t>(empty);
        }
        mask = static_cast<uint16_t>(mask | (1u << colour));
    }
    ++m_lineRound;
    return count;
}

void HintSearch::samplePuts(Position &p, bool fresh, int stratum, int strata)
{
    const int threshold = m_score / 25;
    std::array<uint8_t, Cells> free;
    for (int k = 0; k < m_put; ++k) {
        int n = 0;
        for (int i = 0; i < m_playCount; ++i) {
            const int idx = m_playCells[static_cast<size_t>(i)];
            if (p.cell[static_cast<size_t>(idx)] == 0)
                free[static_cast<size_t>(n++)] = static_cast<uint8_t>(idx);
        }
        if (n == 0)
            return;
        int target = -1;
        if (below(100) < threshold) {
            // the cells where some colour would complete a line, in the
            // order the game lists the empty cells
            const int count = lineCells(p.cell);
            std::sort(m_lineCell.begin(), m_lineCell.begin() + count);
            if (count > 0)
                target = m_lineCell[static_cast<size_t>(below(count))];
        }
        if (target < 0 && k == 0 && stratum >= 0) {
            // the first put's cell from its stratum of the free cells
            const uint64_t at = (static_cast<uint64_t>(stratum) << 32) + nextRandom();
            target = free[static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(n) - 1,
                                                                 at * static_cast<uint64_t>(n)
                                                                     / (static_cast<uint64_t>(strata) << 32)))];
        }
        if (target < 0)
            target = free[static_cast<size_t>(below(n))];
        const int colour = fresh ? below(m_colours) + 1 : m_next[static_cast<size_t>(k)];
        p.cell[static_cast<size_t>(target)] = static_cast<int8_t>(colour >= 1 && colour <= m_colours ? colour : 1);
        --p.free;
        lines(p, target, true, 0);
    }
}

void HintSearch::generate(Position &pos, int32_t streak, Candidate *quiet, int &quietCount, Candidate &best,
                          bool &haveBest)
{
    int regions = 0;
    std::array<int8_t, Cells> comp;
    std::array<int, Cells> size;
    components(pos.cell, comp, regions, size);
    quietCount = 0;
    for (int i = 0; i < m_playCount; ++i) {
        const int from = m_playCells[static_cast<size_t>(i)];
        const int colour = pos.cell[static_cast<size_t>(from)];
        if (colour == 0)
            continue;
        int reachable[4];
        int reachCount = 0;
        const int c = from / Side;
        const int r = from % Side;
        for (const Step &n : hint::Neighbours) {
            const int nc = c + n.dc;
            const int nr = r + n.dr;
            if (nc < 0 || nr < 0 || nc >= m_width || nr >= m_height)
                continue;
            const int region = comp[static_cast<size_t>(nc * Side + nr)];
            if (region >= 0 && std::find(reachable, reachable + reachCount, region) == reachable + reachCount)
                reachable[reachCount++] = region;
        }
        for (int j = 0; j < m_playCount && reachCount > 0; ++j) {
            const int to = m_playCells[static_cast<size_t>(j)];
            const int region = comp[static_cast<size_t>(to)];
            if (region < 0 || std::find(reachable, reachable + reachCount, region) == reachable + reachCount)
                continue;
            const double before = windowsAround(pos.cell, from, to, nextStamp());
            Position p = pos;
            p.cell[static_cast<size_t>(from)] = 0;
            p.cell[static_cast<size_t>(to)] = static_cast<int8_t>(colour);
            const int32_t points = lines(p, to, true, streak);
            if (points > 0) {
                double value = weights.point * points + evaluate(p);
                value += weights.point * weights.followUp * bestFollowUp(p, streak + 1);
                if (!haveBest || value > best.value) {
                    best = {static_cast<uint8_t>(from), static_cast<uint8_t>(to), value};
                    haveBest = true;
                }
                continue;
            }
            const double after = windowsAround(p.cell, from, to, nextStamp());
            quiet[quietCount++] = {static_cast<uint8_t>(from), static_cast<uint8_t>(to), after - before};
        }
    }
}

double HintSearch::mixValue(int a, int b) const
{
    if (a < b)
        std::swap(a, b);
    if (b == 0)
        return runValue(a);
    // one ball in the way of a run: moving it opens the window
    if (b == 1 && a >= 2)
        return weights.blocked * runValue(a);
    return 0;
}

bool HintSearch::windowMove(Position &p, int &from, int &to, int32_t streak, int width)
{
    int regions = 0;
    components(p.cell, m_comp, regions, m_compSize);
    for (int i = 0; i < m_playCount; ++i) {
        const int idx = m_playCells[static_cast<size_t>(i)];
        m_gain[static_cast<size_t>(idx)].fill(0);
        m_loss[static_cast<size_t>(idx)] = 0;
        m_lineColours[static_cast<size_t>(idx)] = 0;
    }
    for (int w = 0; w < m_windowCount; ++w) {
        const auto &win = m_window[static_cast<size_t>(w)];
        // the colours in the window, with their counts
        int colour[7];
        int count[7];
        int distinct = 0;
        for (int i = 0; i < m_get; ++i) {
            const int code = p.cell[win[static_cast<size_t>(i)]];
            if (code == 0)
                continue;
            int k = 0;
            while (k < distinct && colour[k] != code)
                ++k;
            if (k == distinct) {
                colour[distinct] = code;
                count[distinct++] = 0;
            }
            ++count[k];
        }
        if (distinct >= 4)
            continue;
        const double value = distinct == 0 ? 0
            : distinct == 1                ? runValue(count[0])
            : distinct == 2                ? mixValue(count[0], count[1])
                                           : 0;
        for (int i = 0; i < m_get; ++i) {
            const int idx = win[static_cast<size_t>(i)];
            const int code = p.cell[static_cast<size_t>(idx)];
            if (code == 0) {
                auto &gain = m_gain[static_cast<size_t>(idx)];
                if (distinct == 1) {
                    for (int c = 1; c <= m_colours; ++c)
                        gain[static_cast<size_t>(c)] += static_cast<float>(
                            (c == colour[0] ? runValue(count[0] + 1) : mixValue(count[0], 1)) - value);
                    if (count[0] + 1 == m_get)
                        m_lineColours[static_cast<size_t>(idx)] |= static_cast<uint16_t>(1u << colour[0]);
                } else if (distinct == 2) {
                    for (int c = 1; c <= m_colours; ++c) {
                        const double after = c == colour[0] ? mixValue(count[0] + 1, count[1])
                            : c == colour[1]                ? mixValue(count[0], count[1] + 1)
                                                            : 0;
                        gain[static_cast<size_t>(c)] += static_cast<float>(after - value);
                    }
                } else if (distinct == 3) {
                    // nothing a ball adds is worth anything
                }
                continue;
            }
            int k = 0;
            while (colour[k] != code)
                ++k;
            double left = 0;
            if (distinct == 1) {
                left = runValue(count[0] - 1);
            } else if (distinct == 2) {
                left = k == 0 ? mixValue(count[0] - 1, count[1]) : mixValue(count[0], count[1] - 1);
            } else if (count[k] == 1) {
                // the last ball of a third colour leaves two
                const int a = count[k == 0 ? 1 : 0];
                const int b = count[k == 2 ? 1 : 2];
                left = mixValue(a, b);
            }
            m_loss[static_cast<size_t>(idx)] += static_cast<float>(value - left);
        }
    }

    bool found = false;
    bool scores = false;
    double bestValue = 0;
    for (int i = 0; i < m_playCount; ++i) {
        const int f = m_playCells[static_cast<size_t>(i)];
        const int colour = p.cell[static_cast<size_t>(f)];
        if (colour == 0)
            continue;
        int reachable[4];
        int reachCount = 0;
        const int c = f / Side;
        const int r = f % Side;
        for (const Step &n : hint::Neighbours) {
            const int nc = c + n.dc;
            const int nr = r + n.dr;
            if (nc < 0 || nr < 0 || nc >= m_width || nr >= m_height)
                continue;
            const int region = m_comp[static_cast<size_t>(nc * Side + nr)];
            if (region >= 0 && std::find(reachable, reachable + reachCount, region) == reachable + reachCount)
                reachable[reachCount++] = region;
        }
        if (reachCount == 0)
            continue;
        const double loss = m_loss[static_cast<size_t>(f)];
        for (int j = 0; j < m_playCount; ++j) {
            const int t = m_playCells[static_cast<size_t>(j)];
            const int region = m_comp[static_cast<size_t>(t)];
            if (region < 0 || std::find(reachable, reachable + reachCount, region) == reachable + reachCount)
                continue;
            if ((m_lineColours[static_cast<size_t>(t)] >> colour) & 1u) {
                // a line: the one with the most points, the ball leaving
                // its own cell first
                p.cell[static_cast<size_t>(f)] = 0;
                p.cell[static_cast<size_t>(t)] = static_cast<int8_t>(colour);
                const int32_t points = lines(p, t, false, streak);
                p.cell[static_cast<size_t>(t)] = 0;
                p.cell[static_cast<size_t>(f)] = static_cast<int8_t>(colour);
                if (points > 0) {
                    const double value = points - loss;
                    if (!scores || value > bestValue) {
                        scores = true;
                        found = true;
                        bestValue = value;
                        from = f;
                        to = t;
                    }
                    continue;
                }
            }
            if (scores)
                continue;
            const double value = m_gain[static_cast<size_t>(t)][static_cast<size_t>(colour)] - loss;
            if (!found || value > bestValue) {
                found = true;
                bestValue = value;
                from = f;
                to = t;
            }
            if (width > 1)
                shortlist(f, t, value, width);
        }
    }
    if (scores)
        m_shortCount = 0;
    return found;
}

void HintSearch::shortlist(int from, int to, double value, int width)
{
    // kept best first; a move as good as one listed comes after it
    int at = m_shortCount;
    while (at > 0 && m_short[static_cast<size_t>(at - 1)].value < value)
        --at;
    if (at >= width)
        return;
    const int last = std::min(m_shortCount, width - 1);
    for (int k = last; k > at; --k)
        m_short[static_cast<size_t>(k)] = m_short[static_cast<size_t>(k - 1)];
    m_short[static_cast<size_t>(at)] = {static_cast<uint8_t>(from), static_cast<uint8_t>(to), value};
    m_shortCount = std::min(m_shortCount + 1, width);
}

bool HintSearch::playoutMove(Position &p, int &from, int &to, int32_t streak)
{
    const int width = std::min(m_effort.policyWidth, MaxShortlist);
    m_shortCount = 0;
    if (!windowMove(p, from, to, streak, width))
        return false;
    if (m_shortCount < 2)
        return true;
    // the quick player's best few, judged by the whole board each leaves
    double bestValue = 0;
    for (int k = 0; k < m_shortCount; ++k) {
        const Candidate &c = m_short[static_cast<size_t>(k)];
        Position q = p;
        q.cell[c.to] = q.cell[c.from];
        q.cell[c.from] = 0;
        const double value = evaluate(q);
        if (k == 0 || value > bestValue) {
            bestValue = value;
            from = c.from;
            to = c.to;
        }
    }
    return true;
}

double HintSearch::rollout(Position p, bool putsDue, int32_t streak)
{
    int32_t gained = 0;
    bool known = true;
    // each round of puts draws from a stream of its own, so that two moves
    // played on against the same future meet the same colours and the same
    // choices of cells round by round, whatever the rounds before drew
    const uint64_t future = m_rng;
    int round = 0;
    for (int turn = 0;; ++turn) {
        if (putsDue) {
            if (m_effort.alignedFutures)
                m_rng = future + 0xD1B54A32D192ED03ull * static_cast<uint64_t>(++round);
            samplePuts(p, !known);
            known = false;
            streak = 0;
            if (p.free == 0)
                return weights.point * gained - weights.rolloutLost;
        }
        if (turn == m_effort.depth)
            break;
        int from = 0;
        int to = 0;
        if (!playoutMove(p, from, to, streak))
            break;
        p.cell[static_cast<size_t>(to)] = p.cell[static_cast<size_t>(from)];
        p.cell[static_cast<size_t>(from)] = 0;
        const int32_t points = lines(p, to, true, streak);
        gained += points;
        putsDue = points == 0;
        if (points > 0)
            ++streak;
    }
    // evaluate finds the regions that bestFollowUp reads
    double value = weights.point * gained + evaluate(p);
    if (p.free > 0)
        value += weights.point * weights.rolloutFollow * bestFollowUp(p, streak);
    return value;
}

double HintSearch::sampledValue(const Position &root, const Candidate &q, int samples, uint64_t putSeed)
{
    // every move meets the same puts, so that luck does not decide
    // between two of them
    m_rng = putSeed;
    Position moved = root;
    moved.cell[q.to] = moved.cell[q.from];
    moved.cell[q.from] = 0;
    double sum = 0;
    for (int s = 0; s < samples; ++s) {
        if (m_effort.alignedFutures)
            m_rng = putSeed + 0x8CB92BA72F3D8DD7ull * static_cast<uint64_t>(s + 1);
        Position p = moved;
        samplePuts(p, false, m_effort.stratified ? s : -1, samples);
        sum += evaluate(p);
        if (p.free > 0)
            sum += weights.point * weights.followUp * bestFollowUp(p, 0);
    }
    return sum / samples;
}

double HintSearch::playOn(const Position &root, const Candidate &q, int first, int count, uint64_t putSeed)
{
    Position moved = root;
    moved.cell[q.to] = moved.cell[q.from];
    moved.cell[q.from] = 0;
    // a quiet move: the puts come first
    double sum = 0;
    for (int s = first; s < first + count; ++s) {
        m_rng = putSeed + 0x632BE59BD9B4E019ull * static_cast<uint64_t>(s + 1);
        sum += rollout(moved, true, 0);
    }
    return sum;
}

HintSearch::Candidate HintSearch::playOnEvenly(const Position &root, const Candidate *finalist, int count,
                                               uint64_t putSeed)
{
    double bestValue = 0;
    Candidate choice = finalist[0];
    for (int k = 0; k < count; ++k) {
        const double sum = playOn(root, finalist[k], 0, m_effort.rollouts, putSeed);
        if (k == 0 || sum > bestValue) {
            bestValue = sum;
            choice = finalist[k];
        }
    }
    return choice;
}

HintSearch::Candidate HintSearch::raceFinalists(const Position &root, const Candidate *finalist, int count,
                                                uint64_t putSeed)
{
    // Successive halving: the rollouts are shared out in rounds, one round
    // for every halving; each finalist left gets an equal share of a round,
    // played on against the same futures as the others, and the worse half
    // drop out. The last two meet on many futures, so a move that looked
    // good on a few lucky ones is gone before it can be chosen.
    struct Runner
    {
        int index;
        double sum;
    };
    std::array<Runner, MaxFinalists> field;
    int left = std::min(count, MaxFinalists);
    for (int k = 0; k < left; ++k)
        field[static_cast<size_t>(k)] = {k, 0.0};
    int rounds = 0;
    for (int n = left; n > 1; n = (n + 1) / 2)
        ++rounds;
    if (rounds == 0)
        return finalist[0];
    const int budget = m_effort.rollouts * count;
    const int perRound = budget / rounds;
    int played = 0;
    while (left > 1) {
        const int more = std::max(1, perRound / left);
        for (int k = 0; k < left; ++k) {
            Runner &runner = field[static_cast<size_t>(k)];
            runner.sum += playOn(root, finalist[runner.index], played, more, putSeed);
        }
        played += more;
        // the better half goes on; between equals the one judged better
        // before the race
        std::sort(field.begin(), field.begin() + left, [](const Runner &a, const Runner &b) {
            return a.sum > b.sum || (a.sum == b.sum && a.index < b.index);
        });
        left = (left + 1) / 2;
    }
    return finalist[field[0].index];
}

std::optional<HintMove> HintSearch::bestMove(const GameState &state)
{
    prepare(state);

    Position root;
    int balls = 0;
    for (int i = 0; i < m_playCount; ++i) {
        const int idx = m_playCells[static_cast<size_t>(i)];
        const int code = state.Board[idx / Side][idx % Side];
        const bool ball = code >= 1 && code <= m_colours;
        root.cell[static_cast<size_t>(idx)] = static_cast<int8_t>(ball ? code : 0);
        balls += ball;
        root.free += !ball;
    }
    if (balls == 0 || root.free == 0)
        return std::nullopt;

    std::array<Candidate, 2500> quiet;
    int quietCount = 0;
    bool haveBest = false;
    Candidate best{0, 0, 0};
    generate(root, m_streak, quiet.data(), quietCount, best, haveBest);
    if (!haveBest && quietCount == 0)
        return std::nullopt;

    // the most promising quiet moves, played out against sampled puts
    // The effort is set for the default board (81 cells, 6 colours, 140
    // windows of 5); a board with more of them costs more a move, and gets
    // fewer moves played out and played on, so that a hint takes about as
    // long on every board.
    constexpr double DefaultWork = 81.0 * 6.0 * 140.0;
    const double work = static_cast<double>(m_playCount) * m_colours * m_windowCount;
    const double share = work > DefaultWork ? DefaultWork / work : 1.0;
    const int candidates = std::max(std::min(m_effort.candidates, 4), static_cast<int>(m_effort.candidates * share));
    const int keep = std::min(quietCount, std::max(candidates, 1));
    std::partial_sort(quiet.begin(), quiet.begin() + keep, quiet.begin() + quietCount,
                      [](const Candidate &a, const Candidate &b) { return a.value > b.value; });
    const int samples = std::max(m_effort.samples, 1);
    const uint64_t putSeed = m_rng;
    for (int k = 0; k < keep; ++k) {
        Candidate &q = quiet[static_cast<size_t>(k)];
        q.value = sampledValue(root, q, samples, putSeed);
    }

    // the finalists, played on against the same futures
    const int finalists
        = std::min(keep, std::max(std::min(m_effort.finalists, 2), static_cast<int>(m_effort.finalists * share)));
    if (m_effort.rollouts > 0 && finalists > 0) {
        std::sort(quiet.begin(), quiet.begin() + keep,
                  [](const Candidate &a, const Candidate &b) { return a.value > b.value; });
        const Candidate choice = m_effort.race ? raceFinalists(root, quiet.data(), finalists, putSeed)
                                               : playOnEvenly(root, quiet.data(), finalists, putSeed);
        // a move that scores at once saves a put, which the few turns of a
        // rollout misjudge (the quick player's move after a line is weaker
        // than the search's after a quiet move): it is weighed against the
        // chosen quiet move by the sampled judgement instead
        if (!haveBest || choice.value > best.value)
            best = choice;
    } else {
        for (int k = 0; k < keep; ++k) {
            if (!haveBest || quiet[static_cast<size_t>(k)].value > best.value) {
                best = quiet[static_cast<size_t>(k)];
                haveBest = true;
            }
        }
    }

    HintMove move;
    move.fromCol = static_cast<uint8_t>(best.from / Side);
    move.fromRow = static_cast<uint8_t>(best.from % Side);
    move.toCol = static_cast<uint8_t>(best.to / Side);
    move.toRow = static_cast<uint8_t>(best.to % Side);
    return move;
}
