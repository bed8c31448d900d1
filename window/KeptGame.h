// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeptGameFile.h"
#include "SavedGame.h"

#include <QString>

#include <functional>

class GameEngine;

// The game in progress kept between runs ("Continue last game"): a saved
// game with its queue of next colours, in a file of the user's data folder
// (KeptGameFile says how the file is kept and claimed).
class KeptGame
{
public:
    // Runs work holding the lock that every copy of the program takes.
    using UnderLock = std::function<void(const std::function<void()> &)>;

    // Where the game is kept; empty for nowhere.
    void setFile(const QString &path) { m_file = KeptGameFile(path); }
    QString file() const { return m_file.path(); }
    // The kept game, taken for this copy under the lock and read and
    // checked as a whole, goes to resume. Returns why it cannot be
    // continued (a file that cannot be read or checked, a failure of
    // resume), empty when it was or when no game is kept; movedAside gets
    // where an unreadable file was put.
    QString resume(const UnderLock &underLock, const std::function<void(const SavedGame &)> &resume,
                   QString *movedAside);
    // Keeps the engine's game, written whole or not at all; a failure, with
    // the file and the system's reason, goes to report. A game without a
    // move made is not worth keeping unless keptWithoutMove (a game resumed
    // or loaded): any kept game is removed instead. A game in which a hint
    // was shown is kept as hinted and comes back so.
    void keep(const GameEngine &engine, bool keptWithoutMove, bool hinted,
              const std::function<void(const QString &)> &report);
    // Removes the kept game, so that the next start begins a new one;
    // throws SavedGameError with the file and the reason when it cannot.
    void forget();
    // The game resumed has ended here: this copy's claim on it goes, and
    // the kept game is the one the close keeps.
    void release() { m_file.release(); }

private:
    // Throws SavedGameError when the game cannot be written.
    void write(const GameEngine &engine, bool keptWithoutMove, bool hinted);

    KeptGameFile m_file;
};
