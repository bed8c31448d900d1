// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSession.h"

#include "Announcer.h"
#include "Assistive.h"
#include "BestResultsDialog.h"
#include "BoardKeys.h"
#include "BoardOverview.h"
#include "CommandReports.h"
#include "BoardView.h"
#include "DialogFrame.h"
#include "ErrorGuard.h"
#include "FocusKeeper.h"
#include "GameOptions.h"
#include "GameSetupDialog.h"
#include "GameSound.h"
#include "GameStore.h"
#include "MainMenu.h"
#include "PreferencesDialog.h"
#include "SavedGameFile.h"
#include "SessionClock.h"
#include "SoundCues.h"
#include "SpokenNames.h"
#include "StatisticsDialog.h"
#include "StatusPanels.h"
#include "TurnReport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <exception>

using Option = GameOptions::Option;

GameSession::GameSession(GameStore &store, GameSound &sound, SessionClock &clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_sound(sound)
    , m_engine(*this, m_random, m_seedClock)
    , m_runner(clock, this)
    , m_jumpTimer(clock.timer("jumpTimer", [this] { guarded([this] { advanceJump(); }); }))
    , m_bonus(clock, [this] { endBonus(); })
    , m_input(m_engine, *m_jumpTimer, [this](const std::function<void()> &op) { runEngineOp(op); })
    , m_commands(*this)
    , m_end(*this)
    , m_start(*this)
{
    // the user's data folder, beside nobody else's files; none without a home
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!dataFolder.isEmpty())
        m_kept.setFile(dataFolder + QStringLiteral("/Last game.qvs"));
}

GameSession::~GameSession() = default;

void GameSession::attach(const SessionView &view)
{
    m_view = view;
    m_music = std::make_unique<GameMusic>(m_sound, *m_view.options);
    m_runner.attach(
        m_view.window, [this](const std::function<void()> &f) { return guarded(f); },
        [this](bool busy) { operationsBusy(busy); });
    // the board starts with the keyboard's focus: its cursor shows
    m_engine.setCursorFrame(true);
    connect(m_view.board, &BoardView::cursorFrameShown, this, [this](bool shown) { m_engine.setCursorFrame(shown); });
    m_input.attach(m_view.board, m_view.panels);
    m_input.setSpokenNext([this] { return spokenNext(); });
    connect(m_view.board, &BoardView::mouseDown, this,
            [this](Qt::MouseButton b) { guarded([&] { m_input.press(b); }); });
    connect(m_view.board, &BoardView::mouseUp, this,
            [this](Qt::MouseButton b) { guarded([&] { m_input.release(b); }); });
    connect(m_view.board, &BoardView::keyPress, this, [this](QChar c) { guarded([&] { m_input.key(c); }); });
    // a press from assistive technology is a click on the cell
    connect(m_view.board, &BoardView::cellPressed, this, [this] { guarded([this] { clickCell(); }); });
    Announcer *announcer = m_view.panels->announcer();
    m_boardKeys = std::make_unique<BoardKeys>(m_engine, *m_view.board, *announcer);
    m_boardKeys->setTakesPlace([this] { return takesPlace(); });
    m_view.board->setKeyHandler([this](QKeyEvent *event) { return m_boardKeys->key(event); });
    new FocusKeeper(m_view.window, m_view.board, announcer, this);
    new CommandReports(*m_view.menu, m_engine, *announcer, this);
    m_cues = new SoundCues(m_engine.state(), *m_view.board, *m_view.options, m_sound, this);
}

QString GameSession::spokenNext() const
{
    return m_view.options->isOn(Option::ShowNext) ? BoardOverview::nextBalls(m_engine.state()) : QString();
}

bool GameSession::guarded(const std::function<void()> &f)
{
    return runGuarded(m_view.window, f);
}

void GameSession::setAnimSpeed(int32_t ms)
{
    m_engine.setAnimSpeed(ms);
    applyTimers();
}

void GameSession::applyTimers()
{
    m_jumpTimer->setInterval(m_engine.state().AnimSpeed * 2 + 50);
    // the bonus stays long enough to be read, at the fastest speed too
    setBonusInterval(std::max(m_engine.state().AnimSpeed * 50, ShortestBonusMs));
}

