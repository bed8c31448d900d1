// SPDX-License-Identifier: GPL-3.0-or-later
#include "AbruptExit.h"

#include <cstdio>
#include <cstdlib>
#include <pthread.h>

namespace {

std::function<void()> *g_work = nullptr;
pthread_t g_thread;
bool g_registered = false;

extern "C" void onExit()
{
    // an exit from another thread may come while the window's thread is in
    // the middle of a write: nothing is touched then
    if (!g_work || !pthread_equal(pthread_self(), g_thread))
        return;
    std::function<void()> work = std::move(*g_work);
    g_work = nullptr;
    work();
    std::fflush(nullptr);
    std::_Exit(1);
}

} // namespace

AbruptExit::AbruptExit(std::function<void()> work)
{
    if (g_work)
        return;
    g_work = new std::function<void()>(std::move(work));
    g_thread = pthread_self();
    if (!g_registered)
        g_registered = std::atexit(onExit) == 0;
}

AbruptExit::~AbruptExit()
{
    delete g_work;
    g_work = nullptr;
}
