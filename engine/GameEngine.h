// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EngineHooks.h"
#include "Random.h"
#include "Slots.h"

#include <array>
#include <cstdint>
#include <string>

// A board setup: the board's sides, the balls put per turn, the line that
// scores, the colours and the balls of a new game. This is the one place
// that knows what each of them may be.
struct GameSetup
{
    static constexpr int32_t MinSide = 3, MaxSide = 10;
    static constexpr int32_t MinPut = 2, MaxPut = 5;
    static constexpr int32_t MinGet = 3, MaxGet = 7;
    static constexpr int32_t MinColors = 3, MaxColors = 8;

    // The longest line a board can ask for: its larger side, but 6 once that
    // side is 8 or more.
    static constexpr int32_t maxGet(int32_t width, int32_t height)
    {
        const int32_t side = width > height ? width : height;
        return side >= 8 ? 6 : side;
    }

    enum class Field { Height, Width, Put, Get, Colors, InitBalls };
    struct Range
    {
        int32_t low;
        int32_t high;
    };
    // The values a field may take. The line's range follows the sides, and
    // the initial balls run from one turn's put to all cells but one.
    Range range(Field field) const;
    // Every field brought within its range, the sides first.
    GameSetup clamped() const;
    // Within the limits that any board can be played with (the line up to
    // MaxGet whatever the sides).
    bool valid() const;

    bool operator==(const GameSetup &other) const;
    bool operator!=(const GameSetup &other) const { return !(*this == other); }

    // In the order a setup scheme lists them: {width, height, get, put,
    // colours, initial balls}.
    int32_t BWidth = 9;
    int32_t BHeight = 9;
    int32_t NGet = 5;
    int32_t NPut = 3;
    int32_t NColors = 6;
    int32_t InitBalls = 3;
};

// The name of a best-results place that nobody has taken yet.
inline constexpr char NobodyName[] = "Nobody";

// Board[col][row]: column-major in memory, element col * 10 + row.
using BoardCodes = std::array<std::array<int32_t, GameSetup::MaxSide>, GameSetup::MaxSide>;

// The empty cells found by the last CollectFreeCells, in scan order.
struct FreeCellList
{
    std::array<uint8_t, 101> Col{};
    std::array<uint8_t, 101> Row{};
};

// The whole state of a game, with the names and order of the game's own
// state; the settings store that the state also names lives with the window,
// which owns it. The engine keeps it; everyone else reads it.
struct GameState : GameSetup
{
    // Codes of 10 and above are wave marks of a move under way.
    static constexpr int32_t WaveBase = 10;
    // The score and the streak stop growing here: far beyond any game, and
    // nowhere near the end of a 32-bit integer, so no value a saved game may
    // hold can make the arithmetic overflow.
    static constexpr int32_t MaxScore = 999'999'999;
    static constexpr int32_t MaxStreak = 999'999'999;

    bool Selected = false;
    bool Paused = false;
    bool PausedOnDeactivate = false;
    uint8_t JumpPhase = 0;
    uint8_t SelCol = 0;
    uint8_t SelRow = 0;
    BoardCodes Board{};
    BoardCodes UndoBoard{};
    Slots<int32_t, 5> NextBalls;
    bool UndoAvailable = false;
    bool UndoJustUsed = false;
    int32_t Score = 0;
    int32_t UndoScore = 0;
    int32_t UndoRank = 0;
    int32_t UndoStreak = 0;
    int32_t BestResult = 0;
    std::string PlayerName = NobodyName;
    int32_t Streak = 0;
    int32_t AnimSpeed = 50;
    bool CursorFrame = false;
    Slots<int32_t, 4> HighScores;
    Slots<std::string, 4> HighScoreNames;
    FreeCellList FreeCells;
    int32_t SetupScheme = -1;
    int32_t Rank = 4;
};

// What a click on a board cell did.
enum class ClickOutcome {
    Nothing,  // an empty cell with no ball selected
    Selected, // a ball is selected
    Picked,   // another ball is selected instead
    Moved,    // the selected ball went there
    Blocked,  // the selected ball found no path there and stays selected
};

// The state of a game and the operations on it. The owner (the main window,
// or a test) passes the hooks, the generator and its clock, and keeps them
// alive as long as the engine. No operation allocates.
//
// The state can be read by everyone through state() and setup(); it changes
// only through the operations below, which keep it whole.
class GameEngine : private GameState
{
public:
    GameEngine(EngineHooks &hooks, RandomGenerator &random, SeedClock &clock);

    const GameState &state() const { return *this; }
    const GameSetup &setup() const { return *this; }

    // The player's moves on the board.

    // A click on the cell: with no ball selected a ball there is selected;
    // with one selected, a click on an empty cell sends it there (a whole
    // MoveBall) and a click on another ball selects that one instead. The
    // jump starts again from its resting phase.
    ClickOutcome clickCell(uint8_t col, uint8_t row);
    // True when clickCell on that cell would send the selected ball.
    bool clickSends(uint8_t col, uint8_t row) const;
    // The selected ball is put down where it is; false when none was selected.
    bool cancelSelection();
    // The selected ball's next jump phase, heard as it leaves the ground.
    void advanceJump();

    // Changes from outside a turn.