void GameSession::readSetup()
{
    guarded([this] {
        const StoredSetup stored = m_store.readSetup();
        m_engine.chooseSetup(stored.setup, stored.scheme);
        if (stored.failure)
            std::rethrow_exception(stored.failure);
    });
    guarded([this] { m_fileDialogs.setFolder(m_store.savedGamesFolder()); });
}

void GameSession::rememberSavedGamesFolder()
{
    // the player chose a file: a store that cannot keep its folder is
    // reported, and the load or save goes on all the same
    guarded([this] { m_store.setSavedGamesFolder(m_fileDialogs.folder()); });
}

void GameSession::applySavedGame(const SavedGame &game)
{
    m_engine.EndSelection();
    m_engine.restoreGame(game, game.SetupScheme, game.Score, game.Streak, game.Board);
    // a screen reader hears a loaded game, not a new one
    m_loading = true;
    try {
        ApplySetup();
    } catch (...) {
        m_loading = false;
        throw;
    }
    m_loading = false;
}

void GameSession::keepLastGame(const std::function<void(const QString &)> &report)
{
    // the demo's game is never kept
    if (m_demo)
        return;
    m_kept.keep(m_engine, m_keptWithoutMove, m_hintUsed, report);
}

void GameSession::forgetLastGame()
{
    m_kept.forget();
}

void GameSession::recordAbandonedGame()
{
    if (m_demo || (m_engine.movesMade() == 0 && !m_resumedGame))
        return;
    // a store that cannot keep it is reported; the command goes on
    guarded([this] {
        if (m_hintUsed)
            m_store.recordHintedGame(m_engine, m_engine.state().Score, m_engine.longestStreak());
        else
            m_store.recordGame(m_engine, m_engine.state().Score, m_engine.longestStreak());
    });
}

void GameSession::playersOpened()
{
    m_music->playersOpened();
    // A player who listens to a screen reader hears the game's messages
    // better without music: at the first start the music then begins off.
    // Assistive technology is known to listen by now, once the window has
    // been shown and the accessibility bus has answered.
    if (m_view.options->musicDefaulted() && QAccessible::isActive() && m_view.options->isOn(Option::Music))
        m_view.options->set(Option::Music, false);
    PlayEffect(Effect::Start);
    m_music->startIfWanted(m_engine.state().Paused);
}

void GameSession::musicUnavailable()
{
    m_music->unavailable();
}

void GameSession::runEngineOp(const std::function<void()> &f)
{
    m_runner.run(f, m_engine.state().AnimSpeed == 0);
}

void GameSession::operationsBusy(bool busy)
{
    if (busy) {
        updateBoardEnabled();
        return;
    }
    // an operation cut short by a failure leaves no board switched off
    m_boardInput = true;
    updateBoardEnabled();
    if (m_focusWanted && m_view.board->takesInput())
        m_view.board->setFocus(Qt::OtherFocusReason);
    m_focusWanted = false;
    syncUndoAction();
}

void GameSession::whenIdle(const std::function<void()> &close)
{
    m_runner.boardCommand(Held::Close, close);
}

void GameSession::shutDown()
{
    m_runner.shutDown();
}

void GameSession::syncUndoAction()
{
    // a shortcut acts exactly while its item is enabled, so the item follows
    // the engine's state at all times, not only when the menu opens
    m_view.menu->undoAction->setEnabled(m_engine.state().UndoAvailable);
}

void GameSession::updateBoardEnabled()
{
    const bool on = m_boardInput && !m_engine.state().Paused && !m_runner.busy();
    // A paused game's board is switched off as a whole; during a move it
    // only ignores clicks and keys.
    m_view.board->setEnabled(!m_engine.state().Paused);
    m_view.board->setTakesInput(on);
    // A board switched off has lost the keyboard focus to nobody; it takes it
    // back as soon as it is on again, so that the keys keep playing after
    // every command. Outside a dialog only: a dialog keeps its own focus.
    if (on && !m_view.board->hasFocus() && !QApplication::activeModalWidget())
        m_view.board->setFocus(Qt::OtherFocusReason);
}

