// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class Announcer;
class BoardView;
class QWidget;

// When one of the program's windows closes (a dialog, a file dialog, the
// help) and no other dialog is left open, the main window is made the
// active window again and the board takes the focus, so that assistive
// technology follows the player back to the board and says the cursor's
// cell. The game's messages made meanwhile (a loaded game, a new game after
// the game over) are said after the cell.
class FocusKeeper : public QObject
{
    Q_OBJECT

public:
    // The window, the board and the announcer outlive the keeper.
    FocusKeeper(QWidget *window, BoardView *board, Announcer *announcer, QObject *parent = nullptr);

    // How long after the cell the messages held meanwhile are said.
    static constexpr int MessageDelayMs = 400;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void returnToBoard();

    QPointer<QWidget> m_window;
    QPointer<BoardView> m_board;
    QPointer<Announcer> m_announcer;
    bool m_pending = false;
};
