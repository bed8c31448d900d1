// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HintSearch.h"
#include "GameSession.h"

#include <QObject>
#include <QTimer>

class BoardView;
class HintMarks;
class StatusPanels;
class QWidget;

// Game > Demo: the game plays itself with the hint, at the animation speed,
// on a new game of the setup, until a key or a click stops it. The player's
// game is set aside meanwhile and comes back when the demo stops; nothing
// of the demo's games is stored (no best result, no statistics, no kept
// game).
class DemoPlayer : public QObject
{
    Q_OBJECT

public:
    // marks: the hint's marks, which are the player's game's and go aside
    // with it.
    DemoPlayer(GameSession &session, BoardView *board, StatusPanels *panels, HintMarks *marks, QWidget *window,
               QObject *parent = nullptr);
    ~DemoPlayer() override;

    void start();
    // Stops the demo; the player's game comes back once the move under way
    // has ended.
    void stop();
    bool running() const { return m_running; }
    // Moves played since the demo started.
    int movesPlayed() const { return m_moves; }

signals:
    // The player's game is back on the board.
    void stopped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step();
    void bringBack();

    GameSession &m_session;
    BoardView *m_board;
    StatusPanels *m_panels;
    HintMarks *m_marks;
    QWidget *m_window;
    QTimer m_stepTimer;
    QTimer m_backTimer;
    HintSearch m_search;
    // the player's game while the demo plays, with what shows of it
    GameSession::AsideGame m_aside;
    HintMove m_asideHint{};
    int m_asideHintMs = 0;
    int m_asideCol = 0;
    int m_asideRow = 0;
    bool m_running = false;
    bool m_away = false; // the player's game is set aside
    int m_moves = 0;
};
