// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SessionClock.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// A clock whose time moves only when the test advances it or the session
// waits. The session's timers fire as their time comes; a wait records its
// length and may run something in the middle of it, as a player's command
// arriving while a move is under way.
class FakeSessionClock : public SessionClock
{
public:
    class Timer : public SessionTimer
    {
    public:
        Timer(FakeSessionClock &clock, QString name, std::function<void()> timeout)
            : m_clock(clock), m_name(std::move(name)), m_timeout(std::move(timeout))
        {
            m_clock.m_timers.push_back(this);
        }
        ~Timer() override
        {
            auto &timers = m_clock.m_timers;
            timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
        }

        void setInterval(int ms) override { m_interval = ms; }
        int interval() const override { return m_interval; }
        void start() override
        {
            m_active = true;
            m_due = m_clock.m_now + m_interval;
        }
        void stop() override { m_active = false; }
        bool isActive() const override { return m_active; }
        const QString &name() const { return m_name; }

    private:
        friend class FakeSessionClock;
        FakeSessionClock &m_clock;
        QString m_name;
        std::function<void()> m_timeout;
        int m_interval = 0;
        bool m_active = false;
        int64_t m_due = 0;
    };

    std::unique_ptr<SessionTimer> timer(const char *name, std::function<void()> timeout) override
    {
        return std::make_unique<Timer>(*this, QString::fromLatin1(name), std::move(timeout));
    }

    void wait(int ms) override
    {
        waits.push_back(ms);
        if (duringWait)
            std::exchange(duringWait, {})();
        advance(ms);
    }

    // Moves the time on by ms, firing each timer whose time comes, in turn.
    void advance(int ms)
    {
        const int64_t until = m_now + ms;
        for (;;) {
            Timer *next = nullptr;
            for (Timer *t : m_timers)
                if (t->m_active && t->m_interval > 0 && t->m_due <= until && (!next || t->m_due < next->m_due))
                    next = t;
            if (!next)
                break;
            m_now = next->m_due;
            next->m_due += next->m_interval;
            next->m_timeout();
        }
        m_now = until;
    }

    Timer *named(const char *name) const
    {
        for (Timer *t : m_timers)
            if (t->name() == QLatin1String(name))
                return t;
        return nullptr;
    }

    // The waits asked for, in milliseconds.
    std::vector<int> waits;
    // Runs once, in the middle of the next wait.
    std::function<void()> duringWait;

private:
    int64_t m_now = 0;
    std::vector<Timer *> m_timers;
};
