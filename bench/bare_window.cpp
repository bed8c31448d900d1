// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window with one widget, the yardstick for the main window's
// start-up. Run by window_bench as: bare_window --t0=<CLOCK_MONOTONIC ns>,
// taken just before it was started. Prints one line,
//   RESULT frame_ms=<t0 to the first painted frame> hwm_kb=<VmHWM> platform=<name>
// and quits. With --stay (as x_window_bench runs it) it stays until its
// window is closed; --size=WxH gives its window that size (the program's
// window's, so that the two fill the same area).

#include "BenchProbes.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

int main(int argc, char *argv[])
{
    long long t0 = 0;
    bool stay = false;
    int width = 0;
    int height = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--t0=", 5) == 0)
            t0 = std::atoll(argv[i] + 5);
        else if (std::strcmp(argv[i], "--stay") == 0)
            stay = true;
        else if (std::strncmp(argv[i], "--size=", 7) == 0 && std::sscanf(argv[i] + 7, "%dx%d", &width, &height) != 2)
            width = height = 0;
    }
    if (stay) {
        QApplication app(argc, argv);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Bare"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Bare window"), &window));
        if (width > 0 && height > 0)
            window.resize(width, height);
        window.show();
        return app.exec();
    }
    if (t0 <= 0) {
        std::fprintf(stderr, "usage: bare_window --t0=<CLOCK_MONOTONIC nanoseconds>\n");
        return 2;
    }

    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Bare window"), &window));

    FirstFrame probe(&window, [t0] {
        const double ms = double(monotonicNs() - t0) / 1e6;
        std::printf("RESULT frame_ms=%.2f hwm_kb=%ld platform=%s\n", ms, peakKb(),
                    qPrintable(QGuiApplication::platformName()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    app.installEventFilter(&probe);
    QTimer::singleShot(30000, &app, [] {
        std::fprintf(stderr, "bare_window: no frame painted in 30 s\n");
        std::_Exit(3);
    });
    window.show();
    return app.exec();
}
