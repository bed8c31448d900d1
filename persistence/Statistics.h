// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"
#include "SettingsStore.h"

#include <QString>

#include <cstdint>
#include <vector>

// The player's record on one board setup: how many games ended or were
// given up after a move, their scores and the longest streak. Kept in the
// store in a section of its own per setup, "Statistics" followed by the
// digits that name the setup's best results ("Statistics99356"). Store
// failures throw StoreError.
struct SetupStatistics
{
    // The scores kept per setup, the last ones played.
    static constexpr int KeptScores = 100;

    int32_t games = 0;
    // The sum of every game's score, for the mean of all games.
    int64_t total = 0;
    int32_t best = 0;
    int32_t bestStreak = 0;
    // The last scores, oldest first, at most KeptScores.
    std::vector<int32_t> recent;

    // The mean score of all games, rounded down; 0 with no game.
    int32_t mean() const;
    // The median of the kept scores (the mean of the middle two, rounded
    // down, for an even count); 0 with none.
    int32_t median() const;
    // One more game: its score and its longest streak.
    void add(int32_t score, int32_t streak);
};

// The section of the engine's current setup. Games played with hints are
// kept apart, in a section of their own named "Hinted" followed by the
// unaided games' section ("HintedStatistics99356"), which copies that know
// nothing of hints never read.
QString statisticsSection(const GameEngine &engine, bool hinted = false);

// The setup's statistics as stored; all zero when nothing is. Values that are
// not what the program writes (no number, out of range) read as missing.
SetupStatistics readStatistics(SettingsStore &store, const GameEngine &engine, bool hinted = false);

// Adds a game of the engine's current setup, under the store's lock on a
// fresh read, so that games that another running copy added meanwhile stay.
void recordGame(SettingsStore &store, const GameEngine &engine, int32_t score, int32_t streak,
                bool hinted = false);

// Erases the setup's statistics.
void clearStatistics(SettingsStore &store, const GameEngine &engine);
