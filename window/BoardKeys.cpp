// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardKeys.h"

#include "Announcer.h"
#include "BoardOverview.h"
#include "BoardView.h"
#include "GameEngine.h"
#include "SpokenNames.h"

#include <QKeyEvent>

BoardKeys::BoardKeys(const GameEngine &engine, BoardView &board, Announcer &announcer)
    : m_engine(engine)
    , m_board(board)
    , m_announcer(announcer)
{
}

bool BoardKeys::key(QKeyEvent *event)
{
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier)
        return false;
    if (m_asking)
        return askedKey(event->key());
    return key(event->key(), event->modifiers() & Qt::ShiftModifier);
}

bool BoardKeys::askedKey(int key)
{
    const int rows = m_board.rowCount();
    if (key >= Qt::Key_A && key <= Qt::Key_Z && m_typed.isEmpty()) {
        m_typed = QChar(QLatin1Char('A').unicode() + (key - Qt::Key_A));
        return true;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !m_typed.isEmpty()) {
        m_typed += QChar(QLatin1Char('0').unicode() + (key - Qt::Key_0));
        // the row is complete once no further digit could make a row of
        // this board
        const int row = m_typed.mid(1).toInt();
        if (row * 10 > rows || m_typed.size() == 3) {
            m_asking = false;
            goToCell(m_typed);
        }
        return true;
    }
    if (key == Qt::Key_Backspace) {
        m_typed.chop(1);
        return true;
    }
    if (key == Qt::Key_Shift)
        return true;
    m_asking = false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!m_typed.isEmpty())
            goToCell(m_typed);
        return true;
    }
    //: said when the player stops typing the name of a cell to jump to
    m_announcer.announce(tr("Go to cell given up."));
    // Esc gives up alone; any other key does what it does
    return key == Qt::Key_Escape;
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
    case Qt::Key_S:
        m_announcer.announce(BoardOverview::score(state, !m_takesPlace || m_takesPlace()));
        return true;
    case Qt::Key_N: m_announcer.announce(BoardOverview::nextBalls(state)); return true;
    case Qt::Key_L: m_announcer.repeat(); return true;
    case Qt::Key_B: jump(false, shift); return true;
    case Qt::Key_M: jump(true, shift); return true;
    case Qt::Key_G:
        m_asking = true;
        m_typed.clear();
        // nothing said: the screen reader echoes the keys, and the cell is
        // said once the cursor gets there
        return true;
    default: return false;
    }
}

void BoardKeys::goToCell(const QString &typed)
{
    int col = 0;
    int row = 0;
    if (!SpokenNames::parsePlace(typed, m_board.colCount(), m_board.rowCount(), col, row)) {
        //: %1 what the player typed as the name of a cell to jump to ("K12")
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
        //: said when the player asks for the next ball of the color under the cursor on an empty cell
        m_announcer.announce(tr("No ball here."));
        return;
    }
    if (!BoardOverview::nextBall(state, col, row, code, backwards)) {
        if (code == 0) {
            //: said when the cursor is asked to jump to the next ball and there is none
            m_announcer.announce(tr("No other ball."));
        } else {
            //: said when no other ball of the cursor's color stands on the board; %1 the color ("red")
            m_announcer.announce(tr("No other %1 ball.").arg(SpokenNames::colour(code)));
        }
        return;
    }
    // the screen reader says the cell the cursor lands on
    m_board.showCursorFrame(true);
    m_board.setCurrentCell(col, row);
}
