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

// Erases the setup's table from the store; the table in memory stays.
void eraseBestResults(SettingsStore &store, const GameEngine &engine);
