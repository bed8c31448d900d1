// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <thread>

// A thread started for a short piece of work beside the window's thread
// (reading the font configuration, listing the fonts, connecting to the
// session bus) begins on the core of the thread that started it, and the
// scheduler leaves it there for the few milliseconds it runs: the two would
// take turns on one core instead of running at once. This lets the thread
// run on any core the process may use but the one the calling thread is on
// now; where there is only one, or the cores cannot be read, it changes
// nothing. The thread keeps that choice until it ends.
void moveToAnotherCore(std::thread &thread);

// A short piece of start-up work run on a thread of its own, moved to
// another core as it starts. finish() waits for it; so does the destructor,
// so that nothing the work uses is taken apart under it.
class WarmUpThread
{
public:
    explicit WarmUpThread(std::function<void()> work);
    ~WarmUpThread();
    WarmUpThread(const WarmUpThread &) = delete;
    WarmUpThread &operator=(const WarmUpThread &) = delete;

    void finish();

private:
    std::thread m_thread;
};
