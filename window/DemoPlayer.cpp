// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoPlayer.h"

#include "Announcer.h"
#include "Assistive.h"
#include "BoardView.h"
#include "HintMarks.h"
#include "StatusPanels.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

DemoPlayer::DemoPlayer(GameSession &session, BoardView *board, StatusPanels *panels, HintMarks *marks,
                       QWidget *window, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_board(board)
    , m_panels(panels)
    , m_marks(marks)
    , m_window(window)
{
    connect(&m_stepTimer, &QTimer::timeout, this, [this] { m_session.guarded([this] { step(); }); });
    // the player's game comes back once the move under way has ended
    m_backTimer.setInterval(20);
    connect(&m_backTimer, &QTimer::timeout, this, [this] {
        if (!m_session.busy())
            m_session.guarded([this] { bringBack(); });
    });
    if (m_window)
        m_window->installEventFilter(this);
}

DemoPlayer::~DemoPlayer()
{
    if (m_running)
        qApp->removeEventFilter(this);
}

void DemoPlayer::start()
{
    if (m_running || m_away || m_session.busy())
        return;
    m_aside = m_session.setGameAside();
    m_asideHint = m_marks->move();
    m_asideHintMs = m_marks->msLeft();
    m_marks->clear();
    m_asideCol = m_board->currentCol();
    m_asideRow = m_board->currentRow();
    m_away = true;
    m_running = true;
    m_moves = 0;
    m_session.setDemo(true);
    qApp->installEventFilter(this);
    m_session.startDemoGame();
    // a pause between moves that follows the animation speed
    m_stepTimer.start(std::max(150, 8 * m_session.engine().state().AnimSpeed));
    if (Assistive::listening())
        //: said when the game starts to play by itself (Game > Demo)
        m_panels->announcer()->announce(tr("Demo. Press any key to stop."));
}

void DemoPlayer::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_stepTimer.stop();
    qApp->removeEventFilter(this);
    if (m_session.busy())
        m_backTimer.start();
    else
        bringBack();
}

void DemoPlayer::bringBack()
{
    m_backTimer.stop();
    if (!m_away)
        return;
    m_away = false;
    m_session.bringBackGame(m_aside);
    m_session.setDemo(false);
    // the demo's balls stop moving and its points stop rising
    m_board->motion().endAll();
    m_board->update();
    m_board->setCurrentCell(m_asideCol, m_asideRow);
    // the hint's marks shown when the demo began, for the time they had left
    m_marks->clear();
    if (m_asideHintMs > 0)
        m_marks->showMove(m_asideHint, m_asideHintMs);
    emit stopped();
}

void DemoPlayer::step()
{
    const GameState &state = m_session.engine().state();
    if (!m_running || m_session.busy() || state.Paused)
        return;
    const std::optional<HintMove> move = m_search.bestMove(state);
    if (!move)
        return;
    // played as the player plays: the ball clicked, then its cell
    if (!state.Selected || state.SelCol != move->fromCol || state.SelRow != move->fromRow) {
        m_board->setCurrentCell(move->fromCol, move->fromRow);
        m_session.clickCell();
    }
    if (m_running && state.Selected) {
        m_board->setCurrentCell(move->toCol, move->toRow);
        m_session.clickCell();
        ++m_moves;
    }
}

bool DemoPlayer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // no shortcut runs while the demo plays: the key only stops it
        if (m_running) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_running) {
            stop();
            return true;
        }
        break;
    case QEvent::Close:
        // the player's game is kept, not the demo's
        if (watched == m_window && m_away) {
            stop();
            if (!m_session.busy())
                m_session.guarded([this] { bringBack(); });
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
