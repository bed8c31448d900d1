// SPDX-License-Identifier: GPL-3.0-or-later
// What the store and the saved-game reader cost: a read and a write of the
// store (each re-reads or writes the file, so that two running copies stay in
// step); a game's end entering its result in the best-results table, as the
// program does it (under the copies' lock, the table in one save) and value
// by value; and reading and writing a 10 by 10 saved game in memory.
#include "EngineStore.h"
#include "BestResults.h"
#include "EngineTestAccess.h"
#include "IdleHooks.h"
#include "SavedGame.h"
#include "SettingsStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void fillStore(SettingsStore &store)
{
    for (int k = 0; k < 8; ++k) {
        const QString section = QStringLiteral("Setup%1").arg(k);
        store.WriteText(section, QStringLiteral("Name"), QStringLiteral("Scheme %1").arg(k));
        store.WriteInteger(section, QStringLiteral("Width"), 9);
    }
    store.WriteInteger(QString(), QStringLiteral("Anim Speed"), 50);
}

// A store in a folder of its own with a few sections in it.
struct FilledStore
{
    QTemporaryDir dir;
    SettingsStore store{dir.filePath(QStringLiteral("Quorvel.ini"))};
    FilledStore() { fillStore(store); }
};

void StoreRead(benchmark::State &state)
{
    FilledStore filled;
    SettingsStore &store = filled.store;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ReadInteger(QString(), QStringLiteral("Anim Speed"), 50));
}
BENCHMARK(StoreRead);

void StoreWrite(benchmark::State &state)
{
    FilledStore filled;
    SettingsStore &store = filled.store;
    int32_t value = 0;
    for (auto _ : state)
        store.WriteInteger(QString(), QStringLiteral("Anim Speed"), ++value % 101);
}
BENCHMARK(StoreWrite);

// The table's six values for a result, entered as the program enters it.
void GameOverEntry(benchmark::State &state)
{
    FilledStore filled;
    SettingsStore &store = filled.store;
    IdleHooks hooks;
    MersenneGenerator random;
    SystemSeedClock clock;
    GameEngine engine(hooks, random, clock);
    int32_t score = 0;
    for (auto _ : state) {
        testState(engine).Score = ++score;
        testState(engine).PlayerName = "Ann";
        enterBestResultInto(store, engine);
    }
}
BENCHMARK(GameOverEntry);

// The same six values written one by one, each its own synced save.
void GameOverEntryValueByValue(benchmark::State &state)
{
    FilledStore filled;
    SettingsStore &store = filled.store;
    int32_t score = 0;
    for (auto _ : state) {
        ++score;
        for (int place = 0; place < 3; ++place) {
            store.WriteInteger(QStringLiteral("HS78447"), QStringLiteral("High Score%1").arg(place), score - place);
            store.WriteText(QStringLiteral("HS78447"), QStringLiteral("HS Player%1").arg(place), QStringLiteral("Ann"));
        }
    }
}
BENCHMARK(GameOverEntryValueByValue);

SavedGame bigGame()
{
    SavedGame game;
    game.BWidth = game.BHeight = 10;
    game.NColors = 8;
    game.Score = 12345;
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            game.Board[c][r] = (c + 2 * r) % 9;
    return game;
}

void SavedGameParse(benchmark::State &state)
{
    const std::string bytes = bigGame().format();
    for (auto _ : state)
        benchmark::DoNotOptimize(SavedGame::parse(bytes));
}
BENCHMARK(SavedGameParse);

void SavedGameFormat(benchmark::State &state)
{
    const SavedGame game = bigGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(game.format());
}
BENCHMARK(SavedGameFormat);

} // namespace

BENCHMARK_MAIN();
