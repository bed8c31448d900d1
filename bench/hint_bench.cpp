// SPDX-License-Identifier: GPL-3.0-or-later
// Whole seeded games played by the hint alone, and beside them by a greedy
// player: take a line when one is open, else put a ball where its colour's
// run grows longest. Prints, for each board setup and player, the games, the
// mean and median score and the time a move took to choose.
//
//   hint_bench [--games N] [--first-seed S] [--jobs J] [--setup default|large|both]
//              [--player hint|greedy|both]
//
// HINT_EFFORT=candidates,samples,finalists,rollouts,depth,race,aligned,stratified,width in the
// environment sets how much work the hint does (see HintSearch::Effort).
#include "BenchFigures.h"
#include "GameEngine.h"
#include "HintSearch.h"
#include "IdleHooks.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// A game that ends stops there: the score is kept and a new game stands.
class GameHooks : public IdleHooks
{
public:
    // The engine takes the hooks in its constructor, so this can be set only once the engine
    // exists. Both overrides use it unchecked, so playGame sets it before its first call on the
    // engine.
    GameEngine *engine = nullptr;
    bool over = false;
    int32_t finalScore = 0;
    void ApplySetup() override
    {
        engine->dropUndo();
        engine->RankFromTable();
        engine->RollNextBalls();
    }
    // The score is read before StartNewGame, since the new game is dealt in the same engine. Only
    // the first game's end counts: once over is set, a later call leaves finalScore as it is.
    // playGame sees the flag when MoveBall has returned.
    void GameOver() override
    {
        if (!over) {
            over = true;
            finalScore = engine->state().Score;
        }
        engine->StartNewGame();
    }
};

// Gives the same seed at every call, so a game can be repeated from its number.
class GameSeed : public SeedClock
{
public:
    uint64_t value = 0;
    uint64_t seed() override { return value; }
};

// The greedy baseline: over every move a ball can make, the longest run of
// its colour through the destination; the first of the longest wins.
std::optional<HintMove> greedyMove(const GameState &s)
{
    const int w = s.BWidth;
    const int h = s.BHeight;
    // 0 is an empty cell; another value is the colour of the ball there.
    auto code = [&](int c, int r) { return s.Board[c][r]; };
    // Numbers the connected areas of empty cells from 0 up; cells that hold a ball keep -1. The
    // fixed sizes here and below hold for boards of up to 10 x 10.
    int region[10][10];
    for (auto &col : region)
        for (int &v : col)
            v = -1;
    int regions = 0;
    int queue[100];
    for (int c = 0; c < w; ++c) {
        for (int r = 0; r < h; ++r) {
            if (code(c, r) != 0 || region[c][r] >= 0)
                continue;
            int head = 0, tail = 0;
            // A cell is packed as column * 10 + row, so (3, 7) becomes 37 and unpacks by / and %;
            // this needs rows below 10. Cells are marked when queued, not when taken out, so none
            // is queued twice and 100 places are enough.
            queue[tail++] = c * 10 + r;
            region[c][r] = regions;
            while (head < tail) {
                const int qc = queue[head] / 10, qr = queue[head] % 10;
                ++head;
                const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
                for (int k = 0; k < 4; ++k) {
                    const int nc = qc + dc[k], nr = qr + dr[k];
                    // The bounds are tested first, so that neither array is read outside the
                    // board.
                    if (nc < 0 || nr < 0 || nc >= w || nr >= h || code(nc, nr) != 0 || region[nc][nr] >= 0)
                        continue;
                    region[nc][nr] = regions;
                    queue[tail++] = nc * 10 + nr;
                }
            }
            ++regions;
        }
    }
    std::optional<HintMove> best;
    int bestRun = 0;
    for (int sc = 0; sc < w; ++sc) {
        for (int sr = 0; sr < h; ++sr) {
            const int colour = code(sc, sr);
            if (colour == 0)
                continue;
            // Marks the empty areas that touch this ball. As a ball walks through side-by-side
            // empty cells, these areas hold just the cells it can reach, and no path search is
            // needed for each target.
            bool near[100] = {};
            const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
            for (int k = 0; k < 4; ++k) {
                const int nc = sc + dc[k], nr = sr + dr[k];
                if (nc >= 0 && nr >= 0 && nc < w && nr < h && region[nc][nr] >= 0)
                    near[region[nc][nr]] = true;
            }
            for (int tc = 0; tc < w; ++tc) {
                for (int tr = 0; tr < h; ++tr) {
                    if (region[tc][tr] < 0 || !near[region[tc][tr]])
                        continue;
                    int run = 0;
                    const int lc[4] = {1, 0, 1, 1}, lr[4] = {0, 1, 1, -1};
                    for (int d = 0; d < 4; ++d) {
                        // The length starts at 1 for the moved ball itself, then grows both ways
                        // along the line. The ball's old cell ends a run, since the ball will have
                        // left it: with one colour at (0, 0), (1, 0) and (2, 0), moving the first
                        // to (3, 0) gives 3, not 4.
                        int length = 1;
                        for (int sign = -1; sign <= 1; sign += 2) {
                            int c = tc + sign * lc[d], r = tr + sign * lr[d];
                            while (c >= 0 && r >= 0 && c < w && r < h && code(c, r) == colour
                                   && !(c == sc && r == sr)) {
                                ++length;
                                c += sign * lc[d];
                                r += sign * lr[d];
                            }
                        }
                        run = std::max(run, length);
                    }
                    // A run is at least 1, so the first possible move is always taken, and an
                    // empty result means that no ball can move. Equal runs keep the earlier move,
                    // in order of source column and row, then target column and row.
                    if (run > bestRun) {
                        bestRun = run;
                        best = HintMove{uint8_t(sc), uint8_t(sr), uint8_t(tc), uint8_t(tr)};
                    }
                }
            }
        }
    }
    return best;
}

