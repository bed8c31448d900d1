// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"

#include <array>
#include <cstdint>
#include <optional>

// A suggested move: the ball on (fromCol, fromRow) to the empty cell
// (toCol, toRow), which it can reach.
struct HintMove
{
    uint8_t fromCol = 0;
    uint8_t fromRow = 0;
    uint8_t toCol = 0;
    uint8_t toRow = 0;
    bool operator==(const HintMove &o) const
    {
        return fromCol == o.fromCol && fromRow == o.fromRow && toCol == o.toCol && toRow == o.toRow;
    }
};

// Looks for the strongest move on a board. It reads the state it is given
// and nothing else: the game is not changed and the game's generator is not
// drawn from; the puts it tries come from a generator of its own, seeded
// from the position, so the same position always gets the same hint.
//
// Every move a ball can make is judged first by what it does at once (the
// points of a line, or how it changes the runs each colour has room to grow
// in); the best of those that score nothing are then played out against a
// number of sampled puts of the known next colours, aimed as the game aims
// them, and judged by the board they leave; the best few of those race:
// they are played on for a few turns by a quick player (the one that weighs
// windows: every move by what it adds to and takes from the windows through
// its two cells, a line first, its best few then judged by the whole board
// each leaves), all against the same futures, in rounds after each of which
// the worse half drops out; the winner, the one with the most points and the
// best board at the end, is weighed against the best move that scores. No
// allocation: the search keeps its scratch in fixed arrays of its own, so
// one object serves a whole game.
class HintSearch
{
public:
    // How much work a hint may do on the default board: the moves that are
    // played out against sampled puts, and the samples for each. A board
    // with more cells, colours or windows gets fewer moves played out and
    // played on, in proportion (at least 4 and 2), so that a hint takes
    // about as long.
    struct Effort
    {
        int candidates = 20;
        int samples = 48;
        // the best of those are then each played on for depth turns,
        // rollouts times, by a quick player against puts drawn as the game
        // draws them, every one of them against the same futures
        int finalists = 10;
        int rollouts = 48;
        int depth = 2;
        // the finalists race for the rollouts, the worse half dropping out
        // after each round, rather than each getting the same number
        bool race = true;
        // every sample of the puts, and every round of puts in a rollout,
        // draws from a stream of its own, so that the moves compared meet
        // the same draws
        bool alignedFutures = true;
        // the first put of the samples spread evenly over the free cells
        bool stratified = false;
        // how many of the quick player's best moves a rollout weighs by
        // the whole board (1: its best alone)
        int policyWidth = 8;
    };

    HintSearch() = default;
    explicit HintSearch(Effort effort) : m_effort(effort) {}

    // The move judged best, or none when the board has no ball, no empty
    // cell, or no ball that can reach an empty cell. Marks of a move under
    // way (codes of 10 and above) count as empty.
    std::optional<HintMove> bestMove(const GameState &state);

private:
    static constexpr int Cells = GameSetup::MaxSide * GameSetup::MaxSide;
    // Windows of NGet cells along a row, a column or a diagonal: at most 288
    // (lines of 3 on 10 x 10); a cell lies in at most 4 x 7 of them.
    static constexpr int MaxWindows = 288;
    static constexpr int MaxWindowsPerCell = 28;
    static constexpr int MaxFinalists = 64;
    static constexpr int MaxShortlist = 8;

    using Cells8 = std::array<int8_t, Cells>;

    struct Candidate
    {
        uint8_t from;
        uint8_t to;
        double value;
    };
    struct Position
    {
        Cells8 cell{};
        int free = 0;
    };

    void prepare(const GameState &state);
    // Every move on pos: those that score judged whole into best, the others
    // into quiet with what they change in the windows around them.
    void generate(Position &pos, int32_t streak, Candidate *quiet, int &quietCount, Candidate &best,
                  bool &haveBest);

