// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameCommands.h"

#include "Announcer.h"
#include "Assistive.h"
#include "BestResultsDialog.h"
#include "BoardView.h"
#include "GameOptions.h"
#include "GameSession.h"
#include "GameSetupDialog.h"
#include "GameSound.h"
#include "GameStore.h"
#include "MainMenu.h"
#include "PreferencesDialog.h"
#include "SavedGameFile.h"
#include "SessionClock.h"
#include "StatisticsDialog.h"
#include "StatusPanels.h"
#include "TurnReport.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>

#include <exception>

#include <QMenu>

using Option = GameOptions::Option;
using Held = OperationRunner::Held;

void GameCommands::takeCommandsFrom(const MainMenu &menu)
{
    GameSession *session = &m_session;
    auto on = [this, session](QAction *action, void (GameCommands::*command)()) {
        QObject::connect(action, &QAction::triggered, session,
                         [this, session, command] { session->guarded([this, command] { (this->*command)(); }); });
    };
    QObject::connect(menu.gameMenu, &QMenu::aboutToShow, session, [session] { session->syncUndoAction(); });
    on(menu.restartAction, &GameCommands::restart);
    on(menu.pauseAction, &GameCommands::togglePause);
    on(menu.undoAction, &GameCommands::undoMove);
    on(menu.loadAction, &GameCommands::loadGame);
    on(menu.saveAction, &GameCommands::saveGame);
    on(menu.bestResultsAction, &GameCommands::showBestResults);
    on(menu.statisticsAction, &GameCommands::showStatistics);
    on(menu.preferencesAction, &GameCommands::showPreferences);
    on(menu.showNextAction, &GameCommands::applyShowNext);
    on(menu.musicAction, &GameCommands::applyMusicOption);
    on(menu.gameSetupAction, &GameCommands::showGameSetup);
    menu.undoAction->setEnabled(false);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, session, [this, session](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            session->guarded([this] { applicationActivated(); });
        else if (state == Qt::ApplicationInactive)
            session->guarded([this] { applicationDeactivated(); });
    });
}

void GameCommands::restart()
{
    m_session.m_runner.boardCommand(Held::Restart, [this] {
        m_session.recordAbandonedGame();
        m_session.runEngineOp([this] { m_session.m_engine.StartNewGame(); });
    });
}

void GameCommands::togglePause()
{
    GameEngine &e = m_session.m_engine;
    e.setPaused(!e.state().Paused);
    // A music command that fails (no music device open) is reported once the
    // rest of the pause or resume has been carried out.
    std::exception_ptr musicFailure;
    try {
        m_session.m_music->pauseChanged(e.state().Paused);
    } catch (...) {
        musicFailure = std::current_exception();
    }
    if (e.state().Paused) {
        if (e.state().Selected)
            m_session.m_jumpTimer->stop();
        //: the menu entry Game > Pause while the game is paused; & marks the access key
        m_session.m_view.menu->pauseAction->setText(QCoreApplication::translate("GameSession", "Resume &play"));
    } else {
        if (e.state().Selected)
            m_session.m_jumpTimer->start();
        //: the menu entry Game > Pause; & marks the access key
        m_session.m_view.menu->pauseAction->setText(QCoreApplication::translate("GameSession", "&Pause"));
    }
    // a pause inside a move keeps the board off until the game resumes
    m_session.updateBoardEnabled();
    m_session.m_view.board->update();
    if (!e.state().Paused && !m_session.m_runner.busy() && m_session.m_boardInput)
        m_session.m_view.board->setFocus(Qt::OtherFocusReason);
    if (musicFailure)
        std::rethrow_exception(musicFailure);
}

void GameCommands::undoMove()
{
    m_session.m_runner.boardCommand(Held::Undo, [this] {
        m_session.syncUndoAction();
        if (!m_session.m_engine.state().UndoAvailable)
            return;
        const BoardCodes before = m_session.m_engine.state().Board;
        m_session.runEngineOp([this] { m_session.m_engine.UndoMove(); });
        if (Assistive::listening())
            m_session.m_view.panels->announcer()->announce(TurnReport::undone(before, m_session.m_engine.state()));
    });
}

void GameCommands::loadGame()
{
    m_session.m_runner.boardCommand(Held::Load, [this] {
        const QString path = m_session.m_fileDialogs.chooseOpenFile(m_session.m_view.window);
        if (path.isEmpty())
            return;
        m_session.rememberSavedGamesFolder();
        loadGameFrom(path);
    });
}

void GameCommands::loadGameFrom(const QString &path)
{
    m_session.m_runner.boardCommand(Held::Load, [this, path] {
        // the whole file is read and checked before the game changes
        const SavedGame game = loadSavedGame(path);
        m_session.recordAbandonedGame();
        m_session.runEngineOp([&] {
            m_session.applySavedGame(game);
            // kept at close like a game played, though no move is made
            m_session.m_keptWithoutMove = true;
            m_session.m_engine.ContinueLoadedGame();
        });
    });
}

