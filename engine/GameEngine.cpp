// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameEngine.h"

#include <algorithm>
#include <cassert>

namespace {

// The four directions through a cell, each as the step of its first ray;
// the second ray steps the other way. The first ray of every direction runs
// towards the end that lines are removed from.
struct Direction
{
    int dc;
    int dr;
};
constexpr Direction Directions[4] = {
    {-1, 0},  // row: from its left end
    {0, -1},  // column: from its top end
    {-1, -1}, // falling diagonal: from its top (left) end
    {1, -1},  // rising diagonal: from its top (right) end
};

// Neighbours in the order the wave looks at them and the walk prefers them.
constexpr Direction Neighbours[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// value + add (add >= 0), held at ceiling; a value already there stays.
int32_t addUpTo(int32_t value, int32_t add, int32_t ceiling)
{
    if (value >= ceiling)
        return value;
    return add > ceiling - value ? ceiling : value + add;
}

} // namespace

GameSetup::Range GameSetup::range(Field field) const
{
    switch (field) {
    case Field::Height:
    case Field::Width:
        return {MinSide, MaxSide};
    case Field::Put:
        return {MinPut, MaxPut};
    case Field::Get:
        return {MinGet, maxGet(BWidth, BHeight)};
    case Field::Colors:
        return {MinColors, MaxColors};
    case Field::InitBalls:
        return {NPut, BWidth * BHeight - 1};
    }
    return {0, 0};
}

GameSetup GameSetup::clamped() const
{
    GameSetup s = *this;
    auto clamp = [&s](int32_t &value, Field field) {
        const Range r = s.range(field);
        value = std::clamp(value, r.low, r.high);
    };
    // in this order: each range depends only on fields already clamped
    clamp(s.BHeight, Field::Height);
    clamp(s.BWidth, Field::Width);
    clamp(s.NPut, Field::Put);
    clamp(s.NGet, Field::Get);
    clamp(s.NColors, Field::Colors);
    clamp(s.InitBalls, Field::InitBalls);
    return s;
}

bool GameSetup::valid() const
{
    // what a board can be played with at all; a new game brings the initial
    // balls within the board itself
    return BWidth >= MinSide && BWidth <= MaxSide && BHeight >= MinSide && BHeight <= MaxSide
        && NPut >= MinPut && NPut <= MaxPut && NGet >= MinGet && NGet <= MaxGet
        && NColors >= MinColors && NColors <= MaxColors;
}

bool GameSetup::operator==(const GameSetup &other) const
{
    return BHeight == other.BHeight && BWidth == other.BWidth && NPut == other.NPut && NGet == other.NGet
        && NColors == other.NColors && InitBalls == other.InitBalls;
}

GameEngine::GameEngine(EngineHooks &hooks, RandomGenerator &random, SeedClock &clock)
    : m_hooks(hooks)
    , m_random(random)
    , m_clock(clock)
{
    HighScores.fill(0);
    HighScoreNames.fill(NobodyName);
}

int32_t GameEngine::CollectFreeCells()
{
    int32_t n = 0;
    for (int c = 0; c < BWidth; ++c) {
        for (int r = 0; r < BHeight; ++r) {
            if (Board[c][r] == 0) {
                FreeCells.Col[n] = static_cast<uint8_t>(c);
                FreeCells.Row[n] = static_cast<uint8_t>(r);
                ++n;
            }
        }
    }
    return n;
}

void GameEngine::EndSelection()
{
    Selected = false;
    JumpPhase = 1;
    m_hooks.StopJump();
}

void GameEngine::StartNewGame()
{
    assert(valid());
    EndSelection();
    for (int c = 0; c < BWidth; ++c)
        for (int r = 0; r < BHeight; ++r)
            Board[c][r] = 0;
    m_random.reseed(m_clock.seed());
    Score = 0;
    Rank = 4;
    m_movesMade = 0;
    m_longestStreak = 0;
    m_hooks.PlayEffect(Effect::Start);

    // A stored or loaded count beyond what the board can hold would never
    // let the fill end, so it is brought within its bounds first.
    const int32_t cells = BWidth * BHeight;
    const Range initRange = range(Field::InitBalls);
    InitBalls = std::clamp<int32_t>(InitBalls, initRange.low, initRange.high);
    while (CollectFreeCells() > cells - InitBalls)
        PlaceBall(0);

    m_hooks.ApplySetup();
}

void GameEngine::RollNextBalls()
{
    for (int k = 1; k <= NPut; ++k)
        NextBalls[k] = m_random.below(NColors) + 1;
    for (int k = NPut + 1; k <= NextBalls.size(); ++k)
        NextBalls[k] = 0;
    m_hooks.ShowNextBalls();
}

bool GameEngine::PlaceBall(int index)
{
    assert(index >= 0 && index <= NPut);
    const int32_t n = CollectFreeCells();
    if (n == 0) {
        m_hooks.GameOver();
        return false;
    }

    const int32_t chance = m_random.below(100);
    const int32_t threshold = Score / 25;
    int col = -1;
    int row = -1;
    if (chance < threshold) {
        // Aimed put: the cells where some colour would complete a line.
        std::array<uint8_t, 100> candCol;
        std::array<uint8_t, 100> candRow;
        int32_t found = 0;
        for (int32_t i = 0; i < n; ++i) {
            const uint8_t c = FreeCells.Col[i];
            const uint8_t r = FreeCells.Row[i];
            for (int colour = 1; colour <= NColors; ++colour) {
                Board[c][r] = colour;
                int32_t bonus = 0;
                const int32_t result = CheckLines(c, r, bonus, false);
                Board[c][r] = 0;
                if (result > 0) {
                    candCol[found] = c;
                    candRow[found] = r;
                    ++found;
                    break;
                }
            }
        }
        if (found > 0) {
            const int32_t pick = m_random.below(found);
            col = candCol[pick];
            row = candRow[pick];
        }
    }
    if (col < 0) {
        const int32_t pick = m_random.below(n);
        col = FreeCells.Col[pick];
        row = FreeCells.Row[pick];
    }

    const int32_t colour = index >= 1 ? NextBalls[index] : m_random.below(NColors) + 1;
    assert(colour >= 1 && colour <= NColors);
    Board[col][row] = colour;
    m_hooks.RedrawCell(col, row);

    // Lines that a put ball completes vanish without score.
    int32_t bonus = 0;
    CheckLines(static_cast<uint8_t>(col), static_cast<uint8_t>(row), bonus, true);

    m_hooks.PlayEffect(Effect::Put);
    m_hooks.PaceDelay(AnimSpeed / 2);
    return true;
}

void GameEngine::PlaceNextBalls()
{
    JumpPhase = 1;
    Selected = false;

    // The queue holds no colours of this setup before the first roll of a
    // game (a cleared board during the initial fill): roll it first, so that
    // no ball of code 0, or of a colour beyond NColors, is ever put.
    for (int k = 1; k <= NPut; ++k) {
        if (NextBalls[k] < 1 || NextBalls[k] > NColors) {
            RollNextBalls();
            break;
        }
    }

    for (int i = 1; i <= NPut; ++i) {
        if (!PlaceBall(i))
            break;
    }
    if (CollectFreeCells() == 0) {
        m_hooks.GameOver();
    } else {
        RollNextBalls();
        Streak = 0;
    }
}

void GameEngine::reseedGenerator()
{
    m_random.reseed(m_clock.seed());
}

void GameEngine::ContinueLoadedGame()
{
    m_movesMade = 0;
    m_longestStreak = Streak;
    const int32_t free = CollectFreeCells();
    if (free == 0)
        m_hooks.GameOver();
    else if (free == BWidth * BHeight)
        PlaceNextBalls();
}

int32_t GameEngine::countRay(int col, int row, int dc, int dr, int32_t code) const
{
    int32_t count = 0;
    int c = col + dc;
    int r = row + dr;
    while (inPlay(c, r) && Board[c][r] == code) {
        ++count;
        c += dc;
        r += dr;
    }
    return count;
}

int32_t GameEngine::CheckLines(uint8_t col, uint8_t row, int32_t &bonus, bool remove)
{
    int32_t points = 0;
    int32_t lines = 0;
    bonus = 0;
    // The streak comes from outside (a saved game), so the bonus is summed
    // wide and held within 32 bits.
    int64_t extra = 0;
    assert(inPlay(col, row));
    const int32_t code = Board[col][row];
    assert(code >= 1 && code < WaveBase);

    // Every ray is measured before anything is removed.
    int32_t first[4];
    int32_t second[4];
    for (int d = 0; d < 4; ++d) {
        first[d] = countRay(col, row, Directions[d].dc, Directions[d].dr, code);
        second[d] = countRay(col, row, -Directions[d].dc, -Directions[d].dr, code);
    }

    const int32_t shorterSide = std::min(BWidth, BHeight);
    const int32_t fullSpan[4] = {BWidth, BHeight, shorterSide, shorterSide};
    for (int d = 0; d < 4; ++d) {
        const int32_t length = first[d] + second[d] + 1;
        if (length < NGet)
            continue;
        if (remove) {
            // The centre belongs to every line through it, so it goes through
            // the effect, the pause and the redraw once per line.
            int c = col + first[d] * Directions[d].dc;
            int r = row + first[d] * Directions[d].dr;
            for (int32_t i = 0; i < length; ++i) {
                m_hooks.PlayEffect(Effect::Get);
                m_hooks.PaceDelay(AnimSpeed / 2);
                Board[c][r] = 0;
                m_hooks.RedrawCell(c, r);
                c -= Directions[d].dc;
                r -= Directions[d].dr;
            }
        }
        points += length;
        ++lines;
        extra += length - NGet;
        if (length == fullSpan[d])
            extra += fullSpan[d] / 3;
    }

    if (lines > 0) {
        extra += 2 * NGet * (lines - 1);
        extra += Streak;
        if (remove) {
            if (Streak < MaxStreak)
                ++Streak;
            m_longestStreak = std::max(m_longestStreak, Streak);
            const int32_t cells = BWidth * BHeight;
            if (CollectFreeCells() == cells) {
                extra += cells / 3;
                PlaceNextBalls();
            }
        }
    }
    const int64_t total = std::min<int64_t>(points + extra, INT32_MAX);
    bonus = static_cast<int32_t>(total - points);
    return static_cast<int32_t>(total);
}

int32_t GameEngine::SpreadWave(int32_t level, uint8_t targetCol, uint8_t targetRow)
{
    int32_t count = 0;
    for (int c = 0; c < BWidth; ++c) {
        for (int r = 0; r < BHeight; ++r) {
            if (Board[c][r] != level)
                continue;
            for (const Direction &n : Neighbours) {
                const int nc = c + n.dc;
                const int nr = r + n.dr;
                if (!inPlay(nc, nr) || Board[nc][nr] != 0)
                    continue;
                Board[nc][nr] = level + 1;
                ++count;
                if (nc == targetCol && nr == targetRow)
                    return 0;
            }
        }
    }
    return count > 0 ? level + 1 : -1;
}

void GameEngine::copyCellsInPlay(const BoardCodes &from, BoardCodes &to) const
{
    for (int c = 0; c < BWidth; ++c)
        for (int r = 0; r < BHeight; ++r)
            to[c][r] = from[c][r];
}

void GameEngine::takeUndoSnapshot()
{
    if (UndoJustUsed) {
        UndoJustUsed = false;
        return;
    }
    copyCellsInPlay(Board, UndoBoard);
    UndoAvailable = true;
    UndoScore = Score;
    UndoRank = Rank;
    UndoStreak = Streak;
}

void GameEngine::clearWaveMarks()
{
    for (int c = 0; c < BWidth; ++c)
        for (int r = 0; r < BHeight; ++r)
            if (Board[c][r] >= WaveBase)
                Board[c][r] = 0;
}

int32_t GameEngine::placeOfScore(int32_t from) const
{
    // A score equal to a place's score does not pass it; 0 passes none.
    int32_t place = from;
    if (Score > 0) {
        while (place > 1 && HighScores[place - 1] < Score)
            --place;
    }
    return place;
}

void GameEngine::climbTo(int32_t place)
{
    while (Rank > place) {
        --Rank;
        m_hooks.ShowRank(Rank);
    }
}

bool GameEngine::MoveBall(uint8_t srcCol, uint8_t srcRow, uint8_t dstCol, uint8_t dstRow)
{
    [[maybe_unused]] const bool valid = inPlay(srcCol, srcRow) && inPlay(dstCol, dstRow)
        && Board[srcCol][srcRow] >= 1 && Board[srcCol][srcRow] <= NColors
        && Board[dstCol][dstRow] == 0;
    assert(valid);

    takeUndoSnapshot();
    m_hooks.SetBoardInput(false);

    Board[dstCol][dstRow] = WaveBase;
    const int32_t colour = Board[srcCol][srcRow];
    Board[srcCol][srcRow] = 0;
    int32_t level = WaveBase;
    bool arrived = false;
    do {
        level = SpreadWave(level, srcCol, srcRow);
        if (level == 0) {
            // The walk reads the marks back from the source: at every cell the
            // first neighbour, left, right, up, down, one step nearer.
            int c = srcCol;
            int r = srcRow;
            int32_t q = Board[c][r] - 1;
            for (;;) {
                int nc = -1;
                int nr = -1;
                for (const Direction &n : Neighbours) {
                    if (inPlay(c + n.dc, r + n.dr) && Board[c + n.dc][r + n.dr] == q) {
                        nc = c + n.dc;
                        nr = r + n.dr;
                        break;
                    }
                }
                assert(nc >= 0);
                Board[c][r] = 0;
                Board[nc][nr] = colour;
                m_hooks.RedrawCell(c, r);
                c = nc;
                r = nr;
                m_hooks.RedrawCell(c, r);
                m_hooks.PlayEffect(Effect::Move);
                m_hooks.PaceDelay(6 * AnimSpeed / 10);
                if (q == WaveBase)
                    break;
                --q;
            }
            Board[dstCol][dstRow] = colour;
            Board[srcCol][srcRow] = 0;
            arrived = true;
        } else if (level == -1) {
            m_hooks.PlayEffect(Effect::Error);
            Board[srcCol][srcRow] = colour;
        }
    } while (level >= 1);

    clearWaveMarks();
    // The board's current cell is the destination: the move starts from it
    // and the board takes no input until the move ends.
    m_hooks.RedrawCell(dstCol, dstRow);

    if (arrived) {
        // counted before the turn ends: a turn that fills the board starts
        // the next game, which counts from 0
        if (m_movesMade < INT32_MAX)
            ++m_movesMade;
        int32_t bonus = 0;
        const int32_t points = CheckLines(dstCol, dstRow, bonus, true);
        if (points == 0) {
            PlaceNextBalls();
        } else {
            Score = addUpTo(Score, points, MaxScore);
            m_hooks.ShowScore(Score);
            climbTo(placeOfScore(Rank));
            if (Rank == 1) {
                BestResult = Score;
                m_hooks.ShowBestResult(BestResult);
            }
            if (bonus > 0)
                m_hooks.ShowBonus(bonus);
        }
    }

    m_hooks.SetBoardInput(true);
    CursorFrame = false;
    m_hooks.FocusBoard();
    return arrived;
}

bool GameEngine::restoreNextBalls(const std::array<int32_t, 5> &colours)
{
    for (int k = 1; k <= 5; ++k) {
        const int32_t c = colours[std::size_t(k - 1)];
        const bool fits = k <= NPut ? c >= 1 && c <= NColors : c == 0;
        if (!fits)
            return false;
    }
    for (int k = 1; k <= 5; ++k)
        NextBalls[k] = colours[std::size_t(k - 1)];
    m_hooks.ShowNextBalls();
    return true;
}

void GameEngine::UndoMove()
{
    if (!UndoAvailable)
        return;
    copyCellsInPlay(UndoBoard, Board);
    UndoAvailable = false;
    UndoJustUsed = true;
    Score = UndoScore;
    m_hooks.ShowScore(Score);
    Rank = UndoRank;
    m_hooks.ShowRank(Rank);
    Streak = UndoStreak;
    EndSelection();
    m_hooks.RedrawBoard();
}

void GameEngine::restore(const Snapshot &snapshot)
{
    assert(snapshot.state.valid());
    const int32_t speed = AnimSpeed;
    const bool paused = Paused;
    const bool pausedOnDeactivate = PausedOnDeactivate;
    const bool cursorFrame = CursorFrame;
    static_cast<GameState &>(*this) = snapshot.state;
    AnimSpeed = speed;
    Paused = paused;
    PausedOnDeactivate = pausedOnDeactivate;
    CursorFrame = cursorFrame;
    m_movesMade = snapshot.movesMade;
    m_longestStreak = snapshot.longestStreak;
    m_hooks.RedrawBoard();
    m_hooks.ShowScore(Score);
    m_hooks.ShowRank(Rank);
    m_hooks.ShowBestResult(BestResult);
    m_hooks.ShowNextBalls();
}

void GameEngine::RankFromTable()
{
    m_hooks.ShowScore(Score);
    Rank = 4;
    m_hooks.ShowRank(4);
    climbTo(placeOfScore(4));
    BestResult = Rank == 1 ? Score : HighScores[1];
    m_hooks.ShowBestResult(BestResult);
}

void GameEngine::EnterResult()
{
    assert(Rank >= 1 && Rank <= 4);
    // The new entry goes below every older entry with an equal score.
    if (Rank <= 2) {
        for (int p = 3; p >= Rank + 1; --p) {
            HighScores[p] = HighScores[p - 1];
            HighScoreNames[p] = HighScoreNames[p - 1];
        }
    }
    HighScores[Rank] = Score;
    HighScoreNames[Rank] = PlayerName;
}


bool GameEngine::clickSends(uint8_t col, uint8_t row) const
{
    return Selected && inPlay(col, row) && Board[col][row] == 0;
}

ClickOutcome GameEngine::clickCell(uint8_t col, uint8_t row)
{
    assert(inPlay(col, row));
    ClickOutcome outcome = ClickOutcome::Nothing;
    if (!Selected) {
        if (Board[col][row] != 0) {
            Selected = true;
            SelCol = col;
            SelRow = row;
            outcome = ClickOutcome::Selected;
        }
    } else if (Board[col][row] == 0) {
        JumpPhase = 1;
        const bool arrived = MoveBall(SelCol, SelRow, col, row);
        Selected = !arrived;
        outcome = arrived ? ClickOutcome::Moved : ClickOutcome::Blocked;
    } else {
        // the ball that was selected comes to rest where it is
        JumpPhase = 1;
        m_hooks.RedrawCell(SelCol, SelRow);
        SelCol = col;
        SelRow = row;
        outcome = ClickOutcome::Picked;
    }
    JumpPhase = 0;
    return outcome;
}

bool GameEngine::cancelSelection()
{
    if (!Selected)
        return false;
    EndSelection();
    m_hooks.RedrawCell(SelCol, SelRow);
    return true;
}

void GameEngine::advanceJump()
{
    JumpPhase = static_cast<uint8_t>((JumpPhase + 1) % 3);
    if (JumpPhase == 1)
        m_hooks.PlayEffect(Effect::Jump);
    m_hooks.RedrawCell(SelCol, SelRow);
}


void GameEngine::chooseSetup(const GameSetup &setup, int32_t scheme)
{
    static_cast<GameSetup &>(*this) = setup.clamped();
    SetupScheme = std::max(scheme, -1);
}

void GameEngine::setSetupScheme(int32_t scheme)
{
    SetupScheme = std::max(scheme, -1);
}

void GameEngine::restoreGame(const GameSetup &setup, int32_t scheme, int32_t score, int32_t streak,
                          const BoardCodes &board)
{
    assert(setup.valid());
    static_cast<GameSetup &>(*this) = setup;
    SetupScheme = std::max(scheme, -1);
    Score = std::clamp(score, 0, MaxScore);
    Streak = std::clamp(streak, 0, MaxStreak);
    copyCellsInPlay(board, Board);
}

void GameEngine::setBestResults(const Slots<int32_t, 4> &scores, const Slots<std::string, 4> &names)
{
    for (int place = 1; place <= 3; ++place) {
        HighScores[place] = scores[place];
        HighScoreNames[place] = names[place];
    }
}

void GameEngine::placeScoreInTable()
{
    Rank = placeOfScore(4);
}

void GameEngine::setPlayerName(const std::string &name)
{
    PlayerName = name;
}

void GameEngine::setAnimSpeed(int32_t ms)
{
    AnimSpeed = std::max(ms, 0);
}

void GameEngine::setPaused(bool paused)
{
    Paused = paused;
}

void GameEngine::setPausedOnDeactivate(bool paused)
{
    PausedOnDeactivate = paused;
}

void GameEngine::setCursorFrame(bool shown)
{
    CursorFrame = shown;
}

void GameEngine::dropUndo()
{
    UndoAvailable = false;
}
