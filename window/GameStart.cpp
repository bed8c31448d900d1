// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStart.h"

#include "Announcer.h"
#include "Assistive.h"
#include "BoardOverview.h"
#include "DialogFrame.h"
#include "GameSession.h"
#include "GameStore.h"
#include "StatusPanels.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

void GameStart::announceGameStart()
{
    if (!Assistive::listening())
        return;
    const GameState &state = m_session.m_engine.state();
    QString text;
    if (m_session.m_loading) {
        int balls = 0;
        for (int col = 0; col < state.BWidth; ++col)
            for (int row = 0; row < state.BHeight; ++row)
                balls += state.Board[col][row] >= 1 && state.Board[col][row] <= 8;
        //: said when a saved game is loaded: %1 its score, the count the balls on its board
        text = QCoreApplication::translate("GameSession", "Game loaded. Score %1, %n balls.", nullptr, balls).arg(state.Score);
    } else {
        //: said when a game starts: %1 the balls on the board and their cells ("red D5, blue C3")
        text = QCoreApplication::translate("GameSession", "New game. %1.").arg(BoardOverview::balls(state));
    }
    const QString next = m_session.spokenNext();
    m_session.m_view.panels->announcer()->announce(next.isEmpty() ? text : text + QLatin1Char(' ') + next);
}

void GameStart::startFirstGame(bool resume)
{
    if (resume) {
        // claimed for this copy under the store's lock: a second copy
        // begins a new game
        QString aside;
        bool resumed = false;
        const QString why = m_session.m_kept.resume([this](const std::function<void()> &work) { m_session.m_store.locked(work); },
                                          [this, &resumed](const SavedGame &game) {
                                              resumeLastGame(game);
                                              resumed = true;
                                          },
                                          &aside);
        if (resumed)
            return;
        // a file moved aside is named, for the player who wants it back
        const QString told = aside.isEmpty()
            //: the game kept from the last run cannot be read; %1 why
            ? QCoreApplication::translate("GameSession", "The last game cannot be continued: %1\nA new game begins.").arg(why)
            //: the game kept from the last run cannot be read; %1 why, %2 the path the file was moved to
            : QCoreApplication::translate("GameSession", "The last game cannot be continued: %1\nThe file is kept as %2.\nA new game begins.").arg(why, aside);
        if (!why.isEmpty())
            tellOnceShown(told, 0);
    }
    m_session.guarded([this] { m_session.runEngineOp([this] { m_session.m_engine.StartNewGame(); }); });
}

void GameStart::tellOnceShown(const QString &told, int after)
{
    // Over the new game, once the window is up: the new game's own waits
    // run the event loop before the window is shown.
    QTimer::singleShot(after, &m_session, [this, told] {
        if (m_session.m_runner.isShutDown())
            return;
        if (!m_session.m_view.window->isVisible())
            tellOnceShown(told, 50);
        else
            DialogFrame::showErrorBox(m_session.m_view.window, told);
    });
}

void GameStart::resumeLastGame(const SavedGame &game)
{
    m_session.runEngineOp([&] {
        // the balls to come are not those of every earlier start
        m_session.m_engine.reseedGenerator();
        m_session.applySavedGame(game);
        if (!game.HasNextBalls || !m_session.m_engine.restoreNextBalls(game.NextBalls))
            m_session.m_engine.RollNextBalls();
        // a game played with hints comes back as one, before a full board
        // ends it
        m_session.m_hintUsed = game.Hinted;
        m_session.showPlace();
        // a game kept at close always had a move made
        m_session.m_resumedGame = true;
        m_session.m_keptWithoutMove = true;
        // a board kept full (the program stopped at the game's end) ends
        // now, and its score enters the best results
        m_session.m_engine.ContinueLoadedGame();
    });
}

AsideGame GameStart::setGameAside()
{
    GameSession &s = m_session;
    AsideGame aside{s.m_engine.snapshot(), s.m_random, s.m_hintUsed, s.m_resumedGame};
    if (s.m_bonus.running()) {
        const BonusPeriod::Left left = s.m_bonus.left();
        aside.bonus = left.bonus;
        aside.bonusLeftMs = left.ms;
        s.endBonus();
    }
    return aside;
}

void GameStart::startDemoGame()
{
    m_session.runEngineOp([this] { m_session.m_engine.StartNewGame(); });
}

void GameStart::bringBackGame(const AsideGame &aside)
{
    GameSession &s = m_session;
    s.runEngineOp([&] {
        // the balls still to come are the ones the game would have put
        s.m_random = aside.random;
        s.m_engine.restore(aside.game);
    });
    const GameState &state = s.m_engine.state();
    emit s.boardResized(state.BWidth, state.BHeight);
    s.m_view.panels->showSetup(state.BWidth, state.BHeight, state.NColors, state.NPut, state.NGet);
    s.m_view.panels->repaintScore();
    s.syncUndoAction();
    // counted and kept as the game it was
    s.m_hintUsed = aside.hintUsed;
    s.m_resumedGame = aside.resumedGame;
    // the demo's bonus period ends with the demo; the game's own goes on
    s.endBonus();
    if (aside.bonus >= 0) {
        s.m_view.panels->ShowBonus(aside.bonus);
        s.m_bonus.begin(aside.bonus, aside.bonusLeftMs < 0 ? s.m_bonus.length() : int(aside.bonusLeftMs));
    }
    if (state.Paused != aside.game.state.Paused)
        s.m_commands.togglePause();
    else if (state.Selected && !state.Paused)
        s.m_jumpTimer->start();
}