enum class Player { Hint, Greedy };

struct GameResult
{
    int32_t score = 0;
    std::vector<double> moveMs;
};

// Plays one game to its end and keeps the time of each choice. Everything it changes is local to
// the call, so run can play several games at once on different threads.
GameResult playGame(const GameSetup &setup, uint64_t seed, Player player)
{
    GameHooks hooks;
    MersenneGenerator random;
    GameSeed clock;
    clock.value = seed;
    GameEngine engine(hooks, random, clock);
    hooks.engine = &engine;
    engine.setAnimSpeed(0);
    engine.chooseSetup(setup, -1);
    engine.StartNewGame();

    HintSearch::Effort effort;
    if (const char *v = std::getenv("HINT_EFFORT")) {
        // sscanf needs ints for %d, so the three switches pass through ints. Values the text
        // doesn't reach keep their defaults: "8,16" changes candidates and samples only.
        int race = effort.race ? 1 : 0;
        int aligned = effort.alignedFutures ? 1 : 0;
        int stratified = effort.stratified ? 1 : 0;
        std::sscanf(v, "%d,%d,%d,%d,%d,%d,%d,%d,%d", &effort.candidates, &effort.samples, &effort.finalists,
                    &effort.rollouts, &effort.depth, &race, &aligned, &stratified, &effort.policyWidth);
        effort.race = race != 0;
        effort.alignedFutures = aligned != 0;
        effort.stratified = stratified != 0;
    }
    HintSearch search(effort);
    GameResult result;
    while (!hooks.over) {
        // Only the choice is timed, not the engine's move. This is wall time, so more jobs than
        // free cores make the figures longer.
        const long long start = monotonicNs();
        const std::optional<HintMove> move
            = player == Player::Hint ? search.bestMove(engine.state()) : greedyMove(engine.state());
        result.moveMs.push_back((monotonicNs() - start) / 1e6);
        if (!move) {
            // no ball can move: the game cannot go on
            hooks.finalScore = engine.state().Score;
            break;
        }
        // A refused move means that the player and the engine disagree about the board. The
        // figures would be worthless, so the whole process ends, other threads included.
        if (!engine.MoveBall(move->fromCol, move->fromRow, move->toCol, move->toRow)) {
            std::fprintf(stderr, "seed %llu: the move found no path\n", static_cast<unsigned long long>(seed));
            std::exit(2);
        }
    }
    result.score = hooks.finalScore;
    return result;
}

// Takes the value at index p * n, rounded down, without interpolating: for 250 values and 0.99 it
// is index 247, with two values after it. The cap keeps p = 1 inside the vector.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    return v[i];
}

struct Figures
{
    double meanScore = 0;
    double medianScore = 0;
    double medianMs = 0;
    double p99Ms = 0;
};