void GameCommands::saveGame()
{
    m_session.m_runner.boardCommand(Held::Save, [this] {
        const QString path = m_session.m_fileDialogs.chooseSaveFile(m_session.m_view.window);
        if (path.isEmpty())
            return;
        m_session.rememberSavedGamesFolder();
        saveSavedGame(path, SavedGame::fromEngine(m_session.m_engine));
        // a screen reader's user hears that it was written (a failure
        // shows its error instead)
        if (Assistive::listening()) {
            //: said when the game has been written to the file chosen
            const QString saved = QCoreApplication::translate("GameSession", "Game saved.");
            m_session.m_view.panels->announcer()->announce(saved);
        }
    });
}

void GameCommands::showBestResults()
{
    BestResultsDialog *dialog = m_session.m_view.bestResults();
    dialog->prepareBestResults(m_session.m_engine.state());
    dialog->exec();
}

void GameCommands::showStatistics()
{
    StatisticsDialog *dialog = m_session.m_view.statistics();
    dialog->setClearRequest([this] {
        m_session.m_store.clearStatistics(m_session.m_engine);
        return m_session.m_store.readStatistics(m_session.m_engine);
    });
    const GameState &e = m_session.m_engine.state();
    //: the board setup in the statistics: %1 the board's width, %2 its height, the count its colors,
    //: %3 the balls put after each move, %4 the balls in a line that leaves the board
    const QString setup = QCoreApplication::translate("GameSession", "%1x%2 / %n colors, put %3, get %4", nullptr, e.NColors)
                              .arg(e.BWidth)
                              .arg(e.BHeight)
                              .arg(e.NPut)
                              .arg(e.NGet);
    dialog->fill(setup, m_session.m_store.readStatistics(m_session.m_engine));
    dialog->fillHinted(m_session.m_store.readHintedStatistics(m_session.m_engine));
    dialog->exec();
}

void GameCommands::showPreferences()
{
    PreferencesDialog *dialog = m_session.m_view.preferences();
    dialog->setMusicFile(m_session.m_music->file());
    dialog->setAnimSpeed(m_session.m_engine.state().AnimSpeed);
    // the volumes are heard as the player moves them; Cancel puts them back
    GameSound &sound = m_session.m_sound;
    const int effectsBefore = sound.effectsVolume();
    const int musicBefore = sound.musicVolume();
    dialog->setVolumes(effectsBefore, musicBefore);
    const QMetaObject::Connection hearing =
        QObject::connect(dialog, &PreferencesDialog::volumesChanged, dialog, [&sound](int effects, int music) {
            sound.setEffectsVolume(effects);
            sound.setMusicVolume(music);
        });
    const int answer = dialog->exec();
    QObject::disconnect(hearing);
    auto restoreVolumes = [&] {
        sound.setEffectsVolume(effectsBefore);
        sound.setMusicVolume(musicBefore);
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
            m_session.m_music->checkFile(file);
        } catch (...) {
            restoreVolumes();
            throw;
        }
        m_session.m_music->changeFile(file);
        m_session.m_store.setMusicFile(file);
        if (m_session.m_view.options->offForRun(Option::Music))
            m_session.m_view.options->setAvailable(Option::Music);
        m_session.setAnimSpeed(dialog->animSpeed());
        m_session.m_store.setAnimSpeed(m_session.m_engine.state().AnimSpeed);
        sound.setEffectsVolume(dialog->effectsVolume());
        sound.setMusicVolume(dialog->musicVolume());
        m_session.m_store.setVolumes(dialog->effectsVolume(), dialog->musicVolume());
    }
    m_session.m_music->askReport();
}

void GameCommands::showGameSetup()
{
    m_session.m_runner.boardCommand(Held::Setup, [this] {
        GameSetupDialog *dialog = m_session.m_view.gameSetup();
        if (dialog->exec() != QDialog::Accepted)
            return;
        // counted under the setup it was played on
        m_session.recordAbandonedGame();
        const GameSetupDialog::Choice choice = dialog->choice();
        m_session.m_engine.chooseSetup(choice.setup, choice.scheme);
        m_session.runEngineOp([this] { m_session.m_engine.StartNewGame(); });
    });
}

void GameCommands::applyShowNext()
{
    m_session.m_view.panels->showNextPanel(m_session.m_view.options->isOn(Option::ShowNext));
}

void GameCommands::applyMusicOption()
{
    m_session.m_music->applyOption();
}

void GameCommands::applicationDeactivated()
{
    m_session.m_engine.setPausedOnDeactivate(m_session.m_engine.state().Paused);
    if (!m_session.m_engine.state().Paused)
        togglePause();
}

void GameCommands::applicationActivated()
{
    if (m_session.m_engine.state().Paused != m_session.m_engine.state().PausedOnDeactivate)
        togglePause();
}

void GameCommands::musicNotified()
{
    m_session.m_music->notified(m_session.m_engine.state().Paused);
}
