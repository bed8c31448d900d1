// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardKeys.h"

#include "Announcer.h"
#include "BoardOverview.h"
#include "BoardView.h"
#include "GameEngine.h"
#include "SpokenNames.h"

#include <QInputDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

BoardKeys::BoardKeys(const GameEngine &engine, BoardView &board, Announcer &announcer, QWidget *dialogParent)
    : m_engine(engine)
    , m_board(board)
    , m_announcer(announcer)
    , m_dialogParent(dialogParent)
{
}

bool BoardKeys::key(QKeyEvent *event)
{
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier)
        return false;
    return key(event->key(), event->modifiers() & Qt::ShiftModifier);
}

bool BoardKeys::key(int key, bool shift)
{
    const GameState &state = m_engine.state();
    const int col = m_board.currentCol();
    const int row = m_board.currentRow();
    switch (key) {
    case Qt::Key_R: m_announcer.announce(BoardOverview::row(state, row)); return true;
    case Qt::Key_C: m_announcer.announce(BoardOverview::column(state, col)); return true;
    case Qt::Key_D: m_announcer.announce(BoardOverview::diagonal(state, col, row, true)); return true;
    case Qt::Key_U: m_announcer.announce(BoardOverview::diagonal(state, col, row, false)); return true;
    case Qt::Key_K: {
        const int32_t code = state.Board[col][row];
        m_announcer.announce(BoardOverview::colour(state, code >= 1 && code <= 8 ? code : 0));
        return true;
    }
    case Qt::Key_S: m_announcer.announce(BoardOverview::score(state)); return true;
    case Qt::Key_N: m_announcer.announce(BoardOverview::nextBalls(state)); return true;
    case Qt::Key_L: m_announcer.repeat(); return true;
    case Qt::Key_B: jump(false, shift); return true;
    case Qt::Key_M: jump(true, shift); return true;
    case Qt::Key_G: {
        // asked once the key has been handled: the dialog runs its own loop
        QPointer<QWidget> parent = m_dialogParent;
        QTimer::singleShot(0, &m_board, [this, parent] {
            bool ok = false;
            const QString typed = QInputDialog::getText(parent, tr("Go to cell"), tr("Cell, for instance D5"),
                                                        QLineEdit::Normal, QString(), &ok);
            if (ok)
                goToCell(typed);
        });
        return true;
    }
    default: return false;
    }
}

void BoardKeys::goToCell(const QString &typed)
{
    int col = 0;
    int row = 0;
    if (!SpokenNames::parsePlace(typed, m_board.colCount(), m_board.rowCount(), col, row)) {
        m_announcer.announce(tr("No cell %1 on this board.").arg(typed.trimmed()));
        return;
    }
    m_board.showCursorFrame(true);
    if (col == m_board.currentCol() && row == m_board.currentRow())
        m_board.reportCursor();
    m_board.setCurrentCell(col, row);
}

void BoardKeys::jump(bool sameColour, bool backwards)
{
    const GameState &state = m_engine.state();
    int col = m_board.currentCol();
    int row = m_board.currentRow();
    const int32_t here = state.Board[col][row];
    const int32_t code = sameColour && here >= 1 && here <= 8 ? here : 0;
    if (sameColour && code == 0) {
        m_announcer.announce(tr("No ball here."));
        return;
    }
    if (!BoardOverview::nextBall(state, col, row, code, backwards)) {
        m_announcer.announce(code == 0 ? tr("No other ball.") : tr("No other %1 ball.").arg(SpokenNames::colour(code)));
        return;
    }
    // the screen reader says the cell the cursor lands on
    m_board.showCursorFrame(true);
    m_board.setCurrentCell(col, row);
}
