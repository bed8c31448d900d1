// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSession.h"

#include "Announcer.h"
#include "Assistive.h"
#include "BestResults.h"
#include "BestResultsDialog.h"
#include "BoardView.h"
#include "DialogFrame.h"
#include "ErrorGuard.h"
#include "GameSetupDialog.h"
#include "MainMenu.h"
#include "PreferencesDialog.h"
#include "SavedGame.h"
#include "SavedGameFile.h"
#include "SettingsStore.h"
#include "SoundPlayers.h"
#include "StatisticsDialog.h"
#include "Statistics.h"
#include "StatusPanels.h"
#include "TurnReport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <exception>

GameSession::GameSession(SettingsStore &store, SoundPlayers &sound, QObject *parent)
    : QObject(parent)
    , m_settings(store)
    , m_sound(sound)
    , m_engine(*this, m_random, m_clock)
{
    connect(&m_jumpTimer, &QTimer::timeout, this, [this] { guarded([this] { advanceJump(); }); });
    connect(&m_bonusTimer, &QTimer::timeout, this, [this] { endBonus(); });
}

GameSession::~GameSession() = default;

void GameSession::attach(const SessionView &view)
{
    m_view = view;
    m_view.window->installEventFilter(this);
    connect(m_view.board, &BoardView::mouseDown, this,
            [this](Qt::MouseButton b) { guarded([&] { pressOnBoard(b); }); });
    connect(m_view.board, &BoardView::mouseUp, this,
            [this](Qt::MouseButton b) { guarded([&] { releaseOnBoard(b); }); });
    connect(m_view.board, &BoardView::keyPress, this, [this](QChar c) { guarded([&] { keyOnBoard(c); }); });
    // a press from assistive technology is a click on the cell
    connect(m_view.board, &BoardView::cellPressed, this, [this] { guarded([this] { clickCell(); }); });
}

bool GameSession::guarded(const std::function<void()> &f)
{
    return runGuarded(m_view.window, f);
}

void GameSession::applyTimers()
{
    m_jumpTimer.setInterval(m_engine.state().AnimSpeed * 2 + 50);
    // the bonus stays long enough to be read, at the fastest speed too
    setBonusInterval(std::max(m_engine.state().AnimSpeed * 50, ShortestBonusMs));
}

void GameSession::readSetup()
{
    guarded([this] { m_settings.readSetup(m_engine); });
    guarded([this] { m_fileDialogs.setFolder(m_settings.savedGamesFolder()); });
}

void GameSession::rememberSavedGamesFolder()
{
    // the player chose a file: a store that cannot keep its folder is
    // reported, and the load or save goes on all the same
    guarded([this] { m_settings.setSavedGamesFolder(m_fileDialogs.folder()); });
}

void GameSession::startFirstGame(bool resume)
{
    if (resume && !m_lastGameFile.isEmpty() && QFileInfo::exists(m_lastGameFile)) {
        QString why;
        try {
            resumeLastGame();
            return;
        } catch (const SavedGameError &e) {
            why = savedGameMessage(e);
        } catch (const std::exception &e) {
            why = QString::fromUtf8(e.what());
        }
        const QString told = tr("The last game cannot be continued: %1\nA new game begins.").arg(why);
        // told once the window is up, over the new game
        QTimer::singleShot(0, this, [this, told] {
            if (!m_shutDown)
                DialogFrame::showErrorBox(m_view.window, told);
        });
    }
    guarded([this] { runEngineOp([this] { m_engine.StartNewGame(); }); });
}

void GameSession::resumeLastGame()
{
    // read and checked as a whole before the engine changes
    const SavedGame game = loadSavedGame(m_lastGameFile);
    runEngineOp([&] {
        applySavedGame(game, m_engine);
        ApplySetup();
        if (game.HasNextBalls)
            m_engine.restoreNextBalls(game.NextBalls);
        // a game kept at close always had a move made
        m_resumedGame = true;
        // a board kept full (the program stopped at the game's end) ends
        // now, and its score enters the best results
        m_engine.ContinueLoadedGame();
    });
}

void GameSession::keepLastGame()
{
    if (m_lastGameFile.isEmpty())
        return;
    if (m_engine.movesMade() == 0 && !m_resumedGame) {
        forgetLastGame();
        return;
    }
    QDir().mkpath(QFileInfo(m_lastGameFile).absolutePath());
    SavedGame game = SavedGame::fromEngine(m_engine);
    for (int k = 1; k <= 5; ++k)
        game.NextBalls[std::size_t(k - 1)] = m_engine.state().NextBalls[k];
    game.HasNextBalls = true;
    saveSavedGame(m_lastGameFile, game);
}

