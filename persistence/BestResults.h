// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"
#include "SettingsStore.h"

#include <QString>

// The table of the three best results that every board setup keeps in the
// store: section "HS" + width, height, put, get and colours, values
// "High Score0".."2" and "HS Player0".."2" for places 1 to 3. Store failures
// throw StoreError.

// The section of the engine's current setup ("HS99356" for the default).
QString bestResultsSection(const GameEngine &engine);

// Loads places 1 to 3 of the setup's table into HighScores and
// HighScoreNames (0 and "Nobody" where nothing is stored). The caller then
// runs engine.RankFromTable().
void loadBestResults(SettingsStore &store, GameEngine &engine);

// Stores all three places, score before name, place 1 first; a setup without
// a stored table gets one.
void storeBestResults(SettingsStore &store, const GameEngine &engine);


// Game over: under the store's lock, reads the setup's table as the store
// holds it now, enters Score with PlayerName at its place there and stores
// all three places. A result that another running copy of the program stored
// since this game began therefore stays. Afterwards HighScores and
// HighScoreNames hold the stored table and Rank the place taken (4 for none,
// which writes the table back unchanged).
void enterBestResult(SettingsStore &store, GameEngine &engine);

// Erases the setup's table from the store; the table in memory stays.
// Throws StoreError when the store cannot be written.
void eraseBestResults(SettingsStore &store, const GameEngine &engine);
