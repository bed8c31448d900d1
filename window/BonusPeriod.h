// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SessionClock.h"

#include <QDeadlineTimer>

#include <cstdint>
#include <functional>
#include <memory>

// The bonus period that follows a scoring move, while the panel shows the
// bonus: its timer, its length (which follows the animation speed), and
// what is left of it when the game is set aside, to go on with later.
class BonusPeriod
{
public:
    struct Left
    {
        int32_t bonus = -1; // -1: no period was under way
        int64_t ms = -1;    // -1: it lasted until a length above 0 was set
    };

    // timeout runs when a period's time is up; the clock must outlive this.
    BonusPeriod(SessionClock &clock, std::function<void()> timeout);

    // A period for bonus begins now and lasts ms; at 0 it lasts until a
    // length above 0 is set.
    void begin(int32_t bonus, int ms);
    // The length of the periods to come; a period under way starts over
    // with it.
    void setLength(int ms);
    int length() const { return m_length; }
    // The period under way, if any, stops without its timeout.
    void stop();
    bool running() const { return m_running; }
    // The bonus and the time left of the period under way.
    Left left() const;

private:
    std::unique_ptr<SessionTimer> m_timer;
    bool m_running = false;
    int32_t m_bonus = 0;
    int m_length = 0;
    QDeadlineTimer m_ends;
};
