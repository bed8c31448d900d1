// SPDX-License-Identifier: GPL-3.0-or-later
// Game Setup with a great many setup schemes: the time to open the dialog
// (the list read from the file and shown) and to delete the first scheme
// (every later one renumbered, in one save), beside the goal for opening.
// Run it with QT_QPA_PLATFORM=offscreen or under Xvfb:
//     bin/schemes_bench [schemes]      (100000 when not given)
#include "BenchFigures.h"
#include "GameEngine.h"
#include "GameSetupDialog.h"
#include "IdleHooks.h"
#include "Random.h"
#include "SettingsStore.h"
#include "SetupSchemes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

double msSince(long long start)
{
    return static_cast<double>(monotonicNs() - start) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int schemes = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bramwick/Quorvel.ini"));
    QDir().mkpath(dir.filePath(QStringLiteral("Bramwick")));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("[General]\nBWidth=9\n\n");
        for (int n = 0; n < schemes; ++n)
            file.write(QStringLiteral("[Setup%1]\n.section=\nName=Scheme %1\nWidth=9\nHeight=9\nGet=5\nPut=3\nColors=6\nInitBalls=3\n\n")
                           .arg(n)
                           .toUtf8());
    }
    const double megabytes = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);

    long long start = monotonicNs();
    SettingsStore store(path);
    const double openStore = msSince(start);

    IdleHooks hooks;
    MersenneGenerator random;
    SystemSeedClock clock;
    GameEngine engine(hooks, random, clock);
    GameSetupDialog dialog(store, engine.state());

    std::vector<double> opens;
    for (int round = 0; round < 3; ++round) {
        start = monotonicNs();
        dialog.show(); // fills the list and the values, as every opening does
        QApplication::processEvents();
        opens.push_back(msSince(start));
        dialog.hide();
    }
    const double open = median(opens);

    // What "Delete" does once the player said Yes: the delete, then the list anew.
    start = monotonicNs();
    const int deleted = SetupSchemes(store).remove(0, QStringLiteral("Scheme 0"));
    const double remove = msSince(start);
    start = monotonicNs();
    dialog.fillFromGame();
    const double refill = msSince(start);
    const bool renumbered = deleted == 0 && dialog.schemeList()->count() == schemes - 1
        && dialog.schemeList()->itemText(0) == QStringLiteral("Scheme 1");

    std::printf("settings file with %d schemes: %.1f MB\n", schemes, megabytes);
    std::printf("store opened at start-up:         %8.1f ms\n", openStore);
    std::printf("Game Setup opened (median of 3):  %8.1f ms   goal 500 ms: %s\n", open, verdict(open <= 500));
    std::printf("first scheme deleted, one save:   %8.1f ms\n", remove);
    std::printf("list shown again after it:        %8.1f ms\n", refill);
    std::printf("every later scheme moved down:    %s\n", renumbered ? "yes" : "NO");
    return renumbered ? 0 : 1;
}
