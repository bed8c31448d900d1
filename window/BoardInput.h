// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QObject>

#include <cstdint>
#include <functional>

enum class ClickOutcome;
class BoardView;
class GameEngine;
class SessionTimer;
class StatusPanels;
class TurnReport;

// The game session's part that takes the board's input: the mouse's
// presses and releases, Enter, Space and Esc, and a press from assistive
// technology become clicks on the current cell, and the selected ball jumps.
class BoardInput
{
public:
    // Runs an engine operation for the session.
    using Operation = std::function<void(const std::function<void()> &)>;

    // The engine and the timer are the session's and outlive this object.
    BoardInput(GameEngine &engine, SessionTimer &jumpTimer, Operation run)
        : m_engine(engine), m_jumpTimer(jumpTimer), m_run(std::move(run))
    {
    }
    void attach(BoardView *board, StatusPanels *panels);

    // The current cell clicked (select a ball, move it there, or pick
    // another ball); a move that finds no path marks the cell.
    void clickCell();
    // The selected ball is put down where it is (Esc, the right button).
    void cancelSelection();
    void press(Qt::MouseButton button);
    void release(Qt::MouseButton button);
    void key(QChar key);
    // A game has ended: a screen reader is told of it with the next click.
    void gameEnded() { ++m_gamesOver; }
    // The game shows a cell anew, with code on it: what a click does is
    // told from these changes.
    void cellChanged(int col, int row, int32_t code);
    // The next balls as a turn's message ends with them (empty for none).
    void setSpokenNext(std::function<QString()> next) { m_spokenNext = std::move(next); }

private:
    // The click on the current cell itself (clickCell adds what a screen
    // reader hears of it); returns what it did.
    ClickOutcome playCell();

    GameEngine &m_engine;
    SessionTimer &m_jumpTimer;
    Operation m_run;
    BoardView *m_board = nullptr;
    StatusPanels *m_panels = nullptr;
    int m_gamesOver = 0; // games ended, for what a screen reader is told
    TurnReport *m_turn = nullptr; // the click under way, while one listens
    std::function<QString()> m_spokenNext;
};