void GameSession::forgetLastGame()
{
    if (!m_lastGameFile.isEmpty())
        QFile::remove(m_lastGameFile);
}

void GameSession::recordAbandonedGame()
{
    if (m_engine.movesMade() == 0 && !m_resumedGame)
        return;
    // a store that cannot keep it is reported; the command goes on
    guarded([this] { recordGame(m_settings.store(), m_engine, m_engine.state().Score, m_engine.longestStreak()); });
}

void GameSession::playersOpened()
{
    m_playersOpen = true;
    PlayEffect(Effect::Start);
    startMusicIfWanted();
}

void GameSession::musicUnavailable()
{
    QAction *option = m_view.menu->musicAction;
    if (option->isEnabled())
        m_musicChoice = option->isChecked();
    option->setChecked(false);
    option->setEnabled(false);
}

bool GameSession::musicOption() const
{
    const QAction *option = m_view.menu->musicAction;
    return option->isEnabled() ? option->isChecked() : m_musicChoice;
}

void GameSession::startMusicIfWanted()
{
    if (m_playersOpen && m_view.menu->musicAction->isChecked() && !m_engine.state().Paused && m_sound.music.mode() != MediaPlayer::Mode::Playing)
        m_sound.music.play();
}

// ------------------------------------------------------- held commands

