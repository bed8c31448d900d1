// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameStore.h"
#include "SettingsStore.h"

// The game's values in the settings file. The store is not owned and must
// outlive this object.
class SettingsGameStore : public GameStore
{
public:
    // Both members work on the one store passed in, so a value set through m_settings and a result
    // recorded through m_store go to the same settings file.
    explicit SettingsGameStore(SettingsStore &store) : m_store(store), m_settings(store) {}

    StoredSetup readSetup() override { return m_settings.readSetup(); }
    QString savedGamesFolder() override { return m_settings.savedGamesFolder(); }
    void setSavedGamesFolder(const QString &folder) override { m_settings.setSavedGamesFolder(folder); }
    void setMusicFile(const QString &path) override { m_settings.setMusicFile(path); }
    void setAnimSpeed(int32_t speed) override { m_settings.setAnimSpeed(speed); }
    void setVolumes(int32_t effects, int32_t music) override
    {
        m_settings.setSoundVolume(effects);
        m_settings.setMusicVolume(music);
    }

    // The leading :: is needed here and below: inside the class the plain name finds this member,
    // which hides the free function and takes no store.
    BestResultsTable loadBestResults(const GameEngine &setup) override { return ::loadBestResults(m_store, setup); }
    // enter gets its table as const and hands back a table by value, so a change counts only
    // through what it returns.
    void enterBestResult(const GameEngine &setup,
                         const std::function<BestResultsTable(const BestResultsTable &)> &enter) override
    {
        ::enterBestResult(m_store, setup, enter);
    }
    void eraseBestResults(const GameEngine &setup) override { ::eraseBestResults(m_store, setup); }

    void recordGame(const GameEngine &setup, int32_t score, int32_t streak) override
    {
        ::recordGame(m_store, setup, score, streak);
    }
    SetupStatistics readStatistics(const GameEngine &setup) override { return ::readStatistics(m_store, setup); }
    void clearStatistics(const GameEngine &setup) override { ::clearStatistics(m_store, setup); }
    // Differs from recordGame only in the final true, which readHintedStatistics must pass as
    // well.
    void recordHintedGame(const GameEngine &setup, int32_t score, int32_t streak) override
    {
        ::recordGame(m_store, setup, score, streak, true);
    }
    SetupStatistics readHintedStatistics(const GameEngine &setup) override
    {
        return ::readStatistics(m_store, setup, true);
    }
    // Calls made inside work join the hold already taken instead of locking again, but each change
    // is still saved separately unless work runs within a batch.
    void locked(const std::function<void()> &work) override { m_store.locked(work); }

private:
    SettingsStore &m_store;
    ProgramSettings m_settings;
};