    double windowValue(const Cells8 &cell, int w) const;
    double windowsAround(const Cells8 &cell, int a, int b, int stamp);
    // Points and bonus of the lines through idx as the game scores them;
    // with remove they are taken off the board.
    int32_t lines(Position &p, int idx, bool remove, int32_t streak) const;
    void components(const Cells8 &cell, std::array<int8_t, Cells> &comp, int &count,
                    std::array<int, Cells> &size);
    double evaluate(const Position &p);
    // The most points one move can take at once on p, with the streak it
    // would meet; reads the regions that evaluate found on p.
    int32_t bestFollowUp(Position &p, int32_t streak);
    // The worth of a window holding count balls of one colour and no other.
    double runValue(int count) const { return m_runValue[static_cast<size_t>(count)]; }
    void fillRunValues();
    // The known next colours put on the board as the game puts them; with
    // fresh, colours drawn at random instead. With a stratum (of strata),
    // a first put that is not aimed falls in that share of the free cells.
    void samplePuts(Position &p, bool fresh = false, int stratum = -1, int strata = 0);
    // The mean worth of the board that the quiet move q leaves after the
    // puts, over samples of them.
    double sampledValue(const Position &root, const Candidate &q, int samples, uint64_t putSeed);
    // The quick player that weighs windows: for every empty cell and colour
    // what a ball there adds to the windows through it, for every ball what
    // its leaving takes away; a move that takes a line comes first.
    // With a width above 1, the best quiet moves, that many, are kept in
    // m_short too (none when a line is taken).
    bool windowMove(Position &p, int &from, int &to, int32_t streak, int width);
    void shortlist(int from, int to, double value, int width);
    // The move of a rollout: the quick player's, or, with a policy width,
    // the best of its first few by the board each leaves.
    bool playoutMove(Position &p, int &from, int &to, int32_t streak);
    // The worth of a window holding a balls of one colour and b of another
    // (and nothing else: three colours are worth nothing).
    double mixValue(int a, int b) const;
    // The worth of playing on from p: the points taken in depth turns and
    // the board left with the line it holds ready, or a heavy loss when the
    // board fills.
    double rollout(Position p, bool putsDue, int32_t streak);
    // The empty cells where a ball of some colour would complete a line,
    // into m_lineCell, with the colours that would in m_lineMask; returns
    // their number.
    int lineCells(const Cells8 &cell);
    // The sum of count rollouts of the quiet move q from root, the futures
    // numbered from first on: the same numbers, the same futures for every
    // move.
    double playOn(const Position &root, const Candidate &q, int first, int count, uint64_t putSeed);
    // The finalist (of count, best first) with the most worth played on,
    // every one of them rollouts times.
    Candidate playOnEvenly(const Position &root, const Candidate *finalist, int count, uint64_t putSeed);
    // The finalist that wins a race for the same number of rollouts.
    Candidate raceFinalists(const Position &root, const Candidate *finalist, int count, uint64_t putSeed);
    uint32_t nextRandom();
    int nextStamp() { return m_stampCount = m_stampCount >= 1'000'000'000 ? 1 : m_stampCount + 1; }
    int below(int n) { return static_cast<int>((static_cast<uint64_t>(nextRandom()) * static_cast<uint64_t>(n)) >> 32); }

    Effort m_effort;

    // the setup and position of the search under way
    int m_width = 0;
    int m_height = 0;
    int m_get = 0;
    int m_put = 0;
    int m_colours = 0;
    int32_t m_score = 0;
    int32_t m_streak = 0;
    std::array<int32_t, 5> m_next{};
    std::array<uint8_t, Cells> m_playCells{};
    int m_playCount = 0;

    int m_windowCount = 0;
    std::array<std::array<uint8_t, 7>, MaxWindows> m_window{};
    std::array<std::array<uint16_t, MaxWindowsPerCell>, Cells> m_cellWindows{};
    std::array<uint8_t, Cells> m_cellWindowCount{};
    std::array<int, MaxWindows> m_stamp{};

    uint64_t m_rng = 0;
    int m_stampCount = 0;

    // scratch
    std::array<int8_t, Cells> m_comp{};
    std::array<int, Cells> m_compSize{};
    std::array<int, Cells> m_queue{};
    std::array<std::array<float, 9>, Cells> m_gain{};
    std::array<float, Cells> m_loss{};
    std::array<uint16_t, Cells> m_lineColours{};
    std::array<double, 8> m_runValue{};
    std::array<uint16_t, Cells> m_lineMask{};
    std::array<uint32_t, Cells> m_lineStamp{};
    std::array<uint8_t, Cells> m_lineCell{};
    uint32_t m_lineRound = 1;
    std::array<Candidate, MaxShortlist> m_short{};
    int m_shortCount = 0;
};