// Plays the games on the given number of threads and prints one line of figures. A game's seed is
// firstSeed plus its index, whichever thread plays it, so both players meet the same seeds.
Figures run(const char *name, const GameSetup &setup, Player player, int games, uint64_t firstSeed, int jobs)
{
    std::vector<GameResult> results(static_cast<size_t>(games));
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back([&] {
            // The atomic counter hands each index to one thread. The results are sized beforehand
            // and each thread writes only its own elements, so no lock is needed.
            for (int g = next++; g < games; g = next++)
                results[static_cast<size_t>(g)] = playGame(setup, firstSeed + static_cast<uint64_t>(g), player);
        });
    }
    for (std::thread &t : threads)
        t.join();

    std::vector<double> scores;
    std::vector<double> times;
    double sum = 0;
    for (const GameResult &r : results) {
        scores.push_back(r.score);
        sum += r.score;
        // The moves of all games are pooled, so long games weigh more in the time figures than
        // short ones.
        times.insert(times.end(), r.moveMs.begin(), r.moveMs.end());
    }
    Figures f;
    f.meanScore = games > 0 ? sum / games : 0;
    f.medianScore = median(scores);
    f.medianMs = median(times);
    f.p99Ms = percentile(times, 0.99);
    std::printf("%-8s %-24s games %4d  mean %8.1f  median %7.1f  move median %7.3f ms  99th %7.3f ms  (%zu moves)\n",
                player == Player::Hint ? "hint" : "greedy", name, games, f.meanScore, f.medianScore, f.medianMs,
                f.p99Ms, times.size());
    std::fflush(stdout);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    int games = 500;
    uint64_t firstSeed = 1;
    int jobs = 1;
    std::string setups = "both";
    std::string players = "both";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Null when the option is the last argument; it then falls through to the usage message.
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--games" && value) {
            games = std::max(1, std::atoi(value));
        } else if (arg == "--first-seed" && value) {
            firstSeed = std::strtoull(value, nullptr, 10);
        } else if (arg == "--jobs" && value) {
            jobs = std::clamp(std::atoi(value), 1, 64);
        } else if (arg == "--setup" && value) {
            setups = value;
        } else if (arg == "--player" && value) {
            players = value;
        } else {
            std::fprintf(stderr,
                         "usage: hint_bench [--games N] [--first-seed S] [--jobs J] "
                         "[--setup default|large|both] [--player hint|greedy|both]\n");
            return 1;
        }
        // Steps over the value just used.
        ++i;
    }

    struct Board
    {
        const char *key;
        const char *name;
        GameSetup setup;
        bool tenTimes; // the hint's median must reach ten times the greedy one's
    };
    // The default setup as GameSetup builds it. The printed board names are plain text, so a
    // change to a setup needs its name changed too.
    GameSetup standard;
    GameSetup large;
    large.BWidth = large.BHeight = 10;
    large.NColors = 8;
    const Board boards[] = {{"default", "9x9, 6 colours, 3 put", standard, true},
                            {"large", "10x10, 8 colours, 3 put", large, false}};

    bool allMet = true;
    for (const Board &b : boards) {
        if (setups != "both" && setups != b.key)
            continue;
        Figures greedy;
        Figures hint;
        const bool withGreedy = players != "hint";
        const bool withHint = players != "greedy";
        if (withGreedy)
            greedy = run(b.name, b.setup, Player::Greedy, games, firstSeed, jobs);
        if (withHint)
            hint = run(b.name, b.setup, Player::Hint, games, firstSeed, jobs);
        if (withHint) {
            // Only the hint is judged; the greedy player is there for comparison.
            const bool fast = hint.p99Ms <= 50.0;
            bool strong = true;
            // The floor of 600 holds even when the greedy player isn't run. With it, the tenfold
            // rule may ask for more: a greedy median of 55 leaves 600 as the goal, one of 70
            // raises it to 700.
            if (b.tenTimes)
                strong = hint.medianScore >= 600;
            if (withGreedy)
                strong = strong && hint.medianScore > greedy.medianScore
                    && (!b.tenTimes || hint.medianScore >= 10 * greedy.medianScore);
            std::printf("  %s: median score %s, hint within 50 ms at the 99th percentile %s\n", b.name,
                        verdict(strong), verdict(fast));
            allMet = allMet && strong && fast;
        }
    }
    // Lets a script tell whether the goals were met. A run of the greedy player alone judges
    // nothing and returns 0.
    return allMet ? 0 : 1;
}