void GameSession::RedrawCell(int col, int row)
{
    // With no pause between the steps nobody sees a step on its own: the
    // cells changed between two event dispatches are painted together.
    if (m_runner.holdingPaint())
        m_view.board->markCell(col, row);
    else
        m_view.board->RedrawCell(col, row);
    m_input.cellChanged(col, row, m_engine.state().Board[col][row]);
}

void GameSession::RedrawBoard()
{
    // a new, loaded or undone board: the mark of a blocked move goes with
    // the board it was made on
    m_view.board->clearBlocked();
    m_view.board->RedrawBoard();
}

void GameSession::PlayEffect(Effect effect)
{
    m_view.board->effectPlayed(effect);
    if (m_cues)
        m_cues->effectPlayed(effect);
    if (m_view.options->isOn(Option::Sound))
        m_sound.playEffect(effect);
}

void GameSession::PaceDelay(int32_t ms)
{
    m_runner.pace(ms);
}

void GameSession::ShowScore(int32_t score)
{
    m_view.panels->ShowScore(score);
    m_view.board->scoreShown(score);
}

bool GameSession::takesPlace() const
{
    return !m_hintUsed && !m_demo;
}

void GameSession::ShowRank(int32_t place)
{
    m_view.panels->ShowRank(takesPlace() ? place : 4);
}

void GameSession::ShowBestResult(int32_t value)
{
    m_view.panels->ShowBestResult(takesPlace() ? value : m_engine.state().HighScores[1]);
}

void GameSession::showPlace()
{
    const GameState &state = m_engine.state();
    ShowRank(state.Rank);
    // a bonus on the panel stays until its period ends, which shows the
    // best result again
    if (!m_bonus.running())
        ShowBestResult(state.BestResult);
}

void GameSession::ShowBonus(int32_t bonus)
{
    m_view.panels->ShowBonus(bonus);
    m_bonus.begin(bonus, m_bonus.length());
}

void GameSession::setBonusInterval(int ms)
{
    m_bonus.setLength(ms);
}

void GameSession::endBonus()
{
    m_bonus.stop();
    m_view.panels->endBonus(takesPlace() ? m_engine.state().BestResult : m_engine.state().HighScores[1]);
}

void GameSession::ShowNextBalls()
{
    std::array<int32_t, 5> colours;
    for (int k = 1; k <= 5; ++k)
        colours[k - 1] = m_engine.state().NextBalls[k];
    m_view.panels->ShowNextBalls(colours);
}

void GameSession::SetBoardInput(bool on)
{
    m_boardInput = on;
    updateBoardEnabled();
}

void GameSession::FocusBoard()
{
    if (m_view.board->takesInput())
        m_view.board->setFocus(Qt::OtherFocusReason);
    else
        m_focusWanted = true;
}

void GameSession::StopJump()
{
    m_jumpTimer->stop();
}

void GameSession::ApplySetup()
{
    const GameState &state = m_engine.state();
    emit boardResized(state.BWidth, state.BHeight);
    RedrawBoard();
    m_view.panels->showSetup(state.BWidth, state.BHeight, state.NColors, state.NPut, state.NGet);
    // A new or loaded game: not the one kept at the last close, whose claim
    // a crash from now on must not bring back (it is counted already). The
    // demo's games come and go over the player's game, which comes back.
    if (!m_demo) {
        if (m_resumedGame)
            m_kept.release();
        m_keptWithoutMove = false;
    }
    m_resumedGame = false;
    m_hintUsed = false;

    const BestResultsTable table = m_store.loadBestResults(m_engine);
    m_engine.setBestResults(table.scores, table.names);
    m_engine.RankFromTable();
    m_view.panels->repaintScore();
    m_engine.dropUndo();
    syncUndoAction();
    if (state.Paused)
        m_commands.togglePause();
    m_engine.RollNextBalls();
    m_start.announceGameStart();
}

void GameSession::GameOver()
{
    StopJump();
    m_end.gameOver();
}

void GameSession::clickCell()
{
    m_input.clickCell();
}

void GameSession::advanceJump()
{
    m_engine.advanceJump();
}

void GameSession::chooseScheme(int32_t scheme)
{
    m_engine.setSetupScheme(scheme);
}