void GameSession::releasePainting()
{
    m_holdPaint = false;
    if (m_paintHeld) {
        m_paintHeld = false;
        // everything marked dirty meanwhile is painted in one pass, as soon
        // as the window handles its events again
        QCoreApplication::postEvent(m_view.window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

bool GameSession::eventFilter(QObject *watched, QEvent *event)
{
    // A swallowed request leaves the window's dirty region as it is and no
    // further request is made until releasePainting sends one. A dialog
    // over the window lets it paint.
    if (watched == m_view.window && event->type() == QEvent::UpdateRequest && m_holdPaint
        && !QApplication::activeModalWidget()) {
        m_paintHeld = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void GameSession::runEngineOp(const std::function<void()> &f)
{
    if (m_busy == 0 && m_engine.state().AnimSpeed == 0 && m_view.window->isVisible())
        m_holdPaint = true;
    ++m_busy;
    updateBoardEnabled();
    auto done = [this] {
        if (--m_busy == 0) {
            releasePainting();
            // an operation cut short by a failure leaves no board switched off
            m_boardInput = true;
            updateBoardEnabled();
            if (m_focusWanted && m_view.board->takesInput())
                m_view.board->setFocus(Qt::OtherFocusReason);
            m_focusWanted = false;
            syncUndoAction();
            if (!m_held.empty())
                QTimer::singleShot(0, this, [this] { runHeldCommands(); });
        }
    };
    try {
        f();
    } catch (...) {
        done();
        throw;
    }
    done();
}

void GameSession::boardCommand(Held command, const std::function<void()> &f)
{
    if (m_busy > 0) {
        for (const auto &h : m_held)
            if (h.first == command)
                return;
        m_held.emplace_back(command, f);
        return;
    }
    f();
}

void GameSession::whenIdle(const std::function<void()> &close)
{
    boardCommand(Held::Close, close);
}

void GameSession::shutDown()
{
    m_shutDown = true;
    m_held.clear();
}

void GameSession::runHeldCommands()
{
    if (m_busy > 0)
        return;
    const auto held = std::exchange(m_held, {});
    for (const auto &h : held) {
        if (m_shutDown)
            break;
        guarded(h.second);
    }
}

void GameSession::syncUndoAction()
{
    // a shortcut acts exactly while its item is enabled, so the item follows
    // the engine's state at all times, not only when the menu opens
    m_view.menu->undoAction->setEnabled(m_engine.state().UndoAvailable);
}

void GameSession::updateBoardEnabled()
{
    const bool on = m_boardInput && !m_engine.state().Paused && m_busy == 0;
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

// --------------------------------------------------------------- hooks

void GameSession::RedrawCell(int col, int row)
{
    // With no pause between the steps nobody sees a step on its own: the
    // cells changed between two event dispatches are painted together.
    if (m_holdPaint)
        m_view.board->markCell(col, row);
    else
        m_view.board->RedrawCell(col, row);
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
    if (m_view.menu->soundAction->isChecked())
        m_sound.playEffect(effect);
}

void GameSession::PaceDelay(int32_t ms)
{
    // the first game's fill runs before the window is shown: nobody would
    // see its pauses
    if (!m_view.window->isVisible()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // the speed was raised in the middle of an operation: its steps are
    // shown from now on
    if (ms > 0 && m_holdPaint)
        releasePainting();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const qint64 left = ms - clock.elapsed();
        if (left <= 0)
            return;
        // sleep on the event loop until the time is up or an event comes
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void GameSession::ShowScore(int32_t score)
{
    m_view.panels->ShowScore(score);
    m_view.board->scoreShown(score);
}

void GameSession::ShowRank(int32_t place)
{
    m_view.panels->ShowRank(place);
}

void GameSession::ShowBestResult(int32_t value)
{
    m_view.panels->ShowBestResult(value);
}

void GameSession::ShowBonus(int32_t bonus)
{
    m_view.panels->ShowBonus(bonus);
    m_bonusTimer.stop();
    m_bonusRunning = true;
    // a timer of interval 0 never fires: the period then lasts until the
    // speed is set above 0
    if (m_bonusTimer.interval() > 0)
        m_bonusTimer.start();
}

void GameSession::setBonusInterval(int ms)
{
    m_bonusTimer.setInterval(ms);
    if (m_bonusRunning) {
        m_bonusTimer.stop();
        if (ms > 0)
            m_bonusTimer.start();
    }
}

void GameSession::endBonus()
{
    m_bonusTimer.stop();
    m_bonusRunning = false;
    m_view.panels->endBonus(m_engine.state().BestResult);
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
    m_jumpTimer.stop();
}

void GameSession::ApplySetup()
{
    emit boardResized(m_engine.state().BWidth, m_engine.state().BHeight);
    RedrawBoard();
    m_view.panels->showSetup(m_engine.state().BWidth, m_engine.state().BHeight, m_engine.state().NColors, m_engine.state().NPut, m_engine.state().NGet);
    // a new or loaded game: not the one kept at the last close
    m_resumedGame = false;

    loadBestResults(m_settings.store(), m_engine);
    m_engine.RankFromTable();
    m_view.panels->repaintScore();
    m_engine.dropUndo();
    syncUndoAction();
    if (m_engine.state().Paused)
        togglePause();
    m_engine.RollNextBalls();
}

void GameSession::GameOver()
{
    StopJump();
    ++m_gamesOver;
    if (Assistive::listening())
        m_view.panels->announcer()->announce(tr("Game over. Score: %1.").arg(m_engine.state().Score));
    SettingsStore &store = m_settings.store();
    // the statistics first: the result dialog may be closed from outside
    guarded([&] { recordGame(store, m_engine, m_engine.state().Score, m_engine.longestStreak()); });
    // the table as it stands now: another running copy may have entered a
    // result since this game began
    try {
        loadBestResults(store, m_engine);
        m_engine.placeScoreInTable();
    } catch (const StoreError &) {
        // the table of this game's start is shown and entered instead
    }
    m_engine.EnterResult();
    // the full board is shown before the table asks for a name
    const bool held = m_holdPaint;
    releasePainting();
    BestResultsDialog *dialog = m_view.bestResults();
    dialog->prepareGameOver(m_engine);
    PlayEffect(Effect::End);
    // closing the dialog by its title bar keeps the result, as OK does
    if (dialog->exec() != BestResultsDialog::ResetResult) {
        if (m_engine.state().Rank <= 3)
            m_engine.setPlayerName(dialog->nameText(m_engine.state().Rank).toStdString());
        // entered again under the store's lock, so that two copies ending
        // their games together keep both results
        enterBestResult(store, m_engine);
    } else {
        eraseBestResults(store, m_engine);
    }
    m_holdPaint = held;
    m_engine.StartNewGame();
}

// --------------------------------------------------------------- board

void GameSession::clickCell()
{
    // a screen reader hears what the click did; nobody else needs the report
    if (!Assistive::listening()) {
        playCell();
        return;
    }
    const GameState &state = m_engine.state();
    const TurnReport report(state, m_view.board->currentCol(), m_view.board->currentRow(), m_gamesOver);
    playCell();
    // the selected ball is told at once, not at the jump's next step
    if (state.Selected)
        m_view.board->markCell(state.SelCol, state.SelRow);
    const QString message = report.message(state, m_gamesOver);
    if (!message.isEmpty())
        m_view.panels->announcer()->announce(message);
}

void GameSession::playCell()
{
    GameEngine &e = m_engine;
    const auto col = static_cast<uint8_t>(m_view.board->currentCol());
    const auto row = static_cast<uint8_t>(m_view.board->currentRow());
    m_view.board->clearBlocked();
    ClickOutcome outcome = ClickOutcome::Nothing;
    // sending the ball is a turn: the board takes no input until it ends
    if (e.clickSends(col, row))
        runEngineOp([&] { outcome = e.clickCell(col, row); });
    else
        outcome = e.clickCell(col, row);
    // seen as well as heard: the Error effect may be off
    if (outcome == ClickOutcome::Blocked)
        m_view.board->showBlocked(col, row);
    if (e.state().Selected && !e.state().Paused)
        m_jumpTimer.start();
    else if (!e.state().Selected)
        m_jumpTimer.stop();
}

void GameSession::cancelSelection()
{
    m_view.board->clearBlocked();
    m_engine.cancelSelection();
}

void GameSession::pressOnBoard(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        m_view.board->showCursorFrame(false);
        cancelSelection();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    m_view.board->showCursorFrame(false);
    const int32_t code = m_engine.state().Board[m_view.board->currentCol()][m_view.board->currentRow()];
    // A press on a ball picks that ball up at once, also while another one
    // is selected, so that it can be dragged to its cell. A press on an
    // empty cell waits for the release.
    if (!m_engine.state().Selected || code != 0)
        clickCell();
}

void GameSession::releaseOnBoard(Qt::MouseButton button)
{
    if (button == Qt::LeftButton && m_engine.state().Selected)
        clickCell();
}

void GameSession::keyOnBoard(QChar key)
{
    if (key == QLatin1Char('\r') || key == QLatin1Char(' ')) {
        clickCell();
        // the keys go on playing from the same cell: its frame stays
        m_view.board->showCursorFrame(true);
    } else if (key == QChar(0x1b)) {
        m_view.board->showCursorFrame(true);
        cancelSelection();
    }
}

void GameSession::advanceJump()
{
    m_engine.advanceJump();
}

// ------------------------------------------------------------ commands

void GameSession::restart()
{
    boardCommand(Held::Restart, [this] {
        recordAbandonedGame();
        runEngineOp([this] { m_engine.StartNewGame(); });
    });
}

void GameSession::togglePause()
{
    GameEngine &e = m_engine;
    e.setPaused(!e.state().Paused);
    // A music command that fails (no music device open) is reported once the
    // rest of the pause or resume has been carried out.
    std::exception_ptr musicFailure;
    if (m_playersOpen && m_view.menu->musicAction->isChecked()) {
        try {
            if (e.state().Paused)
                m_sound.music.stop();
            else
                m_sound.music.play();
        } catch (...) {
            musicFailure = std::current_exception();
        }
    }
    if (e.state().Paused) {
        if (e.state().Selected)
            m_jumpTimer.stop();
        m_view.menu->pauseAction->setText(tr("Resume &play"));
    } else {
        if (e.state().Selected)
            m_jumpTimer.start();
        m_view.menu->pauseAction->setText(tr("&Pause"));
    }
    // a pause inside a move keeps the board off until the game resumes
    updateBoardEnabled();
    m_view.board->update();
    if (!e.state().Paused && m_busy == 0 && m_boardInput)
        m_view.board->setFocus(Qt::OtherFocusReason);
    if (musicFailure)
        std::rethrow_exception(musicFailure);
}

void GameSession::undoMove()
{
    boardCommand(Held::Undo, [this] {
        syncUndoAction();
        if (!m_engine.state().UndoAvailable)
            return;
        runEngineOp([this] { m_engine.UndoMove(); });
    });
}

void GameSession::loadGame()
{
    boardCommand(Held::Load, [this] {
        const QString path = m_fileDialogs.chooseOpenFile(m_view.window);
        if (path.isEmpty())
            return;
        rememberSavedGamesFolder();
        loadGameFrom(path);
    });
}

void GameSession::loadGameFrom(const QString &path)
{
    boardCommand(Held::Load, [this, path] {
        // the whole file is read and checked before the game changes
        const SavedGame game = loadSavedGame(path);
        recordAbandonedGame();
        runEngineOp([&] {
            applySavedGame(game, m_engine);
            ApplySetup();
            m_engine.ContinueLoadedGame();
        });
    });
}

void GameSession::saveGame()
{
    boardCommand(Held::Save, [this] {
        const QString path = m_fileDialogs.chooseSaveFile(m_view.window);
        if (path.isEmpty())
            return;
        rememberSavedGamesFolder();
        saveSavedGame(path, SavedGame::fromEngine(m_engine));
    });
}

void GameSession::showBestResults()
{
    BestResultsDialog *dialog = m_view.bestResults();
    dialog->prepareBestResults(m_engine);
    dialog->exec();
}

void GameSession::showStatistics()
{
    StatisticsDialog *dialog = m_view.statistics();
    const GameState &e = m_engine.state();
    const QString setup = tr("%1x%2 / %3 colors, put %4, get %5")
                              .arg(e.BWidth)
                              .arg(e.BHeight)
                              .arg(e.NColors)
                              .arg(e.NPut)
                              .arg(e.NGet);
    dialog->setClearRequest([this] {
        clearStatistics(m_settings.store(), m_engine);
        return readStatistics(m_settings.store(), m_engine);
    });
    dialog->fill(setup, readStatistics(m_settings.store(), m_engine));
    dialog->exec();
}

void GameSession::showPreferences()
{
    PreferencesDialog *dialog = m_view.preferences();
    MediaPlayer &music = m_sound.music;
    dialog->setMusicFile(music.fileName());
    dialog->setAnimSpeed(m_engine.state().AnimSpeed);
    // the volumes are heard as the player moves them; Cancel puts them back
    const int effectsBefore = m_sound.effectsVolume();
    const int musicBefore = music.volume();
    dialog->setVolumes(effectsBefore, musicBefore);
    const QMetaObject::Connection hearing = connect(dialog, &PreferencesDialog::volumesChanged, this, [this](int effects, int piece) {
        m_sound.setEffectsVolume(effects);
        m_sound.music.setVolume(piece);
    });
    const int answer = dialog->exec();
    disconnect(hearing);
    auto restoreVolumes = [&] {
        m_sound.setEffectsVolume(effectsBefore);
        music.setVolume(musicBefore);
    };
    if (answer != QDialog::Accepted)
        restoreVolumes();
    if (answer == QDialog::Accepted) {
        const QString file = dialog->musicFile();
        // A file that is refused is reported here, and nothing of the dialog
        // is applied or stored: the music plays on as it was. One that passes
        // the check and still does not open (no sound font) leaves the music
        // closed.
        try {
            MediaPlayer::checkMusicFile(file);
        } catch (...) {
            restoreVolumes();
            throw;
        }
        music.close();
        music.setFileName(file);
        music.open();
        m_settings.setMusicFile(file);
        QAction *option = m_view.menu->musicAction;
        if (!option->isEnabled()) {
            option->setEnabled(true);
            option->setChecked(m_musicChoice);
        }
        m_engine.setAnimSpeed(dialog->animSpeed());
        m_settings.setAnimSpeed(m_engine.state().AnimSpeed);
        applyTimers();
        m_sound.setEffectsVolume(dialog->effectsVolume());
        music.setVolume(dialog->musicVolume());
        m_settings.setSoundVolume(dialog->effectsVolume());
        m_settings.setMusicVolume(dialog->musicVolume());
    }
    music.setNotify(true);
}

void GameSession::showGameSetup()
{
    boardCommand(Held::Setup, [this] {
        GameSetupDialog *dialog = m_view.gameSetup();
        if (dialog->exec() != QDialog::Accepted)
            return;
        // counted under the setup it was played on
        recordAbandonedGame();
        dialog->applySetup();
        runEngineOp([this] { m_engine.StartNewGame(); });
    });
}

void GameSession::applyShowNext()
{
    m_view.panels->showNextPanel(m_view.menu->showNextAction->isChecked());
}

void GameSession::applyMusicOption()
{
    // before the players open, the check mark alone is the option
    if (!m_playersOpen)
        return;
    if (m_view.menu->musicAction->isChecked())
        m_sound.music.play();
    else
        m_sound.music.stop();
}

void GameSession::applicationDeactivated()
{
    m_engine.setPausedOnDeactivate(m_engine.state().Paused);
    if (!m_engine.state().Paused)
        togglePause();
}

void GameSession::applicationActivated()
{
    if (m_engine.state().Paused != m_engine.state().PausedOnDeactivate)
        togglePause();
}

void GameSession::musicNotified()
{
    // a closed player reports no mode of stopped, so its reports start nothing
    if (m_sound.music.mode() == MediaPlayer::Mode::Stopped && m_view.menu->musicAction->isChecked() && !m_engine.state().Paused)
        m_sound.music.play();
}
