// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include <functional>

class Announcer;
class BoardView;
class GameEngine;
class QKeyEvent;

// The board at a glance for a player who listens: single keys on the board
// say a row, a column or a diagonal through the cursor, the balls of a
// colour, the score and the next balls, say the last message again, and
// take the cursor to the next ball or to a typed cell.
//
//   R row, C column, D diagonal down to the right, U diagonal up to the
//   right, K the balls of the cursor's colour (on an empty cell, how many of
//   each colour), B / Shift+B the next / previous ball, M / Shift+M the next
//   / previous ball of the cursor's colour, G and a cell's name go to that
//   cell ("G D 5"; Enter ends a name early, Esc gives up), S score, best
//   result and place, N the next balls, L the last message again.
class BoardKeys
{
    Q_DECLARE_TR_FUNCTIONS(BoardKeys)

public:
    // All are the window's and outlive the keys.
    BoardKeys(const GameEngine &engine, BoardView &board, Announcer &announcer);

    // Carries out a key typed on the board; false for a key that is not one
    // of these (or that has modifiers other than Shift).
    bool key(QKeyEvent *event);
    // The same for a key and whether Shift is held.
    bool key(int key, bool shift);

    // What "G" does once the cell is typed: the cursor goes there, or the
    // player hears that no such cell is on the board.
    void goToCell(const QString &typed);
    // Whether the game on the board takes a place in the best results
    // (not so with hints or in the demo); S says no place when it does not.
    void setTakesPlace(std::function<bool()> takesPlace) { m_takesPlace = std::move(takesPlace); }
    // True while G waits for the cell's name.
    bool asking() const { return m_asking; }

private:
    void jump(bool sameColour, bool backwards);
    // A key typed while G waits for the cell's name.
    bool askedKey(int key);

    const GameEngine &m_engine;
    BoardView &m_board;
    Announcer &m_announcer;
    bool m_asking = false;
    QString m_typed;
    std::function<bool()> m_takesPlace;
};
