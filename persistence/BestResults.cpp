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

void loadBestResults(SettingsStore &store, GameEngine &engine)
{
    const QString section = bestResultsSection(engine);
    Slots<int32_t, 4> scores;
    Slots<std::string, 4> names;
    for (int place = 1; place <= 3; ++place) {
        scores[place] = store.ReadInteger(section, scoreName(place), 0);
        names[place] = store.ReadText(section, playerName(place), kNobody).toStdString();
    }
    engine.setBestResults(scores, names);
}

void storeBestResults(SettingsStore &store, const GameEngine &engine)
{
    const QString section = bestResultsSection(engine);
    // the whole table in one save: on the disk it is the old one or the new
    store.batch([&] {
        for (int place = 1; place <= 3; ++place) {
            store.WriteInteger(section, scoreName(place), engine.state().HighScores[place]);
            store.WriteText(section, playerName(place), QString::fromStdString(engine.state().HighScoreNames[place]));
        }
    });
}

void enterBestResult(SettingsStore &store, GameEngine &engine)
{
    // The lock comes first: the batch reads the file afresh as it begins,
    // so the table it changes is the one that no other copy can change
    // before it is saved.
    store.locked([&] {
        store.batch([&] {
            loadBestResults(store, engine);
            engine.placeScoreInTable();
            engine.EnterResult();
            storeBestResults(store, engine);
        });
    });
}

void eraseBestResults(SettingsStore &store, const GameEngine &engine)
{
    store.DeleteSection(bestResultsSection(engine));
}
