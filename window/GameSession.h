// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EngineHooks.h"
#include "BoardInput.h"
#include "BonusPeriod.h"
#include "FileDialogs.h"
#include "GameCommands.h"
#include "GameEnd.h"
#include "GameStart.h"
#include "GameEngine.h"
#include "GameMusic.h"
#include "KeptGame.h"
#include "OperationRunner.h"
#include "Random.h"
#include "SavedGame.h"

#include <QDeadlineTimer>
#include <QObject>

#include <functional>
#include <memory>

class BestResultsDialog;
class BoardKeys;
class BoardView;
class GameOptions;
class GameSetupDialog;
class GameSound;
class GameStore;
class MainMenu;
class PreferencesDialog;
class QWidget;
class SessionClock;
class SessionTimer;
class SoundCues;
class StatisticsDialog;
class StatusPanels;

// What the game shows itself on and asks the player with; the main window
// builds these and they outlive the session's use of them.
struct SessionView
{
    QWidget *window = nullptr; // parent of the message boxes and file dialogs
    BoardView *board = nullptr;
    StatusPanels *panels = nullptr;
    MainMenu *menu = nullptr;       // the Pause item's text, the Undo item's state
    GameOptions *options = nullptr; // what the menu's check marks show
    // The dialogs, which the window may build on first use.
    std::function<BestResultsDialog *()> bestResults;
    std::function<GameSetupDialog *()> gameSetup;
    std::function<PreferencesDialog *()> preferences;
    std::function<StatisticsDialog *()> statistics;
};

// Runs the game: owns the engine with its generator and clock, and is the
// only one that changes it. It carries out the engine's hooks, takes the
// board's input and runs every command that reads or changes the game; the
// runner holds the board commands that come during an operation, and every
// command and event handler runs inside the error guard, which shows a
// failure in the standard error box.
class GameSession : public QObject, public EngineHooks
{
    Q_OBJECT

public:
    // The store, the sound and the clock are not owned and must outlive the
    // session.
    GameSession(GameStore &store, GameSound &sound, SessionClock &clock, QObject *parent = nullptr);
    ~GameSession() override;

    // Gives the session its view; called once, before the first game.
    void attach(const SessionView &view);

    // The game, for everyone to read.
    const GameEngine &engine() const { return m_engine; }
    // True while an engine operation is under way.
    bool busy() const { return m_runner.busy(); }
    // Milliseconds per animation step; the jump and bonus intervals follow.
    void setAnimSpeed(int32_t ms);
    // The jump and bonus intervals that follow AnimSpeed; a bonus stays
    // AnimSpeed x 50 ms, but never less than ShortestBonusMs.
    static constexpr int ShortestBonusMs = 1500;
    void applyTimers();
    // The bonus period's length; 0 means it never ends by itself.
    void setBonusInterval(int ms);

    // Reads the stored setup into the engine, and the folder the saved-game
    // dialogs open in.
    void readSetup();
    // Starts the first game: the game kept at the last close when resume is
    // set and one is kept, a new one otherwise. A kept game that cannot be
    // read is reported once the window is up, and a new game begins.
    void startFirstGame(bool resume = false) { m_start.startFirstGame(resume); }
    // Where the game in progress is kept between runs; empty for nowhere.
    void setLastGameFile(const QString &path) { m_kept.setFile(path); }
    QString lastGameFile() const { return m_kept.file(); }
    // Keeps the game in progress for the next start (see KeptGame::keep); a
    // failure goes to report.
    void keepLastGame(const std::function<void(const QString &)> &report);
    // Removes the kept game, so that the next start begins a new one;
    // throws SavedGameError with the reason when it cannot be removed.
    void forgetLastGame();
    // The sound players have been opened (or have failed to), after the
    // first game began: its start is heard now and its music starts.
    void playersOpened();
    // The music file cannot be played in this run: the Music option is off
    // until Preferences opens a file that plays.
    void musicUnavailable();
    bool playersOpen() const { return m_music && m_music->playersOpen(); }
    // Runs f under the error guard; false when it failed.
    bool guarded(const std::function<void()> &f);
    // Runs `close` now, or once the operation under way has returned.
    void whenIdle(const std::function<void()> &close);
    // The window has closed: held commands are dropped and none is run again.
    void shutDown();

