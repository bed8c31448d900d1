// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SavedGame.h"

#include <QString>

#include <functional>

class GameEngine;
class QWidget;

// The game in progress kept between runs ("Continue last game"): a saved
// game with its queue of next colours, in a file of the user's data folder.
class KeptGame
{
public:
    // Where the game is kept; empty for nowhere.
    void setFile(const QString &path) { m_file = path; }
    QString file() const { return m_file; }
    // True when a game is kept.
    bool exists() const;
    // The kept game, read and checked as a whole, goes to resume. Returns
    // why it cannot be continued (a file that cannot be read or checked, a
    // failure of resume), empty when it was.
    QString resume(const std::function<void(const SavedGame &)> &resume) const;
    // Keeps the engine's game, written whole or not at all; a failure is
    // shown over window. A game without a move made (and not itself
    // resumed) is not worth keeping: any kept game is removed instead.
    void keep(const GameEngine &engine, bool resumed, QWidget *window);
    // Removes the kept game, so that the next start begins a new one.
    void forget();

private:
    // Throws SavedGameError when the game cannot be written.
    void write(const GameEngine &engine, bool resumed);

    QString m_file;
};
