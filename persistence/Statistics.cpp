// SPDX-License-Identifier: GPL-3.0-or-later
#include "Statistics.h"

#include "BestResults.h"

#include <QStringList>

#include <algorithm>

namespace {

// Keeps running game statistics per board setup, one store section for each setup and a separate
// one for hinted games. Recording a game reads the stored record, adds the score and streak in
// memory and writes all five values back. Values are brought into range both when read and when
// added, so the mean and median work on bounded numbers whatever the file holds. The total and
// best cover the whole record, while the median sees just the most recent scores.
const QString kGames = QStringLiteral("Games");
const QString kTotal = QStringLiteral("Total");
const QString kBest = QStringLiteral("Best");
const QString kBestStreak = QStringLiteral("Best Streak");
const QString kScores = QStringLiteral("Scores");

} // namespace

int32_t SetupStatistics::mean() const
{
    // Whole-number division drops the fraction: a total of 20 over 3 games gives 6.
    return games > 0 ? static_cast<int32_t>(total / games) : 0;
}

int32_t SetupStatistics::median() const
{
    if (recent.empty())
        return 0;
    // Sorts a copy, because the order of recent is the order of play, which add() relies on to
    // drop the oldest scores.
    std::vector<int32_t> sorted = recent;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t mid = sorted.size() / 2;
    if (sorted.size() % 2 == 1)
        return sorted[mid];
    // An even count takes the mean of the middle two: 40, 10, 30, 20 sorts to 10, 20, 30, 40, mid
    // is 2, and (20 + 30) / 2 gives 25. The sum is made in 64 bits so that it cannot overflow.
    return static_cast<int32_t>((int64_t(sorted[mid - 1]) + sorted[mid]) / 2);
}

void SetupStatistics::add(int32_t score, int32_t streak)
{
    // Clamped first, so that total, best and recent all take the same bounded score.
    score = std::clamp(score, 0, GameState::MaxScore);
    if (games < INT32_MAX)
        ++games;
    total += score;
    best = std::max(best, score);
    bestStreak = std::max(bestStreak, std::clamp(streak, 0, GameState::MaxStreak));
    recent.push_back(score);
    if (recent.size() > std::size_t(KeptScores))
        recent.erase(recent.begin(), recent.end() - KeptScores);
}

QString statisticsSection(const GameEngine &engine, bool hinted)
{
    // the digits that name the setup's best results, so that both follow
    // the same setups
    const QString section = QStringLiteral("Statistics") + bestResultsSection(engine).mid(2);
    return hinted ? QStringLiteral("Hinted") + section : section;
}

SetupStatistics readStatistics(SettingsStore &store, const GameEngine &engine, bool hinted)
{
    const QString section = statisticsSection(engine, hinted);
    SetupStatistics s;
    store.reading([&] {
        // Read before the total, whose upper bound depends on it.
        s.games = std::max(0, store.ReadInteger(section, kGames, 0));
        s.best = std::clamp(store.ReadInteger(section, kBest, 0), 0, GameState::MaxScore);
        s.bestStreak = std::clamp(store.ReadInteger(section, kBestStreak, 0), 0, GameState::MaxStreak);
        bool ok = false;
        // Kept as text because the total can outgrow the 32 bits of ReadInteger; text that is not
        // a number counts as 0.
        const qlonglong total = store.ReadText(section, kTotal, QString()).toLongLong(&ok);
        // no total can pass what the games could have scored
        s.total = ok ? std::clamp<int64_t>(total, 0, int64_t(s.games) * GameState::MaxScore) : 0;
        const QStringList scores = store.ReadText(section, kScores, QString()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &text : scores) {
            const int value = text.toInt(&ok);
            // A bad entry is skipped on its own: "12 x 30" gives 12 and 30.
            if (ok && value >= 0 && value <= GameState::MaxScore)
                s.recent.push_back(value);
        }
        if (s.recent.size() > std::size_t(SetupStatistics::KeptScores))
            s.recent.erase(s.recent.begin(), s.recent.end() - SetupStatistics::KeptScores);
    });
    return s;
}

void recordGame(SettingsStore &store, const GameEngine &engine, int32_t score, int32_t streak, bool hinted)
{
    const QString section = statisticsSection(engine, hinted);
    // The lock first, then the batch's fresh read: the record added to is
    // the one on the disk, which no other copy can change before it is saved.
    store.locked([&] {
        store.batch([&] {
            SetupStatistics s = readStatistics(store, engine, hinted);
            s.add(score, streak);
            QStringList scores;
            for (int32_t value : s.recent)
                scores << QString::number(value);
            store.WriteInteger(section, kGames, s.games);
            store.WriteText(section, kTotal, QString::number(s.total));
            store.WriteInteger(section, kBest, s.best);
            store.WriteInteger(section, kBestStreak, s.bestStreak);
            store.WriteText(section, kScores, scores.join(QLatin1Char(' ')));
        });
    });
}

void clearStatistics(SettingsStore &store, const GameEngine &engine)
{
    // A setup without a stored record is no error: DeleteSection then returns false, which is
    // ignored here.
    store.DeleteSection(statisticsSection(engine));
}
