// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SessionClock.h"

class QObject;

// The session's time on Qt's event loop: the timers are QTimers, children
// of owner under the names given, and a wait dispatches the waiting events
// and sleeps on the event loop until the time is up, without spinning.
class EventLoopClock : public SessionClock
{
public:
    explicit EventLoopClock(QObject *owner) : m_owner(owner) {}

    std::unique_ptr<SessionTimer> timer(const char *name, std::function<void()> timeout) override;
    void wait(int ms) override;

private:
    QObject *m_owner;
};
