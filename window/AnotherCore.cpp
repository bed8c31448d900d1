// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnotherCore.h"

#include <pthread.h>
#include <sched.h>

#include <utility>

// Takes the caller's present core out of the set it may run on and gives the thread the rest: from
// cores 0 to 3 with the caller on 2, it gets 0, 1 and 3.
void moveToAnotherCore(std::thread &thread)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (!thread.joinable() || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    const int here = sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(here, &allowed);
    // a refusal leaves the thread where it is, which only costs time
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

WarmUpThread::WarmUpThread(std::function<void()> work)
    : m_thread(std::move(work))
{
    moveToAnotherCore(m_thread);
}

WarmUpThread::~WarmUpThread()
{
    finish();
}

void WarmUpThread::finish()
{
    // A joined thread is no longer joinable, so the destructor may follow an explicit finish().
    if (m_thread.joinable())
        m_thread.join();
}
