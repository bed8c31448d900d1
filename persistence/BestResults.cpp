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
    return QStringLiteral("HS") + QString::number(engine.BWidth) + QString::number(engine.BHeight)
        + QString::number(engine.NPut) + QString::number(engine.NGet)
        + QString::number(engine.NColors);
}

void loadBestResults(SettingsStore &store, GameEngine &engine)
{
    const QString section = bestResultsSection(engine);
    for (int place = 1; place <= 3; ++place) {
        engine.HighScores[place] = store.ReadInteger(section, scoreName(place), 0);
        engine.HighScoreNames[place] = store.ReadText(section, playerName(place), kNobody).toStdString();
    }
}

void storeBestResults(SettingsStore &store, const GameEngine &engine)
{
    const QString section = bestResultsSection(engine);
    // the whole table in one save: on the disk it is the old one or the new
    store.batch([&] {
        for (int place = 1; place <= 3; ++place) {
            store.WriteInteger(section, scoreName(place), engine.HighScores[place]);
            store.WriteText(section, playerName(place), QString::fromStdString(engine.HighScoreNames[place]));
        }
    });
}

int32_t placeInTable(const GameEngine &engine)
{
    int32_t place = 4;
    if (engine.Score > 0) {
        for (int p = 3; p >= 1 && engine.Score > engine.HighScores[p]; --p)
            place = p;
    }
    return place;
}

void enterBestResult(SettingsStore &store, GameEngine &engine)
{
    // The lock comes first: the batch reads the file afresh as it begins,
    // so the table it changes is the one that no other copy can change
    // before it is saved.
    store.locked([&] {
        store.batch([&] {
            loadBestResults(store, engine);
            engine.Rank = placeInTable(engine);
            engine.EnterResult();
            storeBestResults(store, engine);
        });
    });
}

void eraseBestResults(SettingsStore &store, const GameEngine &engine)
{
    store.DeleteSection(bestResultsSection(engine));
}
