// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestResults.h"

namespace {

const QString kNobody = QString::fromLatin1(NobodyName);

QString scoreName(int place)
{
    return QStringLiteral("High Score") + QString::number(place - 1);
}

QString playerName(int place)
{
    return QStringLiteral("HS Player") + QString::number(place - 1);
}

} // namespace

QString bestResultsSection(const GameEngine &engine)
{
    return QStringLiteral("HS") + QString::number(engine.state().BWidth) + QString::number(engine.state().BHeight)
        + QString::number(engine.state().NPut) + QString::number(engine.state().NGet)
        + QString::number(engine.state().NColors);
}

BestResultsTable loadBestResults(SettingsStore &store, const GameEngine &engine)
{
    const QString section = bestResultsSection(engine);
    BestResultsTable table;
    for (int place = 1; place <= 3; ++place) {
        table.scores[place] = store.ReadInteger(section, scoreName(place), 0);
        table.names[place] = store.ReadText(section, playerName(place), kNobody).toStdString();
    }
    return table;
}

namespace {

void storeTable(SettingsStore &store, const QString &section, const BestResultsTable &table)
{
    // the whole table in one save: on the disk it is the old one or the new
    store.batch([&] {
        for (int place = 1; place <= 3; ++place) {
            store.WriteInteger(section, scoreName(place), table.scores[place]);
            store.WriteText(section, playerName(place), QString::fromStdString(table.names[place]));
        }
    });
}

} // namespace

void storeBestResults(SettingsStore &store, const GameEngine &engine)
{
    storeTable(store, bestResultsSection(engine), {engine.state().HighScores, engine.state().HighScoreNames});
}

void enterBestResult(SettingsStore &store, const GameEngine &engine,
                     const std::function<BestResultsTable(const BestResultsTable &)> &enter)
{
    // The lock comes first: the batch reads the file afresh as it begins,
    // so the table it changes is the one that no other copy can change
    // before it is saved.
    store.locked([&] {
        store.batch([&] {
            storeTable(store, bestResultsSection(engine), enter(loadBestResults(store, engine)));
        });
    });
}

void eraseBestResults(SettingsStore &store, const GameEngine &engine)
{
    store.DeleteSection(bestResultsSection(engine));
}
