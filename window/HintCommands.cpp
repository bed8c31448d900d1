// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintCommands.h"

#include "Announcer.h"
#include "Assistive.h"
#include "BoardView.h"
#include "GameSession.h"
#include "HintMarks.h"
#include "SpokenNames.h"
#include "StatusPanels.h"

HintCommands::HintCommands(GameSession &session, BoardView *board, StatusPanels *panels, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_board(board)
    , m_panels(panels)
    , m_marks(new HintMarks(board))
{
}

QString HintCommands::spoken(int32_t colour, const HintMove &move)
{
    //: the move the hint suggests, "Hint: red C5 to C8": %1 the ball's color, %2 its cell, %3 the cell to move it to
    return tr("Hint: %1 %2 to %3")
        .arg(SpokenNames::colour(colour), SpokenNames::place(move.fromCol, move.fromRow),
             SpokenNames::place(move.toCol, move.toRow));
}

void HintCommands::showHint()
{
    const GameState &state = m_session.engine().state();
    // no hint in the middle of a move, while paused, or while the game plays itself
    if (m_session.busy() || m_session.demo() || state.Paused)
        return;
    const std::optional<HintMove> move = m_search.bestMove(state);
    if (!move) {
        if (Assistive::listening())
            //: said when the hint finds no move at all
            m_panels->announcer()->announce(tr("No move to suggest."));
        return;
    }
    m_session.noteHintUsed();
    m_marks->showMove(*move);
    m_board->setCurrentCell(move->fromCol, move->fromRow);
    m_board->showCursorFrame(true);
    m_board->setFocus(Qt::OtherFocusReason);
    if (Assistive::listening())
        m_panels->announcer()->announce(spoken(state.Board[move->fromCol][move->fromRow], *move));
}
