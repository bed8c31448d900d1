// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window costs, printed with its goals:
//  1. start-up, from the moment the program is started to its first painted
//     frame, and peak memory (VmHWM) at that frame; the real main window (as
//     main() builds it, with a settings file in a temporary folder) against a
//     bare Qt window with one widget (the bare_window program beside this
//     one). Every start is a process of its own, started by this program with
//     the CLOCK_MONOTONIC time taken just before it; medians of a few starts.
//     Goals: at most 1.5 x the bare window's time and 15 MB (2^20 bytes) more
//     memory;
//  2. CPU over wall time while a ball walks 10 cells at AnimSpeed 100 and the
//     next balls are put: goal at most 5 % (the waits sleep);
//  3. CPU over wall time while a selected ball jumps and nothing else
//     happens, the music playing: goal at most 1 % of one core;
//  4. a turn with the real window's hooks at AnimSpeed 0 (a ball selected
//     and moved one cell, the next balls put, the lines checked, all drawn):
//     its time and its heap allocations (every malloc of the process, Qt's
//     included), medians over many turns; goal at most 100 us.
// The first frame as the X server sees it, the memory with the music
// playing and the closing are x_window_bench's.
// CPU is the whole process's (every thread, the audio thread's mixing too),
// from getrusage. The sounds play on SDL's dummy driver. Run it under Xvfb
// (DISPLAY set) or with QT_QPA_PLATFORM=offscreen:
//   window_bench [--runs=N] [--seconds=S] [--parts=start,move,jump,turn]
// --parts measures only those named (all by default).
// It starts itself again as window_bench --child=<start|move|jump|turn>.

#include "BenchProbes.h"
#include "BoardView.h"
#include "EngineTestAccess.h"
#include "GameSession.h"
#include "HelpViewer.h"
#include "MainMenu.h"
#include "Program.h"
#include "SettingsStore.h"
#include "StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern char **environ;

// Every heap allocation of the process, counted on its way to glibc's own.
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *p, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *p);
}

namespace {
std::atomic<long> g_allocations{0};
}

