// SPDX-License-Identifier: GPL-3.0-or-later
#include "BonusPeriod.h"

#include <algorithm>
#include <utility>

BonusPeriod::BonusPeriod(SessionClock &clock, std::function<void()> timeout)
    : m_timer(clock.timer("bonusTimer", std::move(timeout)))
{
}

void BonusPeriod::begin(int32_t bonus, int ms)
{
    m_bonus = bonus;
    m_running = true;
    m_timer->stop();
    m_timer->setInterval(ms);
    // a timer of interval 0 never fires
    if (ms > 0) {
        m_timer->start();
        m_ends.setRemainingTime(ms);
    } else {
        m_ends = QDeadlineTimer(QDeadlineTimer::Forever);
    }
}

void BonusPeriod::setLength(int ms)
{
    m_length = ms;
    if (m_running)
        begin(m_bonus, ms);
    else
        m_timer->setInterval(ms);
}

void BonusPeriod::stop()
{
    m_timer->stop();
    // a period brought back with the time it had left ran a shorter interval
    m_timer->setInterval(m_length);
    m_running = false;
}

BonusPeriod::Left BonusPeriod::left() const
{
    if (!m_running)
        return {};
    return {m_bonus, m_ends.isForever() ? -1 : std::max<int64_t>(1, m_ends.remainingTime())};
}
