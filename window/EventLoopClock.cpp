// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventLoopClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

// Wraps a QTimer member whose QObject parent is owner. The wrapper must be destroyed before owner,
// because a QObject deletes its children and this one was not allocated on its own.
class EventLoopTimer : public SessionTimer
{
public:
    EventLoopTimer(QObject *owner, const char *name, std::function<void()> timeout)
        : m_timer(owner)
    {
        m_timer.setObjectName(QString::fromLatin1(name));
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(timeout));
    }

    void setInterval(int ms) override { m_timer.setInterval(ms); }
    int interval() const override { return m_timer.interval(); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<SessionTimer> EventLoopClock::timer(const char *name, std::function<void()> timeout)
{
    return std::make_unique<EventLoopTimer>(m_owner, name, std::move(timeout));
}

void EventLoopClock::wait(int ms)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Runs before the time check, so wait(0) still dispatches the waiting events once.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Measured afresh each round, as handlers use up time: with ms 50 and 20 spent in them, 30
        // are left to sleep.
        const qint64 left = ms - clock.elapsed();
        if (left <= 0)
            return;
        // sleep on the event loop until the time is up or an event comes
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
