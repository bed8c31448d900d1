// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

// A repeating timer of the game session (the jump, the bonus period).
class SessionTimer
{
public:
    virtual ~SessionTimer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    // Starts or restarts the timer: its first timeout comes one interval on.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The session's time: its timers and the waits between an operation's
// steps. The program's EventLoopClock runs on Qt's event loop; the session's
// tests give a fake whose time moves only when the test says.
class SessionClock
{
public:
    virtual ~SessionClock() = default;
    // A stopped timer, named for what it times; timeout runs at each of its
    // intervals. The timer must not outlive the clock.
    virtual std::unique_ptr<SessionTimer> timer(const char *name, std::function<void()> timeout) = 0;
    // Waits ms milliseconds while the window goes on taking its events.
    virtual void wait(int ms) = 0;
};
