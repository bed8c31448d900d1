// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SavedGame.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The game kept between runs: one saved-game file in the program's own data
// folder, with its queue of next colours. Folder and file are the program's
// own: nothing is read, written or removed through a link that leads
// elsewhere (the folder is opened without following a link, and the file is
// never opened through one), and what lies in the kept place without being a
// kept game the program can read is moved aside under a new name, never
// replaced.
//
// A copy that takes the kept game claims it under the store's lock: the
// file is renamed to a name that carries the copy's process number, so that
// a second copy starting meanwhile finds no kept game and begins a new one,
// and one game is counted once. The claim of a copy that stopped without
// keeping its game (a crash) is taken over by the next start.
//
// Failures throw SavedGameError naming the file and the system's reason.
class KeptGameFile
{
public:
    // The kept file's path ("<data folder>/Last game.qvs"); empty for none.
    explicit KeptGameFile(const QString &path = QString());

    QString path() const { return m_path; }
    bool isEmpty() const { return m_path.isEmpty(); }

    // What a start finds in the kept place.
    struct Taken
    {
        // The game, read and checked whole; none when nothing was kept or
        // what was kept could not be read.
        std::optional<SavedGame> game;
        // Why a kept game could not be read, in the player's language;
        // empty when there was none or it was read.
        QString failure;
        // Where an unreadable kept file was moved to; empty when it stayed.
        QString movedAside;
    };
    // Takes the kept game for this copy, under the store's lock: underLock
    // runs its work holding it (SettingsStore::locked).
    Taken take(const std::function<void(const std::function<void()> &)> &underLock);

    // Writes game to the kept place, whole or not at all, and drops this
    // copy's claim. Makes the data folder when missing.
    void keep(const SavedGame &game);

    // Removes the kept game and this copy's claim; a kept place that holds
    // no file of the program's is left as it is.
    void forget();

    // Drops this copy's claim on the game it took (that game has ended);
    // a claim that cannot be removed is left to the next start.
    void release();

    // The suffix an unreadable kept file gets when it is moved aside
    // (".unreadable", then ".unreadable-2" and so on when that is taken).
    static const QString AsideSuffix;

private:
    QString folder() const;
    QByteArray name() const;
    QByteArray claimName(long pid) const;
    // The data folder opened without following a link; -1 with errno set.
    int openFolder() const;
    // Moves the entry name of the folder aside; the new path, or empty.
    QString moveAside(int dirFd, const QByteArray &entry) const;

    QString m_path;
};
