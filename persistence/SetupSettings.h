#pragma once

#include "GameEngine.h"
#include "SettingsStore.h"

#include <cstdint>

// The board setup as the program keeps them at the
// store's top level. A stored value outside its range is brought to the
// nearest bound, so the engine's ranges hold whatever the file says. Store
// failures throw StoreError.

// Reads "Setup Scheme", "BHeight", "BWidth", "NPut", "NGet", "NColors" and
// "InitBalls" in that order (defaults -1, 9, 9, 3, 5, 6, 3) and assigns them
// only once all seven are read: sides 3 to 10, put 2 to 5, get 3 to 7,
// colours 3 to 8, initial balls put to width x height - 1, scheme -1 or more.
void readBoardSetup(SettingsStore &store, GameEngine &engine);

// Writes the same seven values, in the same order, as shut-down does.
void writeBoardSetup(SettingsStore &store, const GameEngine &engine);
