// SPDX-License-Identifier: GPL-3.0-or-later
// The first opening of each dialog and of the help, now that each is built
// when first needed: from the command (building it included) to the end of
// its first painted frame, in a program whose window has been up for a
// moment and has opened nothing else; beside it, the same opening of the
// window built beforehand (as it was when every window was built just after
// the main window's first frame), whose first showing costs the same mapping,
// layout and painting. Each opening is a process of its own, started by this
// program; medians of a few. Goal: the building adds less than a frame of a
// 60 Hz screen (16.7 ms), which a player does not see as a delay.
// Run it under Xvfb (DISPLAY set) or with QT_QPA_PLATFORM=offscreen:
//   first_dialogs_bench [--runs=N]
// It starts itself again as first_dialogs_bench --child=<dialog> --settings=<file>.

#include "AboutBox.h"
#include "BenchProbes.h"
#include "BestResultsDialog.h"
#include "GameSetupDialog.h"
#include "HelpViewer.h"
#include "PreferencesDialog.h"
#include "Program.h"
#include "StatisticsDialog.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Opening
{
    const char *name;
    std::function<QWidget *(MainWindow &)> build; // builds it on first use
    std::function<void(QWidget *)> show = [](QWidget *w) { w->show(); };
};

const std::vector<Opening> &openings()
{
    static const std::vector<Opening> list = {
        {"Game Setup", [](MainWindow &w) { return w.gameSetupDialog(); }},
        {"Best results", [](MainWindow &w) { return w.bestResultsDialog(); }},
        {"Preferences", [](MainWindow &w) { return w.preferencesDialog(); }},
        {"Statistics", [](MainWindow &w) { return w.statisticsDialog(); }},
        {"About", [](MainWindow &w) { return w.aboutBox(); }},
        {"Help", [](MainWindow &w) { return w.helpViewer(); },
         [](QWidget *h) { static_cast<HelpViewer *>(h)->showContents(); }},
    };
    return list;
}

int child(int argc, char *argv[], const std::string &name, const QString &settingsFile, bool builtBefore)
{
    QApplication app(argc, argv);
    setUpApplication();
    QTimer::singleShot(30000, &app, [] {
        std::fprintf(stderr, "first_dialogs_bench child: not finished in time\n");
        std::_Exit(3);
    });
    Program program(settingsFile, QDir(QApplication::applicationDirPath()).absolutePath() + QLatin1Char('/'));
    MainWindow &window = program.window;
    {
        QEventLoop frameLoop;
        FirstFrame probe(&window, [&] { frameLoop.quit(); });
        app.installEventFilter(&probe);
        if (!window.start())
            return 4;
        window.show();
        if (!probe.seen())
            frameLoop.exec();
        app.removeEventFilter(&probe);
    }
    for (const Opening &o : openings()) {
        if (name != o.name)
            continue;
        // built with the window, as the program once built them all
        if (builtBefore)
            o.build(window);
        // the sound has opened and the start-up is over
        runEvents(1500);
        long long t0 = 0;
        QWidget *shown = nullptr;
        QEventLoop frameLoop;
        // the probe watches the window that the command shows; it is known
        // only once the command has built it, so it watches every paint
        struct AnyFirstPaint : QObject
        {
            QWidget *const *target;
            std::function<void()> done;
            bool seen = false;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (!seen && *target && event->type() == QEvent::Paint && watched->isWidgetType()
                    && static_cast<QWidget *>(watched)->window() == *target) {
                    seen = true;
                    QTimer::singleShot(0, this, [this] { done(); });
                }
                return false;
            }
        } watch;
        watch.target = &shown;
        double ms = -1;
        watch.done = [&] {
            ms = double(monotonicNs() - t0) / 1e6;
            frameLoop.quit();
        };
        app.installEventFilter(&watch);
        t0 = monotonicNs();
        QWidget *built = o.build(window);
        const long long tBuilt = monotonicNs();
        shown = built;
        o.show(built);
        if (!watch.seen)
            frameLoop.exec();
        std::printf("RESULT ms=%.3f built_ms=%.3f\n", ms, double(tBuilt - t0) / 1e6);
        std::fflush(stdout);
        std::_Exit(0);
    }
    return 5;
}

// The figures of one window: opened when first needed, and shown when it
// was built beforehand.
struct Figures
{
    std::vector<double> firstUse, builtBefore;
};

double runChild(const std::string &self, const char *name, const std::string &settings, bool builtBefore)
{
    const std::string command = "'" + self + "' '--child=" + name + "' '--settings=" + settings + "'" +
                                (builtBefore ? " --built-before" : "") + " 2>/dev/null";
    FILE *out = popen(command.c_str(), "r");
    if (!out)
        return -1;
    char line[256];
    double ms = -1;
    while (std::fgets(line, sizeof line, out)) {
        if (std::strncmp(line, "RESULT ms=", 10) == 0)
            ms = std::atof(line + 10);
    }
    pclose(out);
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    std::string childName;
    std::string settings;
    int runs = 5;
    bool builtBefore = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--built-before")
            builtBefore = true;
        if (a.rfind("--child=", 0) == 0)
            childName = a.substr(8);
        else if (a.rfind("--settings=", 0) == 0)
            settings = a.substr(11);
        else if (a.rfind("--runs=", 0) == 0)
            runs = std::max(1, std::atoi(a.c_str() + 7));
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!childName.empty())
        return child(argc, argv, childName, QString::fromStdString(settings), builtBefore);

    char pattern[] = "/tmp/quorvel-dbench-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string self = selfPath();
    std::vector<Figures> figures(openings().size());
    int failures = 0;
    int serial = 0;
    // the dialogs take turns, so that a busy moment of the machine does not
    // fall on one of them only
    for (int i = 0; i < runs; ++i) {
        for (size_t k = 0; k < openings().size(); ++k) {
            for (bool before : {false, true}) {
                const std::string file = std::string(pattern) + "/settings-" + std::to_string(++serial) + ".ini";
                const double ms = runChild(self, openings()[k].name, file, before);
                ms < 0 ? void(++failures) : (before ? figures[k].builtBefore : figures[k].firstUse).push_back(ms);
            }
        }
    }
    std::printf("First opening of each window, from the command to its first painted frame, median of %d\n", runs);
    std::printf("  %-14s %12s %14s %10s\n", "", "built then", "built before", "building");
    bool met = true;
    for (size_t k = 0; k < openings().size(); ++k) {
        const Figures &f = figures[k];
        if (f.firstUse.empty() || f.builtBefore.empty())
            continue;
        const double now = median(f.firstUse);
        const double before = median(f.builtBefore);
        // what building it on first use adds to an opening
        met = met && now - before <= 16.7;
        std::printf("  %-14s %9.2f ms %11.2f ms %+7.2f ms\n", openings()[k].name, now, before, now - before);
    }
    std::printf("  goal: building on first use adds less than a frame (16.7 ms) to each opening   %s\n", verdict(met));
    std::string remove = std::string("rm -rf '") + pattern + "'";
    if (std::system(remove.c_str()) != 0)
        ++failures;
    if (failures > 0) {
        std::printf("%d run(s) failed\n", failures);
        return 1;
    }
    return 0;
}
