// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EngineHooks.h"
#include "FileDialogs.h"
#include "GameEngine.h"
#include "ProgramSettings.h"
#include "Random.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

class BestResultsDialog;
class BoardView;
class GameSetupDialog;
class MainMenu;
class PreferencesDialog;
class QAction;
class QWidget;
class SettingsStore;
class SoundPlayers;
class StatisticsDialog;
class StatusPanels;

// What the game shows itself on and asks the player with; the main window
// builds these and they outlive the session's use of them.
struct SessionView
{
    QWidget *window = nullptr; // parent of the message boxes and file dialogs
    BoardView *board = nullptr;
    StatusPanels *panels = nullptr;
    MainMenu *menu = nullptr; // its check marks are the options
    // The dialogs, which the window may build on first use.
    std::function<BestResultsDialog *()> bestResults;
    std::function<GameSetupDialog *()> gameSetup;
    std::function<PreferencesDialog *()> preferences;
    std::function<StatisticsDialog *()> statistics;
};

// Runs the game: owns the engine with its generator and clock, the jump and
// bonus timers, carries out the engine's hooks, and runs every command that
// reads or changes the game.
//
// Commands that read or replace the board (Restart, Undo, Load, Save, Game
// setup) and closing the window never run in the middle of an engine
// operation: they are held and carried out once it returns. Every command and
// event handler runs inside the error guard, which shows a failure in the
// standard error box.
class GameSession : public QObject, public EngineHooks
{
    Q_OBJECT

public:
    // The store and the sound players are not owned and must outlive the session.
    GameSession(SettingsStore &store, SoundPlayers &sound, QObject *parent = nullptr);
    ~GameSession() override;

    // Gives the session its view; called once, before the first game.
    void attach(const SessionView &view);

    GameEngine &engine() { return m_engine; }
    QTimer *jumpTimer() { return &m_jumpTimer; }
    QTimer *bonusTimer() { return &m_bonusTimer; }
    // True while an engine operation is under way.
    bool busy() const { return m_busy > 0; }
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
    void startFirstGame(bool resume = false);
    // Where the game in progress is kept between runs; empty for nowhere.
    void setLastGameFile(const QString &path) { m_lastGameFile = path; }
    QString lastGameFile() const { return m_lastGameFile; }
    // Keeps the game in progress for the next start, as a saved game with
    // its queue of next colours, written whole or not at all; throws
    // SavedGameError when it cannot be written. A game without a move made
    // is not worth keeping: any kept game is removed instead.
    void keepLastGame();
    // Removes the kept game, so that the next start begins a new one.
    void forgetLastGame();
    // True while the game on the board is the one kept at the last close.
    bool resumedGame() const { return m_resumedGame; }
    // Starts the music when its option is on and the game is not paused.
    void startMusicIfWanted();
    // The sound players have been opened (or have failed to), after the
    // first game began: its start is heard now and its music starts. Until
    // then the music commands have nothing to play or stop.
    void playersOpened();
    // The music file cannot be played in this run: the Music option is off
    // and cannot be switched on until Preferences opens a file that plays;
    // the player's own choice is kept meanwhile and comes back then.
    void musicUnavailable();
    // The Music option as the player chose it, for the store: the check mark,
    // or the choice kept while the music cannot be played.
    bool musicOption() const;
    bool playersOpen() const { return m_playersOpen; }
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

    // The board: the current cell clicked (select a ball, move it there, or
    // pick another ball). A move that finds no path marks the cell.
    void clickCell();
    // The selected ball is put down where it is (Esc, the right button).
    void cancelSelection();
    void pressOnBoard(Qt::MouseButton button);
    void releaseOnBoard(Qt::MouseButton button);
    void keyOnBoard(QChar key);
    // The selected ball's next jump phase.
    void advanceJump();

    // Commands.
    void syncUndoAction();
    void restart();
    void togglePause();
    void undoMove();
    void loadGame();
    // Loads the saved game at path; a file that cannot be read or checked
    // throws, and the game stays as it was.
    void loadGameFrom(const QString &path);
    void saveGame();
    void showBestResults();
    void showStatistics();
    void showPreferences();
    void showGameSetup();
    void applyShowNext();
    void applyMusicOption();
    void applicationActivated();
    void applicationDeactivated();
    // A completion report of the music player: a piece that ended starts again.
    void musicNotified();

signals:
    // The board now has this many columns and rows; the window fits itself.
    void boardResized(int cols, int rows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Held { Restart, Undo, Load, Save, Setup, Close };

    // Runs an engine operation: the board takes no input until it returns.
    void runEngineOp(const std::function<void()> &f);
    // Carries out a board command now, or holds it while an operation runs.
    void boardCommand(Held command, const std::function<void()> &f);
    void runHeldCommands();
    void updateBoardEnabled();
    // The click on the current cell itself (clickCell adds what a screen
    // reader hears of it).
    void playCell();
    // At AnimSpeed 0 an engine operation's steps have no pause between them,
    // so none of them is shown on its own: the window's painting is held
    // while the operation runs and everything it changed is painted in one
    // go when it returns (or before it waits for the player). The hold is
    // m_holdPaint; this ends it.
    void releasePainting();
    void endBonus();
    // The game on the board ends unfinished (a new game, a load, a new
    // setup): it enters the statistics when a move was made in it.
    void recordAbandonedGame();
    void resumeLastGame();
    // Stores the saved-game dialogs' folder after a choice.
    void rememberSavedGamesFolder();

    ProgramSettings m_settings;
    SoundPlayers &m_sound;
    SystemSeedClock m_clock;
    MersenneGenerator m_random;
    GameEngine m_engine;
    SessionView m_view;
    FileDialogs m_fileDialogs;

    QTimer m_jumpTimer;
    QTimer m_bonusTimer;
    bool m_bonusRunning = false;
    int m_busy = 0;
    bool m_boardInput = true;
    bool m_focusWanted = false;
    bool m_shutDown = false;
    bool m_playersOpen = false;
    int m_gamesOver = 0; // games ended, for what a screen reader is told
    bool m_musicChoice = true; // kept while the music cannot be played
    bool m_holdPaint = false;  // the window's update requests wait
    bool m_paintHeld = false;  // and one of them is waiting
    bool m_resumedGame = false;
    QString m_lastGameFile;
    std::vector<std::pair<Held, std::function<void()>>> m_held;
};