    // Engine hooks.
    void RedrawCell(int col, int row) override;
    void RedrawBoard() override;
    void PlayEffect(Effect effect) override;
    void PaceDelay(int32_t ms) override;
    void ShowScore(int32_t score) override;
    void ShowRank(int32_t place) override;
    void ShowBestResult(int32_t value) override;
    void ShowBonus(int32_t bonus) override;
    void ShowNextBalls() override;
    void SetBoardInput(bool on) override;
    void FocusBoard() override;
    void StopJump() override;
    void ApplySetup() override;
    void GameOver() override;

    // The board's current cell clicked, as a player's click does.
    void clickCell();
    // The selected ball's next jump phase.
    void advanceJump();
    // The game's chosen scheme after a scheme was deleted.
    void chooseScheme(int32_t scheme);
    // The Undo item follows the engine's state at all times.
    void syncUndoAction();

    // The menus' commands.
    GameCommands &commands() { return m_commands; }

    // The hint and the demo. A game in which a hint was shown is played
    // with hints: it enters the statistics of such games, kept apart, and
    // never the best results. A new game or a load starts unaided.
    void noteHintUsed()
    {
        m_hintUsed = true;
        showPlace();
    }
    bool hintUsed() const { return m_hintUsed; }
    // While the demo plays, nothing of its games is stored: a game that
    // ends starts the next one at once.
    void setDemo(bool on)
    {
        m_demo = on;
        showPlace();
    }
    // The score panel shows the place the game takes in the best results
    // and the best result beside it; a game played with hints and the
    // demo's games take no place, and the best result shown stays the
    // table's.
    void showPlace();
    bool demo() const { return m_demo; }
    // True while the game on the board is the one kept at the last close.
    bool resumedGame() const { return m_resumedGame; }
    // The game on the board with all that goes with it, as the demo sets it
    // aside (see AsideGame); its bonus period ends on the panel, the time it
    // had left going with the game.
    using AsideGame = ::AsideGame;
    AsideGame setGameAside() { return m_start.setGameAside(); }
    // A new game for the demo, the game on the board recorded nowhere.
    void startDemoGame() { m_start.startDemoGame(); }
    // Puts a game set aside back on the board exactly as it was: its pause,
    // its selected ball jumping, its bonus period for the time it had left.
    void bringBackGame(const AsideGame &game) { m_start.bringBackGame(game); }

signals:
    // The board now has this many columns and rows; the window fits itself.
    void boardResized(int cols, int rows);

private:
    // False for a game played with hints and for the demo's games.
    bool takesPlace() const;
    friend class GameCommands;
    friend class GameEnd;
    friend class GameStart;
    using Held = OperationRunner::Held;

    // Runs an engine operation: the board takes no input until it returns.
    void runEngineOp(const std::function<void()> &f);
    void operationsBusy(bool busy);
    void updateBoardEnabled();
    void endBonus();
    // A saved game read and checked as a whole takes the board's place.
    void applySavedGame(const SavedGame &game);
    // The game on the board ends unfinished (a new game, a load, a new
    // setup): it enters the statistics when a move was made in it.
    void recordAbandonedGame();
    // Stores the saved-game dialogs' folder after a choice.
    void rememberSavedGamesFolder();

    GameStore &m_store;
    GameSound &m_sound;
    SystemSeedClock m_seedClock;
    MersenneGenerator m_random;
    GameEngine m_engine;
    OperationRunner m_runner;
    SessionView m_view;
    FileDialogs m_fileDialogs;
    KeptGame m_kept;

    std::unique_ptr<SessionTimer> m_jumpTimer;
    BonusPeriod m_bonus;
    std::unique_ptr<GameMusic> m_music; // from attach on
    BoardInput m_input;
    GameCommands m_commands;
    GameEnd m_end;
    GameStart m_start;
    bool m_boardInput = true;
    bool m_focusWanted = false;
    bool m_resumedGame = false; // the game on the board is the one kept at the last close
    // the game came from a file (resumed or loaded): kept without a move
    bool m_keptWithoutMove = false;
    bool m_hintUsed = false;
    bool m_demo = false;
    // what a screen reader hears: the overview keys, and whether the game
    // beginning is a loaded one
    std::unique_ptr<BoardKeys> m_boardKeys;
    SoundCues *m_cues = nullptr; // from attach on, a child of the session
    bool m_loading = false;
    // The next balls as a turn's message ends with them: empty while the
    // "Show next" option is off.
    QString spokenNext() const;
};
