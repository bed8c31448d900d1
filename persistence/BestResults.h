// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"
#include "SettingsStore.h"

#include <QString>

#include <functional>

// The table of the three best results that every board setup keeps in the
// store: section "HS" + width, height, put, get and colours, values
// "High Score0".."2" and "HS Player0".."2" for places 1 to 3. Store failures
// throw StoreError.

// The section of the engine's current setup ("HS99356" for the default).
QString bestResultsSection(const GameEngine &engine);

// Places 1 to 3 of a setup's table; slot 4 is unused.
struct BestResultsTable
{
    Slots<int32_t, 4> scores;
    Slots<std::string, 4> names;
};

// Places 1 to 3 of the engine's setup as stored (0 and "Nobody" where
// nothing is).
BestResultsTable loadBestResults(SettingsStore &store, const GameEngine &engine);

// Stores all three places, score before name, place 1 first; a setup without
// a stored table gets one.
void storeBestResults(SettingsStore &store, const GameEngine &engine);


// Game over: under the store's lock, reads the setup's table as the store
// holds it now, hands it to enter, which returns the table with the result
// entered, and stores all three places of that. A result that another
// running copy of the program stored since this game began therefore stays.
void enterBestResult(SettingsStore &store, const GameEngine &engine,
                     const std::function<BestResultsTable(const BestResultsTable &)> &enter);

// Erases the setup's table from the store; the table in memory stays.
// Throws StoreError when the store cannot be written.
void eraseBestResults(SettingsStore &store, const GameEngine &engine);
