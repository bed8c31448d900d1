// SPDX-License-Identifier: GPL-3.0-or-later
// A second copy of the program, as far as the store is concerned: opens the
// store at a path, does one read or write, and exits.
//   StoreTool write <path> <section> <name> <text>
//   StoreTool read <path> <section> <name>      prints the text, or <missing>
//   StoreTool write-at <path> <section> <count> <ms>
//                                               at <ms> since the epoch, writes
//                                               V0 .. V<count-1> into section,
//                                               each as its own write, each
//                                               value "<section>:<index>"
//   StoreTool result <path> <score> <name>      ends a game on the default setup
//   StoreTool game <path> <score> <streak>      adds a game to the default
//                                               setup's statistics
//   StoreTool save-scheme <path> <name> <width> saves a scheme as Game Setup does
//   StoreTool add-slowly <path> <section> <name> <ms>
//                                               under the lock: reads the
//                                               value, prints "held", waits
//                                               <ms>, writes it plus one
//   StoreTool delete-scheme <path> <shown> <name>
//                                               deletes the scheme that a stale
//                                               list showed as number <shown>;
//                                               prints the number deleted
#include "EngineStore.h"
#include "BestResults.h"
#include "EngineTestAccess.h"
#include "Statistics.h"
#include "IdleHooks.h"
#include "SettingsStore.h"
#include "SetupSchemes.h"

#include <QDateTime>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc < 5)
        return 2;
    try {
        SettingsStore store(QString::fromLocal8Bit(argv[2]));
        if (std::strcmp(argv[1], "result") == 0) {
            IdleHooks hooks;
            MersenneGenerator random;
            SystemSeedClock clock;
            GameEngine engine(hooks, random, clock);
            testState(engine).Score = std::atoi(argv[3]);
            testState(engine).PlayerName = argv[4];
            enterBestResultInto(store, engine);
            return 0;
        }
        if (std::strcmp(argv[1], "game") == 0) {
            // a game of the default setup: score, then streak
            IdleHooks hooks;
            MersenneGenerator random;
            SystemSeedClock clock;
            GameEngine engine(hooks, random, clock);
            recordGame(store, engine, std::atoi(argv[3]), std::atoi(argv[4]));
            return 0;
        }
        if (std::strcmp(argv[1], "save-scheme") == 0 && argc == 5) {
            const int width = std::atoi(argv[4]);
            SetupSchemes(store).saveAs(QString::fromLocal8Bit(argv[3]), {width, 9, 5, 3, 6, 3});
            return 0;
        }
        if (std::strcmp(argv[1], "delete-scheme") == 0 && argc == 5) {
            std::printf("%d", SetupSchemes(store).remove(std::atoi(argv[3]), QString::fromLocal8Bit(argv[4])));
            return 0;
        }
        if (std::strcmp(argv[1], "add-slowly") == 0 && argc == 6) {
            const QString section = QString::fromLocal8Bit(argv[3]);
            const QString name = QString::fromLocal8Bit(argv[4]);
            store.locked([&] {
                const int32_t value = store.ReadInteger(section, name, 0);
                std::printf("held\n");
                std::fflush(stdout);
                QThread::msleep(static_cast<unsigned long>(std::atoi(argv[5])));
                store.WriteInteger(section, name, value + 1);
            });
            return 0;
        }
        if (std::strcmp(argv[1], "write-at") == 0 && argc == 6) {
            const QString section = QString::fromLocal8Bit(argv[3]);
            const int count = std::atoi(argv[4]);
            const qint64 at = std::atoll(argv[5]);
            while (QDateTime::currentMSecsSinceEpoch() < at)
                QThread::usleep(200);
            for (int i = 0; i < count; ++i)
                store.WriteText(section, QStringLiteral("V%1").arg(i), section + QStringLiteral(":%1").arg(i));
            return 0;
        }
        const QString section = QString::fromLocal8Bit(argv[3]);
        const QString name = QString::fromLocal8Bit(argv[4]);
        if (std::strcmp(argv[1], "write") == 0 && argc == 6) {
            store.WriteText(section, name, QString::fromLocal8Bit(argv[5]));
            return 0;
        }
        if (std::strcmp(argv[1], "read") == 0) {
            std::printf("%s", store.ReadText(section, name, QStringLiteral("<missing>")).toUtf8().constData());
            return 0;
        }
    } catch (const StoreError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 2;
}
