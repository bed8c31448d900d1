// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store at the sizes that players and other programs give it,
// printed beside its goals:
//  1. reading: the store opened on files of 1, 4 and 15 MiB of each hostile
//     shape (lines of "[", one long value, a quote that is never closed,
//     300,000 sections) beside a file of 300,000 plain keys: the time to
//     open it and to make the first write. Goal: 15 MiB of anything in 1 s.
//  2. with 0, 1,000 and 100,000 setup schemes and as many statistics
//     sections: a write (the lock, the fresh read, the save; median of 15)
//     of an option and of a game's end, goal 50 ms; the real program's first
//     frame, goal 300 ms; and the memory the file costs at that frame (its
//     peak beyond the peak with an empty file, per byte of file), goal 3.
// Every figure of part 2 comes from a process of its own.
// Run it under Xvfb (DISPLAY set) or with QT_QPA_PLATFORM=offscreen:
//   store_bench [--read-up-to=MiB] [--sizes=0,1000,100000]
#include "BenchProbes.h"
#include "EngineTestAccess.h"
#include "GameSession.h"
#include "IdleHooks.h"
#include "Program.h"
#include "SettingsStore.h"
#include "Statistics.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double msSince(long long start)
{
    return static_cast<double>(monotonicNs() - start) / 1e6;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// ------------------------------------------------------------- reading

QByteArray shaped(const char *shape, qsizetype size)
{
    QByteArray text = "[General]\nSize=100\n";
    text.reserve(size + 64);
    if (std::strcmp(shape, "[ lines") == 0) {
        while (text.size() + 3 <= size)
            text += "[a\n";
    } else if (std::strcmp(shape, "one long value") == 0) {
        text += "[Other]\nlong=";
        text += QByteArray(size - text.size() - 1, 'x');
        text += '\n';
    } else if (std::strcmp(shape, "open quote") == 0) {
        text += "[Other]\nq=\"";
        for (int n = 0; text.size() < size - 24; ++n)
            text += "k" + QByteArray::number(n) + "=v\n";
    } else if (std::strcmp(shape, "sections") == 0) {
        for (int n = 0; text.size() < size - 24; ++n)
            text += "[S" + QByteArray::number(n) + "]\nk=v\n";
    } else {
        for (int n = 0; n < 300000; ++n)
            text += "K" + QByteArray::number(n) + "=" + QByteArray::number(n) + "\n";
    }
    return text;
}

void readFigures(const QString &folder, int upToMiB)
{
    std::printf("reading (goal: 15 MiB of anything in 1000 ms)\n");
    std::printf("  %-16s %9s %10s %12s\n", "shape", "MiB", "open ms", "1st write ms");
    struct Run { const char *shape; qsizetype size; };
    std::vector<Run> runs{{"plain keys", 0}};
    for (const char *shape : {"[ lines", "one long value", "open quote", "sections"})
        for (int mib : {1, 4, 15})
            if (mib <= upToMiB)
                runs.push_back({shape, qsizetype(mib) * 1024 * 1024});
    const QString path = folder + QStringLiteral("/read/Quorvel.ini");
    for (const Run &run : runs) {
        const QByteArray text = shaped(run.shape, run.size);
        writeFile(path, text);
        long long start = monotonicNs();
        double open = 0;
        double write = 0;
        bool ok = false;
        {
            SettingsStore store(path);
            ok = store.ReadInteger(QString(), QStringLiteral("Size"), 0) == 100;
            open = msSince(start);
            start = monotonicNs();
            store.WriteInteger(QString(), QStringLiteral("Size"), 101);
            write = msSince(start);
        }
        ok = ok && SettingsStore(path).ReadInteger(QString(), QStringLiteral("Size"), 0) == 101;
        const bool met = text.size() < 15 * 1024 * 1024 || open + write <= 1000;
        std::printf("  %-16s %9.2f %10.1f %12.1f %s%s\n", run.shape, double(text.size()) / (1024.0 * 1024.0), open,
                    write, ok ? "" : " (values WRONG)", met ? "" : " NOT met");
        std::fflush(stdout);
    }
}

// --------------------------------------------------------- store sizes

QByteArray storeText(int sections)
{
    QByteArray text = "[General]\nBWidth=9\nMusic=0\nSound=0\n\n";
    for (int n = 0; n < sections; ++n)
        text += QStringLiteral("[Setup%1]\n.section=\nName=Scheme %1\nWidth=9\nHeight=9\nGet=5\nPut=3\nColors=6\nInitBalls=3\n\n")
                    .arg(n)
                    .toUtf8();
    for (int n = 0; n < sections; ++n)
        text += "[Statistics" + QByteArray::number(n) + "]\nGames=1\nTotal=50\nBest=50\nScores=50\n\n";
    return text;
}

// Writes of an option and of a game's end: lock, fresh read, save.
int childWrites(const QString &path)
{
    SettingsStore store(path);
    IdleHooks hooks;
    MersenneGenerator random;
    SystemSeedClock clock;
    GameEngine engine(hooks, random, clock);
    std::vector<double> option;
    std::vector<double> game;
    for (int k = 0; k < 15; ++k) {
        long long start = monotonicNs();
        store.WriteInteger(QString(), QStringLiteral("Anim Speed"), k);
        option.push_back(msSince(start));
        start = monotonicNs();
        recordGame(store, engine, 10 * k, 0);
        game.push_back(msSince(start));
    }
    const bool ok = SettingsStore(path).ReadInteger(QString(), QStringLiteral("Anim Speed"), -1) == 14;
    std::printf("RESULT option_ms=%.2f game_ms=%.2f ok=%d\n", median(option), median(game), ok ? 1 : 0);
    return ok ? 0 : 1;
}

// The real program's first frame, timed from t0 (taken by the parent just
// before the start), and its peak memory then.
int childFrame(int argc, char **argv, long long t0, const QString &path)
{
    QApplication app(argc, argv);
    setUpApplication();
    QTimer::singleShot(60000, &app, [] { std::_Exit(3); });
    Program program(path, QDir(QApplication::applicationDirPath()).absolutePath() + QLatin1Char('/'));
    MainWindow &window = program.window;
    FirstFrame probe(&window, [&] {
        const double ms = double(monotonicNs() - t0) / 1e6;
        std::printf("RESULT frame_ms=%.2f hwm_kb=%ld\n", ms, peakKb());
        std::fflush(stdout);
        std::_Exit(0); // the close would write: it is not measured here
    });
    app.installEventFilter(&probe);
    if (!window.start())
        return 4;
    window.show();
    app.exec();
    return 5;
}

double field(const QByteArray &output, const char *name)
{
    const QByteArray key = QByteArray(name) + '=';
    const qsizetype at = output.indexOf(key);
    return at < 0 ? -1 : output.mid(at + key.size()).split(' ').first().trimmed().toDouble();
}

QByteArray runChild(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(300000);
    return child.readAllStandardOutput();
}

void sizeFigures(const QString &folder, const std::vector<int> &sizes)
{
    std::printf("with N setup schemes and N statistics sections\n");
    std::printf("  %8s %8s %11s %11s %12s %14s\n", "N", "MB", "option ms", "game ms", "1st frame ms", "bytes per byte");
    std::printf("  %8s %8s %11s %11s %12s %14s\n", "goal", "", "50", "50", "300", "3");
    double emptyHwm = -1;
    for (const int n : sizes) {
        const QString path = folder + QStringLiteral("/n%1/Bramwick/Quorvel.ini").arg(n);
        const QByteArray text = storeText(n);
        writeFile(path, text);
        std::vector<double> frames;
        std::vector<double> hwms;
        for (int run = 0; run < 3; ++run) {
            writeFile(path, text);
            const QByteArray out = runChild({QStringLiteral("--child=frame"), QString::number(monotonicNs()), path});
            frames.push_back(field(out, "frame_ms"));
            hwms.push_back(field(out, "hwm_kb"));
        }
        writeFile(path, text);
        const QByteArray writes = runChild({QStringLiteral("--child=writes"), path});
        const double hwm = median(hwms);
        if (n == 0)
            emptyHwm = hwm;
        const double perByte = n == 0 || emptyHwm < 0 ? 0 : (hwm - emptyHwm) * 1024.0 / double(text.size());
        std::printf("  %8d %8.1f %11.2f %11.2f %12.1f %14.2f%s\n", n, double(text.size()) / 1e6,
                    field(writes, "option_ms"), field(writes, "game_ms"), median(frames), perByte,
                    field(writes, "ok") == 1 ? "" : "  (values WRONG)");
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--child=writes") == 0 && argc == 3) {
        QCoreApplication app(argc, argv);
        return childWrites(QString::fromLocal8Bit(argv[2]));
    }
    if (argc >= 2 && std::strcmp(argv[1], "--child=frame") == 0 && argc == 4)
        return childFrame(argc, argv, std::atoll(argv[2]), QString::fromLocal8Bit(argv[3]));
    int upTo = 15;
    std::vector<int> sizes{0, 1000, 100000};
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--read-up-to=", 13) == 0)
            upTo = std::atoi(argv[i] + 13);
        if (std::strncmp(argv[i], "--sizes=", 8) == 0) {
            sizes.clear();
            for (const QByteArray &n : QByteArray(argv[i] + 8).split(','))
                sizes.push_back(n.toInt());
        }
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    readFigures(dir.path(), upTo);
    sizeFigures(dir.path(), sizes);
    return 0;
}