extern "C" {
void *malloc(size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void *calloc(size_t count, size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void *realloc(void *p, size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void *memalign(size_t alignment, size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
void *aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}
int posix_memalign(void **out, size_t alignment, size_t size)
{
    void *p = memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
void free(void *p)
{
    __libc_free(p);
}
}

namespace {

// ------------------------------------------------------------------ children


void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The program's windows, built as main() builds them.
using MainProgram = Program;

QString programDir()
{
    return QDir(QApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
}

// A child that cannot finish says so and ends, rather than hang the bench
// (a message box left open, a window never painted).
void armWatchdog(int seconds)
{
    QTimer::singleShot(seconds * 1000, qApp, [] {
        std::fprintf(stderr, "window_bench child: not finished in time\n");
        std::fflush(stderr);
        std::_Exit(3);
    });
}

int fail(const char *what)
{
    std::fprintf(stderr, "window_bench child: %s\n", what);
    return 4;
}

// Start-up: from t0 (taken by the parent just before the start) to the first
// painted frame, with the times at which the window was built and shown.
int childStart(int argc, char *argv[], long long t0, const QString &settingsFile)
{
    QApplication app(argc, argv);
    setUpApplication();
    const long long tApp = monotonicNs();
    armWatchdog(30);

    MainProgram program(settingsFile, programDir());
    MainWindow &window = program.window;
    const long long tBuilt = monotonicNs();

    FirstFrame probe(&window, [&] {
        const long long tFrame = monotonicNs();
        const long hwm = peakKb();
        auto ms = [t0](long long t) { return double(t - t0) / 1e6; };
        std::printf("RESULT frame_ms=%.2f hwm_kb=%ld app_ms=%.2f built_ms=%.2f platform=%s music=%d\n", ms(tFrame), hwm,
                    ms(tApp), ms(tBuilt), qPrintable(QGuiApplication::platformName()),
                    window.menu()->musicAction->isChecked() ? 1 : 0);
        std::fflush(stdout);
        window.close();
    });
    app.installEventFilter(&probe);

    if (!window.start())
        return fail("the main window did not start");
    window.show();
    app.exec();
    return probe.seen() ? 0 : fail("no frame painted");
}

// Writes what the move and jump runs need into a fresh store: AnimSpeed 100,
// and the music off for the move, so that its figure is of the waits.
void prepareStore(const QString &settingsFile, bool music = false, int animSpeed = 100)
{
    SettingsStore store(settingsFile);
    store.WriteInteger(QString(), QStringLiteral("Anim Speed"), animSpeed);
    store.WriteBool(QString(), QStringLiteral("Music"), music);
}

// Builds the main window, shows it and waits for its first frame and a
// moment more, so that start-up work is over before anything is measured.
bool showAndSettle(MainProgram &program)
{
    MainWindow &window = program.window;
    QEventLoop frameLoop;
    FirstFrame probe(&window, [&] { frameLoop.quit(); });
    qApp->installEventFilter(&probe);
    if (!program.window.start())
        return false;
    window.show();
    if (!probe.seen())
        frameLoop.exec();
    qApp->removeEventFilter(&probe);
    runEvents(500);
    return true;
}

// An empty board with one ball at (0, 0).
bool oneBallBoard(MainWindow &window)
{
    GameEngine &e = writableEngine(window.session()->engine());
    if (e.state().BWidth < 6 || e.state().BHeight < 6 || e.state().AnimSpeed != 100)
        return false;
    for (auto &column : testState(e).Board)
        column.fill(0);
    testState(e).Board[0][0] = 1;
    testState(e).Score = 0; // no aimed puts: the next balls fall at random
    window.board()->RedrawBoard();
    return true;
}

void clickCell(MainWindow &window, int col, int row)
{
    window.board()->setCurrentCell(col, row);
    window.session()->clickCell();
}

// A move of 10 steps: the ball walks from (0, 0) to (5, 5) on an otherwise
// empty board, then the next balls are put; the CPU and wall time of the
// click that moves it.
int childMove(int argc, char *argv[], const QString &settingsFile)
{
    prepareStore(settingsFile);
    QApplication app(argc, argv);
    setUpApplication();
    armWatchdog(60);
    MainProgram program(settingsFile, programDir());
    MainWindow &window = program.window;
    if (!showAndSettle(program))
        return fail("the main window did not start");
    if (!oneBallBoard(window))
        return fail("unexpected board setup or speed");
    GameEngine &e = writableEngine(window.session()->engine());

    clickCell(window, 0, 0);
    if (!e.state().Selected)
        return fail("the ball was not selected");
    runEvents(100);

    const Span move = measured([&] { clickCell(window, 5, 5); });

    if (e.state().Board[5][5] != 1 || e.state().Selected)
        return fail("the ball did not arrive");
    // ten steps of 6 * AnimSpeed / 10 ms, then a put of AnimSpeed / 2 ms per ball
    const int waits = 10 * (6 * e.state().AnimSpeed / 10) + e.state().NPut * (e.state().AnimSpeed / 2);
    std::printf("RESULT wall_ms=%.2f cpu_ms=%.2f waits_ms=%d sound=%d platform=%s\n", move.wallMs,
                move.cpuMs, waits, window.menu()->soundAction->isChecked() ? 1 : 0,
                qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    window.close();
    return 0;
}

// The window at rest for some seconds, then the same time with a ball
// selected and jumping.
int childJump(int argc, char *argv[], const QString &settingsFile, int seconds)
{
    prepareStore(settingsFile, true);
    QApplication app(argc, argv);
    setUpApplication();
    armWatchdog(2 * seconds + 60);
    MainProgram program(settingsFile, programDir());
    MainWindow &window = program.window;
    if (!showAndSettle(program))
        return fail("the main window did not start");
    if (!oneBallBoard(window))
        return fail("unexpected board setup or speed");
    if (window.findChild<QTimer *>(QStringLiteral("jumpTimer"))->isActive())
        return fail("the jump timer runs with no ball selected");

    const Span idle = measured([&] { runEvents(seconds * 1000); });

    int ticks = 0;
    QObject::connect(window.findChild<QTimer *>(QStringLiteral("jumpTimer")), &QTimer::timeout, [&ticks] { ++ticks; });
    clickCell(window, 0, 0);
    if (!window.session()->engine().state().Selected || !window.findChild<QTimer *>(QStringLiteral("jumpTimer"))->isActive())
        return fail("the ball does not jump");

    const Span jumping = measured([&] { runEvents(seconds * 1000); });

    std::printf("RESULT idle_wall_ms=%.2f idle_cpu_ms=%.2f wall_ms=%.2f cpu_ms=%.2f ticks=%d interval_ms=%d sound=%d "
                "music=%d platform=%s\n",
                idle.wallMs, idle.cpuMs, jumping.wallMs, jumping.cpuMs,
                ticks, window.findChild<QTimer *>(QStringLiteral("jumpTimer"))->interval(), window.menu()->soundAction->isChecked() ? 1 : 0,
                window.menu()->musicAction->isChecked() ? 1 : 0, qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    window.close();
    return 0;
}

// Turns at AnimSpeed 0 through the window: a ball with a free cell beside it
// is selected and moved there; the board is emptied (outside the measure)
// before it could fill up.
int childTurn(int argc, char *argv[], const QString &settingsFile, int turns)
{
    prepareStore(settingsFile, false, 0);
    QApplication app(argc, argv);
    setUpApplication();
    armWatchdog(120);
    MainProgram program(settingsFile, programDir());
    MainWindow &window = program.window;
    if (!showAndSettle(program))
        return fail("the main window did not start");
    GameEngine &e = writableEngine(window.session()->engine());
    if (e.state().AnimSpeed != 0)
        return fail("unexpected speed");
    std::vector<double> us;
    std::vector<double> allocations;
    std::vector<double> paintUs;
    std::vector<double> paintAllocations;
    for (int t = 0; t < turns; ++t) {
        int free = 0;
        for (int c = 0; c < e.state().BWidth; ++c)
            for (int r = 0; r < e.state().BHeight; ++r)
                free += e.state().Board[c][r] == 0;
        if (free < 12) {
            for (auto &column : testState(e).Board)
                column.fill(0);
            testState(e).Board[t % e.state().BWidth][0] = 1 + t % e.state().NColors;
            window.board()->RedrawBoard();
            runEvents(5);
        }
        int fromC = -1, fromR = -1, toC = -1, toR = -1;
        for (int c = 0; c < e.state().BWidth && fromC < 0; ++c) {
            for (int r = 0; r < e.state().BHeight && fromC < 0; ++r) {
                if (e.state().Board[c][r] <= 0)
                    continue;
                const int next[4][2] = {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}};
                for (const auto &n : next) {
                    if (n[0] >= 0 && n[1] >= 0 && n[0] < e.state().BWidth && n[1] < e.state().BHeight && e.state().Board[n[0]][n[1]] == 0) {
                        fromC = c, fromR = r, toC = n[0], toR = n[1];
                        break;
                    }
                }
            }
        }
        if (fromC < 0)
            return fail("no ball can move");
        const long a0 = g_allocations.load();
        const long long t0 = monotonicNs();
        clickCell(window, fromC, fromR);
        clickCell(window, toC, toR);
        const long long t1 = monotonicNs();
        const long a1 = g_allocations.load();
        // the paint that shows the turn, which the window makes once the
        // click has returned: everything posted is handled now
        QCoreApplication::sendPostedEvents();
        const long long t2 = monotonicNs();
        allocations.push_back(double(a1 - a0));
        us.push_back(double(t1 - t0) / 1e3);
        paintUs.push_back(double(t2 - t1) / 1e3);
        paintAllocations.push_back(double(g_allocations.load() - a1));
        if (e.state().Selected)
            return fail("the ball did not move");
        runEvents(1);
    }
    std::printf("RESULT turn_us=%.1f allocations=%.0f paint_us=%.1f paint_allocations=%.0f platform=%s\n", median(us),
                median(allocations), median(paintUs), median(paintAllocations),
                qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    window.close();
    return 0;
}

// -------------------------------------------------------------------- parent

using Result = std::map<std::string, std::string>;

// Starts a program with its output on a pipe and returns the pairs of its
// RESULT line; empty when it failed.
Result runChild(std::vector<std::string> args)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);

    // the start time goes on the command line, taken as late as possible
    for (std::string &a : args) {
        if (a == "--t0=")
            a += std::to_string(monotonicNs());
    }
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string output;
    if (spawned == 0) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
            output.append(buffer, size_t(n));
    }
    close(fds[0]);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return {};
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s %s failed (status %d)\n", args[0].c_str(), args.size() > 1 ? args[1].c_str() : "",
                     status);
        return {};
    }

    Result result;
    const size_t at = output.find("RESULT ");
    if (at == std::string::npos)
        return {};
    const size_t end = output.find('\n', at);
    std::string line = output.substr(at + 7, end == std::string::npos ? std::string::npos : end - at - 7);
    size_t pos = 0;
    while (pos < line.size()) {
        size_t space = line.find(' ', pos);
        if (space == std::string::npos)
            space = line.size();
        const std::string pair = line.substr(pos, space - pos);
        const size_t eq = pair.find('=');
        if (eq != std::string::npos)
            result[pair.substr(0, eq)] = pair.substr(eq + 1);
        pos = space + 1;
    }
    return result;
}

double number(const Result &r, const char *key)
{
    const auto it = r.find(key);
    return it == r.end() ? 0.0 : std::atof(it->second.c_str());
}

std::string text(const Result &r, const char *key)
{
    const auto it = r.find(key);
    return it == r.end() ? std::string("?") : it->second;
}

struct StartFigures
{
    std::vector<double> ms;
    std::vector<double> mb;
    std::vector<double> appMs;
    std::vector<double> builtMs;
    std::string platform = "?";
    std::string music = "?";

    void add(const Result &r)
    {
        ms.push_back(number(r, "frame_ms"));
        mb.push_back(number(r, "hwm_kb") / 1024.0);
        if (r.count("built_ms")) {
            appMs.push_back(number(r, "app_ms"));
            builtMs.push_back(number(r, "built_ms"));
        }
        platform = text(r, "platform");
        if (r.count("music"))
            music = text(r, "music") == "1" ? "on" : "off";
    }

    void print(const char *name) const
    {
        if (ms.empty()) {
            std::printf("  %-28s no start succeeded\n", name);
            return;
        }
        const auto [lo, hi] = std::minmax_element(ms.begin(), ms.end());
        std::printf("  %-28s %7.1f ms (%.1f to %.1f)   peak %6.1f MB", name, median(ms), *lo, *hi, median(mb));
        if (!builtMs.empty())
            std::printf("   [Qt up at %.1f ms, window built at %.1f ms, music %s]", median(appMs), median(builtMs),
                        music.c_str());
        std::printf("\n");
    }
};

int parentMain(const std::string &self, int runs, int seconds, const std::string &parts)
{
    auto wanted = [&parts](const char *part) {
        return parts.empty() || ("," + parts + ",").find(std::string(",") + part + ",") != std::string::npos;
    };
    const std::string dir = std::filesystem::path(self).parent_path().string();
    const std::string bare = dir + "/bare_window";
    char pattern[] = "/tmp/quorvel-wbench-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string temp = pattern;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    int failures = 0;
    int serial = 0;
    auto freshSettings = [&] { return "--settings=" + temp + "/settings-" + std::to_string(++serial) + ".ini"; };

    // The kinds of start take turns, so that a busy moment of the machine
    // does not fall on one kind only. Besides the main window as a first run
    // starts it, two variants show what the music costs: its option off (the
    // piece is still opened, as the option can be turned on at any time), and
    // a music file that is missing, so that no sound font is ever loaded.
    struct Variant
    {
        const char *name;
        const char *key; // a value written to the store before the start
        const char *value;
        StartFigures figures;
    };
    std::vector<Variant> variants = {
        {"main window", nullptr, nullptr, {}},
        {"main window, music off", "Music", "0", {}},
        {"main window, no music file", "MIDI Music", "/nonexistent/Quorvel.mid", {}},
    };
    StartFigures bareFig;
    for (int i = 0; i < runs && wanted("start"); ++i) {
        Result r = runChild({bare, "--t0="});
        r.empty() ? void(++failures) : bareFig.add(r);
        for (Variant &v : variants) {
            const std::string settings = freshSettings();
            if (v.key) {
                SettingsStore store(QString::fromStdString(settings.substr(std::strlen("--settings="))));
                store.WriteText(QString(), QString::fromLatin1(v.key), QString::fromLatin1(v.value));
            }
            r = runChild({self, "--child=start", "--t0=", settings});
            r.empty() ? void(++failures) : v.figures.add(r);
        }
    }

    const StartFigures &mainFig = variants.front().figures;
    if (wanted("start"))
        std::printf("Start-up to the first painted frame, platform %s, median of %d starts each\n", mainFig.platform.c_str(),
                runs);
    if (wanted("start")) {
        bareFig.print("bare window (one widget)");
        for (const Variant &v : variants)
            v.figures.print(v.name);
    }
    if (!bareFig.ms.empty() && !mainFig.ms.empty()) {
        const double ratio = median(mainFig.ms) / median(bareFig.ms);
        const double extra = median(mainFig.mb) - median(bareFig.mb);
        std::printf("  time: %.2f x the bare window            goal at most 1.5 x    %s\n", ratio, verdict(ratio <= 1.5));
        std::printf("  memory: %+.1f MB over the bare window   goal at most +15 MB   %s\n", extra,
                    verdict(extra <= 15.0));
        for (size_t k = 1; k < variants.size(); ++k) {
            const StartFigures &f = variants[k].figures;
            if (!f.ms.empty())
                std::printf("  %s: %.2f x, %+.1f MB\n", variants[k].name, median(f.ms) / median(bareFig.ms),
                            median(f.mb) - median(bareFig.mb));
        }
    }

    std::vector<double> shares;
    if (wanted("move"))
        std::printf("\nA move of 10 steps at AnimSpeed 100, then the next balls put (music off)\n");
    for (int i = 0; i < std::max(3, runs / 2) && wanted("move"); ++i) {
        const Result r = runChild({self, "--child=move", freshSettings()});
        if (r.empty()) {
            ++failures;
            continue;
        }
        const double share = 100.0 * number(r, "cpu_ms") / number(r, "wall_ms");
        shares.push_back(share);
        std::printf("  wall %7.1f ms (waits %s ms)  CPU %6.1f ms  %5.2f %%  sound %s\n", number(r, "wall_ms"),
                    text(r, "waits_ms").c_str(), number(r, "cpu_ms"), share, text(r, "sound") == "1" ? "on" : "off");
    }
    if (!shares.empty())
        std::printf("  median %.2f %% of the wall time    goal at most 5 %%   %s\n", median(shares),
                    verdict(median(shares) <= 5.0));

    std::vector<double> jump;
    std::vector<double> idle;
    if (wanted("jump"))
        std::printf("\nA selected ball jumping, %d s, against the window at rest, %d s (music on)\n", seconds,
                    seconds);
    for (int i = 0; i < 2 && wanted("jump"); ++i) {
        const Result r = runChild({self, "--child=jump", freshSettings(), "--seconds=" + std::to_string(seconds)});
        if (r.empty()) {
            ++failures;
            continue;
        }
        const double idleShare = 100.0 * number(r, "idle_cpu_ms") / number(r, "idle_wall_ms");
        const double share = 100.0 * number(r, "cpu_ms") / number(r, "wall_ms");
        idle.push_back(idleShare);
        jump.push_back(share);
        std::printf("  at rest %5.2f %%   jumping %5.2f %% (CPU %.1f ms in %.0f ms, %s ticks of %s ms)  sound %s, "
                    "music %s\n",
                    idleShare, share, number(r, "cpu_ms"), number(r, "wall_ms"), text(r, "ticks").c_str(),
                    text(r, "interval_ms").c_str(), text(r, "sound") == "1" ? "on" : "off",
                    text(r, "music") == "1" ? "on" : "off");
    }
    if (!jump.empty())
        std::printf("  median jumping %.2f %% of one core (at rest %.2f %%)   goal at most 1 %%   %s\n", median(jump),
                    median(idle), verdict(median(jump) <= 1.0));

    std::vector<double> turnUs;
    std::vector<double> turnAllocations;
    std::vector<double> paintUs;
    if (wanted("turn"))
        std::printf("\nA turn through the window at AnimSpeed 0 (median of 300 turns a run)\n");
    for (int i = 0; i < 3 && wanted("turn"); ++i) {
        const Result r = runChild({self, "--child=turn", freshSettings(), "--turns=300"});
        if (r.empty()) {
            ++failures;
            continue;
        }
        turnUs.push_back(number(r, "turn_us"));
        turnAllocations.push_back(number(r, "allocations"));
        paintUs.push_back(number(r, "paint_us"));
        std::printf("  turn %8.1f us %6.0f allocations   then its paint %8.1f us %6.0f allocations\n",
                    number(r, "turn_us"), number(r, "allocations"), number(r, "paint_us"),
                    number(r, "paint_allocations"));
    }
    if (!turnUs.empty())
        std::printf("  median %.1f us a turn, %.0f allocations   goal at most 100 us   %s\n"
                    "  (the one paint that shows it afterwards: median %.1f us, not part of the goal)\n",
                    median(turnUs), median(turnAllocations), verdict(median(turnUs) <= 100.0), median(paintUs));

    std::error_code ignored;
    std::filesystem::remove_all(temp, ignored);
    if (failures > 0) {
        std::printf("\n%d run(s) failed; their figures are missing\n", failures);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    std::string child;
    long long t0 = 0;
    QString settings;
    int runs = 5;
    int seconds = 5;
    int turns = 300;
    std::string parts;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--child=", 0) == 0)
            child = a.substr(8);
        else if (a.rfind("--t0=", 0) == 0)
            t0 = std::atoll(a.c_str() + 5);
        else if (a.rfind("--settings=", 0) == 0)
            settings = QString::fromStdString(a.substr(11));
        else if (a.rfind("--runs=", 0) == 0)
            runs = std::max(1, std::atoi(a.c_str() + 7));
        else if (a.rfind("--seconds=", 0) == 0)
            seconds = std::max(1, std::atoi(a.c_str() + 10));
        else if (a.rfind("--turns=", 0) == 0)
            turns = std::max(1, std::atoi(a.c_str() + 8));
        else if (a.rfind("--parts=", 0) == 0)
            parts = a.substr(8);
    }

    if (child.empty())
        return parentMain(selfPath(), runs, seconds, parts);

    // the parent sets the dummy driver; a child run by hand may name another
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (settings.isEmpty())
        return fail("no --settings given");
    if (child == "start" && t0 > 0)
        return childStart(argc, argv, t0, settings);
    if (child == "move")
        return childMove(argc, argv, settings);
    if (child == "jump")
        return childJump(argc, argv, settings, seconds);
    if (child == "turn")
        return childTurn(argc, argv, settings, turns);
    return fail("unknown child or missing --t0");
}
