// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BestResults.h"
#include "ProgramSettings.h"
#include "Statistics.h"

#include <QString>

#include <cstdint>
#include <functional>

// What the game session keeps in the settings store: the setup, the saved
// games' folder, the values Preferences sets, the best results and the
// statistics of each setup. The program's SettingsGameStore keeps them in
// the settings file; the session's tests give a fake in memory. Failures
// throw StoreError. The engine passed in names the setup only.
class GameStore
{
public:
    virtual ~GameStore() = default;

    virtual StoredSetup readSetup() = 0;
    virtual QString savedGamesFolder() = 0;
    virtual void setSavedGamesFolder(const QString &folder) = 0;
    virtual void setMusicFile(const QString &path) = 0;
    virtual void setAnimSpeed(int32_t speed) = 0;
    // The loudness of the effects and of the music, in per cent.
    virtual void setVolumes(int32_t effects, int32_t music) = 0;

    virtual BestResultsTable loadBestResults(const GameEngine &setup) = 0;
    // Under the store's lock: the table as stored now goes to enter, and
    // the table enter returns is stored.
    virtual void enterBestResult(const GameEngine &setup,
                                 const std::function<BestResultsTable(const BestResultsTable &)> &enter) = 0;
    virtual void eraseBestResults(const GameEngine &setup) = 0;

    virtual void recordGame(const GameEngine &setup, int32_t score, int32_t streak) = 0;
    virtual SetupStatistics readStatistics(const GameEngine &setup) = 0;
    virtual void clearStatistics(const GameEngine &setup) = 0;
    // Games played with hints, kept apart from the others.
    virtual void recordHintedGame(const GameEngine &setup, int32_t score, int32_t streak) = 0;
    virtual SetupStatistics readHintedStatistics(const GameEngine &setup) = 0;
    // Runs work under the lock that every copy of the program takes for a
    // change (the kept game is claimed under it); a store in memory has
    // nobody to share with.
    virtual void locked(const std::function<void()> &work) { work(); }
};
