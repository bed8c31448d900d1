// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HintSearch.h"

#include <QObject>
#include <QString>

class BoardView;
class GameSession;
class HintMarks;
class StatusPanels;

// Game > Hint: the strongest move the search finds is marked on the board
// for a moment, the keyboard cursor goes to its ball (so that Enter, the
// cursor keys and Enter play it), and a screen reader hears it. The game
// is then one played with hints: it is kept out of the best results.
class HintCommands : public QObject
{
    Q_OBJECT

public:
    HintCommands(GameSession &session, BoardView *board, StatusPanels *panels, QObject *parent = nullptr);

    void showHint();
    HintMarks *marks() const { return m_marks; }
    // What a screen reader hears for the move: "Hint: red C5 to C8".
    static QString spoken(int32_t colour, const HintMove &move);

private:
    GameSession &m_session;
    BoardView *m_board;
    StatusPanels *m_panels;
    HintMarks *m_marks;
    HintSearch m_search;
};
