// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardInput.h"

#include "Announcer.h"
#include "Assistive.h"
#include "BoardView.h"
#include "GameEngine.h"
#include "SessionClock.h"
#include "SpokenNames.h"
#include "StatusPanels.h"
#include "TurnReport.h"

#include <QCoreApplication>

void BoardInput::attach(BoardView *board, StatusPanels *panels)
{
    m_board = board;
    m_panels = panels;
}

void BoardInput::clickCell()
{
    // a screen reader hears what the click did; nobody else needs the report
    if (!Assistive::listening()) {
        playCell();
        return;
    }
    const GameState &state = m_engine.state();
    TurnReport report(state, m_board->currentCol(), m_board->currentRow(), m_gamesOver);
    m_turn = &report;
    try {
        if (playCell() == ClickOutcome::Blocked)
            report.moveBlocked();
    } catch (...) {
        m_turn = nullptr;
        throw;
    }
    m_turn = nullptr;
    // the selected ball is told at once, not at the jump's next step
    if (state.Selected)
        m_board->markCell(state.SelCol, state.SelRow);
    const QString message = report.message(state, m_gamesOver, m_spokenNext ? m_spokenNext() : QString());
    if (!message.isEmpty())
        m_panels->announcer()->announce(message);
}

void BoardInput::cellChanged(int col, int row, int32_t code)
{
    if (m_turn)
        m_turn->cellChanged(col, row, code);
}

ClickOutcome BoardInput::playCell()
{
    GameEngine &e = m_engine;
    const auto col = static_cast<uint8_t>(m_board->currentCol());
    const auto row = static_cast<uint8_t>(m_board->currentRow());
    m_board->clearBlocked();
    ClickOutcome outcome = ClickOutcome::Nothing;
    // sending the ball is a turn: the board takes no input until it ends
    if (e.clickSends(col, row))
        m_run([&] { outcome = e.clickCell(col, row); });
    else
        outcome = e.clickCell(col, row);
    // seen as well as heard: the Error effect may be off
    if (outcome == ClickOutcome::Blocked)
        m_board->showBlocked(col, row);
    if (e.state().Selected && !e.state().Paused)
        m_jumpTimer.start();
    else if (!e.state().Selected)
        m_jumpTimer.stop();
    return outcome;
}

void BoardInput::cancelSelection()
{
    m_board->clearBlocked();
    m_engine.cancelSelection();
}

void BoardInput::press(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        m_board->showCursorFrame(false);
        cancelSelection();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    m_board->showCursorFrame(false);
    const int32_t code = m_engine.state().Board[m_board->currentCol()][m_board->currentRow()];
    // A press on a ball picks that ball up at once, also while another one
    // is selected, so that it can be dragged to its cell. A press on an
    // empty cell waits for the release.
    if (!m_engine.state().Selected || code != 0)
        clickCell();
}

void BoardInput::release(Qt::MouseButton button)
{
    if (button == Qt::LeftButton && m_engine.state().Selected)
        clickCell();
}

void BoardInput::key(QChar key)
{
    if (key == QLatin1Char('\r') || key == QLatin1Char(' ')) {
        clickCell();
        // the keys go on playing from the same cell: its frame stays
        m_board->showCursorFrame(true);
    } else if (key == QChar(0x1b)) {
        m_board->showCursorFrame(true);
        const GameState &state = m_engine.state();
        const bool selected = state.Selected;
        const QString ball = SpokenNames::ball(state.Board[state.SelCol][state.SelRow], state.SelCol, state.SelRow);
        cancelSelection();
        if (selected && !state.Selected)
            //: said when the chosen ball is put down again without moving; %1 the ball and its cell ("red D5")
            m_panels->announcer()->announce(QCoreApplication::translate("GameSession", "%1 put down.").arg(ball));
    }
}
