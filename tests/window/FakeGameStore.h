// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameStore.h"

#include <utility>
#include <vector>

// The session's store in memory: one best-results table (whatever the
// setup), the games recorded, the values Preferences sets.
class FakeGameStore : public GameStore
{
public:
    FakeGameStore()
    {
        // Places count from 1, so the names are set at indexes 1 to 3 and index 0 is left alone.
        for (int place = 1; place <= 3; ++place)
            table.names[place] = NobodyName;
    }

    StoredSetup readSetup() override { return setup; }
    QString savedGamesFolder() override { return folder; }
    void setSavedGamesFolder(const QString &f) override { folder = f; }
    void setMusicFile(const QString &path) override { musicFile = path; }
    void setAnimSpeed(int32_t speed) override { animSpeed = speed; }
    void setVolumes(int32_t effects, int32_t music) override { volumes = {effects, music}; }

    BestResultsTable loadBestResults(const GameEngine &) override
    {
        // Counts loads through this method only; enterBestResult() hands over the table without
        // adding to it.
        ++tableReads;
        return table;
    }
    void enterBestResult(const GameEngine &, const std::function<BestResultsTable(const BestResultsTable &)> &enter) override
    {
        // The callback gets the current table and returns the whole new one, which is assigned
        // only after it returns; if it throws, the old table stays.
        table = enter(table);
    }
    // Takes the table of a newly built store, so the names are NobodyName again, while tableReads
    // and the recorded games are kept.
    void eraseBestResults(const GameEngine &) override { table = FakeGameStore().table; }

    void recordGame(const GameEngine &, int32_t score, int32_t streak) override { games.emplace_back(score, streak); }
    // Empty whatever was recorded; the recorded games themselves are in games.
    SetupStatistics readStatistics(const GameEngine &) override { return {}; }
    // Leaves hintedGames untouched, as the two lists are kept apart.
    void clearStatistics(const GameEngine &) override { games.clear(); }
    void recordHintedGame(const GameEngine &, int32_t score, int32_t streak) override
    {
        hintedGames.emplace_back(score, streak);
    }
    SetupStatistics readHintedStatistics(const GameEngine &) override { return {}; }

    StoredSetup setup;
    QString folder;
    QString musicFile;
    // Stays -1 until setAnimSpeed() is called, as both volumes do until setVolumes().
    int32_t animSpeed = -1;
    std::pair<int32_t, int32_t> volumes{-1, -1};
    BestResultsTable table;
    int tableReads = 0;
    std::vector<std::pair<int32_t, int32_t>> games; // score and longest streak
    std::vector<std::pair<int32_t, int32_t>> hintedGames;
};
