// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SavedGame.h"

#include <QString>

// Saved games on disk. They throw SavedGameError with the program's message
// in the player's language.

// The reader's error as the player reads it, in the program's language
// ("'x' is not a valid integer value", "Board width 12 is out of range (3 to
// 10)").
QString savedGameMessage(const SavedGameError &error);

// Reads and checks the whole file ("Cannot open file %s" when it cannot be
// read). Only a regular file is opened, without blocking, and no more of it
// is read than a saved game can be long; anything else is refused with its
// own message. Nothing of the game is applied here.
SavedGame loadSavedGame(const QString &path);

// Writes the game through a temporary file that replaces the file only once
// complete, so a failed save never leaves a cut-off game behind
// ("Cannot create file %s: " and the system's reason). A link is followed only to a regular file, whose
// place the new file takes; a device, FIFO or socket (or a link to one, or a
// link that leads nowhere) is refused and left as it was.
void saveSavedGame(const QString &path, const SavedGame &game);
