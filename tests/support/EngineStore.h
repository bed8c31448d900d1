// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game session does with the engine and the store, for the tests
// of the store's side: the values read go into the engine as the session
// puts them there.
#include "BestResults.h"
#include "ProgramSettings.h"
#include "SavedGameFile.h"

#include <exception>

inline void loadBestResultsInto(SettingsStore &store, GameEngine &engine)
{
    const BestResultsTable table = loadBestResults(store, engine);
    engine.setBestResults(table.scores, table.names);
}

// The end of a game: Score with PlayerName entered in the table as stored
// now; afterwards the engine holds the stored table and Rank the place taken.
inline void enterBestResultInto(SettingsStore &store, GameEngine &engine)
{
    enterBestResult(store, engine, [&](const BestResultsTable &table) {
        engine.setBestResults(table.scores, table.names);
        engine.placeScoreInTable();
        engine.EnterResult();
        return BestResultsTable{engine.state().HighScores, engine.state().HighScoreNames};
    });
}

// The stored setup into the engine; the first value that could not be read
// is thrown once the setup is in.
inline void readSetupInto(ProgramSettings &settings, GameEngine &engine)
{
    const StoredSetup stored = settings.readSetup();
    engine.chooseSetup(stored.setup, stored.scheme);
    if (stored.failure)
        std::rethrow_exception(stored.failure);
}

inline void readSetupInto(ProgramSettings &&settings, GameEngine &engine)
{
    readSetupInto(settings, engine);
}

// The Load command's work on the engine: the whole file read and checked,
// and only then the selection ended and the saved values assigned.
inline void loadSavedGameInto(const QString &path, GameEngine &engine)
{
    const SavedGame game = loadSavedGame(path);
    engine.EndSelection();
    engine.restoreGame(game, game.SetupScheme, game.Score, game.Streak, game.Board);
}
