#pragma once

#include "GameEngine.h"
#include "SettingsStore.h"

#include <QString>

#include <cstdint>

// The board setup, animation speed and music file as the program keeps them
// at the store's top level. A stored value outside its range is brought to
// the nearest bound, so the engine's ranges hold whatever the file says.
// Store failures throw StoreError.

// Reads "Setup Scheme", "BHeight", "BWidth", "NPut", "NGet", "NColors" and
// "InitBalls" in that order (defaults -1, 9, 9, 3, 5, 6, 3) and assigns them
// all: sides 3 to 10, put 2 to 5, get 3 up to what the board allows (its
// larger side, 6 from 8 on), colours 3 to 8, initial balls put to
// width x height - 1, scheme -1 or more. A value that cannot be read keeps
// its default on its own while the others are read and assigned; the first
// such failure is thrown once all seven are in place.
void readBoardSetup(SettingsStore &store, GameEngine &engine);

// Writes the same seven values, in the same order, as shut-down does.
void writeBoardSetup(SettingsStore &store, const GameEngine &engine);

// "Anim Speed" (default 50), brought into 0 to 100.
int32_t readAnimSpeed(SettingsStore &store);

// "MIDI Music": the path of the music file, or def when none is stored or
// the stored text is longer than any path can be.
QString readMusicFile(SettingsStore &store, const QString &def);
