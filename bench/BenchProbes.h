// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Clocks, memory and the first painted frame, for the window benchmarks.

#include "BenchFigures.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <utility>

// CPU time of the whole process, every thread, in milliseconds.
inline double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The process's peak resident memory (VmHWM) in kB, -1 when unknown.
inline long peakKb()
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

// Wall and CPU time spent in one piece of work.
struct Span
{
    double wallMs;
    double cpuMs;
};

template <typename F>
Span measured(F &&work)
{
    const double cpu0 = cpuMs();
    const long long wall0 = monotonicNs();
    work();
    const long long wall1 = monotonicNs();
    return Span{double(wall1 - wall0) / 1e6, cpuMs() - cpu0};
}

// Calls back once the first paint pass of a window has ended: a zero timer
// queued from its first paint event runs after the whole pass has been
// painted and flushed. Install it as an event filter of the application.
class FirstFrame : public QObject
{
public:
    FirstFrame(QWidget *window, std::function<void()> done) : m_window(window), m_done(std::move(done)) {}
    bool seen() const { return m_fired; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                m_fired = true;
                if (m_done)
                    m_done();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_done;
    bool m_seen = false;
    bool m_fired = false;
};