    // A new setup (and the scheme it was chosen as, -1 for none), brought
    // within its ranges. The game on the board is not touched: a new game
    // follows.
    void chooseSetup(const GameSetup &setup, int32_t scheme);
    // The scheme list changed under the setup (-1 for none).
    void setSetupScheme(int32_t scheme);
    // A saved game's state: the setup, scheme, score, streak and the cells in
    // play; ContinueLoadedGame or the setup hook follows.
    void restoreGame(const GameSetup &setup, int32_t scheme, int32_t score, int32_t streak,
                  const BoardCodes &board);
    // A setup's best results, places 1 to 3.
    void setBestResults(const Slots<int32_t, 4> &scores, const Slots<std::string, 4> &names);
    // Rank becomes the place that Score takes in HighScores: below every
    // entry at least as high; 4 when it passes none (always for 0).
    void placeScoreInTable();
    void setPlayerName(const std::string &name);
    // Milliseconds per animation step, 0 for none.
    void setAnimSpeed(int32_t ms);
    void setPaused(bool paused);
    // The pause as it was when the program lost the focus.
    void setPausedOnDeactivate(bool paused);
    void setCursorFrame(bool shown);
    // The last move can no longer be taken back.
    void dropUndo();

    // The game's operations.

    // Fills FreeCells with the empty cells in play, column-major; returns
    // their number (0 to 100). Entries from that number on keep old contents.
    int32_t CollectFreeCells();

    // A new game: ends the selection, clears the board in play, reseeds,
    // puts InitBalls balls and ends with ApplySetup.
    void StartNewGame();
    // The generator takes a new seed from the clock, as at a new game (a
    // game resumed from an earlier run).
    void reseedGenerator();
    // Draws NPut colours into NextBalls 1..NPut, 0 above, and shows them.
    void RollNextBalls();
    // Puts one ball: colour NextBalls[index] for index >= 1, random for 0.
    // Returns false when the board was full (the game is over and a new one
    // stands), true otherwise.
    bool PlaceBall(int index);
    // Puts the queued balls; ends the game when the board is then full.
    void PlaceNextBalls();

    // Lines of at least NGet balls through the cell. Returns points plus
    // bonus (0 exactly when there is no line) and stores the bonus part.
    // With remove false nothing changes at all.
    int32_t CheckLines(uint8_t col, uint8_t row, int32_t &bonus, bool remove);

    // One pass of the wave from the cells marked level. Returns 0 when the
    // target was reached, level + 1 when the wave grew, -1 when it could not.
    int32_t SpreadWave(int32_t level, uint8_t targetCol, uint8_t targetRow);
    // A whole turn: snapshot, search, walk, then lines or the next balls.
    // Returns true when the ball arrived, false when there was no path.
    bool MoveBall(uint8_t srcCol, uint8_t srcRow, uint8_t dstCol, uint8_t dstRow);

    // Play goes on from a board set from outside (a loaded game). A board
    // that allows no move is taken on as a turn would leave it: a full one
    // ends the game, an empty one gets the queued balls.
    void ContinueLoadedGame();

    // Puts back a queue of next colours kept with a game (the last game
    // resumed at start): slots 1 to NPut must hold colours 1 to NColors and
    // the slots above 0. Returns false and keeps the queue for anything else.
    bool restoreNextBalls(const std::array<int32_t, 5> &colours);

    // The moves that reached their cell in this game, counted from its start
    // or from the load that brought it; a new game or a load starts again at 0.
    int32_t movesMade() const { return m_movesMade; }
    // The longest run of scoring moves in a row in this game (the streak it
    // was loaded with at least).
    int32_t longestStreak() const { return m_longestStreak; }

    // Takes the last move back (only while UndoAvailable).
    void UndoMove();

    // The whole game as it stands: cells, queue, score, undo, selection,
    // place and the counts of this game, to be put back exactly as it was.
    struct Snapshot
    {
        GameState state;
        int32_t movesMade = 0;
        int32_t longestStreak = 0;
    };
    Snapshot snapshot() const { return {state(), m_movesMade, m_longestStreak}; }
    // Puts a snapshot's game back and shows it: the board, the score, the
    // place, the best result and the queue. The animation speed, the pause
    // and the cursor frame are the program's, not the game's: they stay as
    // they are now. Copies the names, so it may allocate.
    void restore(const Snapshot &snapshot);

    // The rank part of a new or loaded game, once HighScores holds the
    // setup's table: shows the score, works out Rank and BestResult afresh.
    void RankFromTable();
    // Writes the final score into the table at Rank (slot 4 for no place),
    // shifting the lower places down.
    void EnterResult();
    // Ends any selection: Selected false, JumpPhase 1, StopJump.
    void EndSelection();

    bool inPlay(int col, int row) const
    {
        return col >= 0 && row >= 0 && col < BWidth && row < BHeight;
    }

private:
    void copyCellsInPlay(const BoardCodes &from, BoardCodes &to) const;
    void takeUndoSnapshot();
    // The place that Score takes in HighScores, climbing from place from.
    int32_t placeOfScore(int32_t from) const;
    // Rank climbs to place, each place passed shown.
    void climbTo(int32_t place);
    int32_t countRay(int col, int row, int dc, int dr, int32_t code) const;
    void clearWaveMarks();
    friend class GameEngineTestPeer;

    EngineHooks &m_hooks;
    RandomGenerator &m_random;
    SeedClock &m_clock;
    int32_t m_movesMade = 0;
    int32_t m_longestStreak = 0;
};
