// SPDX-License-Identifier: GPL-3.0-or-later
#include "MixerThread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

struct Queue
{
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool running = false; // a job is under way
    bool started = false;

    void serve()
    {
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            changed.wait(guard, [this] { return !jobs.empty(); });
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            running = true;
            guard.unlock();
            job();
            job = nullptr;
            guard.lock();
            running = false;
            changed.notify_all();
        }
    }
};

// Never destroyed, and its thread never joined: a process that ends while a
// job waits on the audio lock must not wait with it.
Queue &queue()
{
    static Queue *q = new Queue;
    return *q;
}

} // namespace

void MixerThread::post(std::function<void()> job)
{
    Queue &q = queue();
    std::lock_guard<std::mutex> guard(q.lock);
    if (!q.started) {
        q.started = true;
        std::thread([&q] { q.serve(); }).detach();
    }
    q.jobs.push_back(std::move(job));
    q.changed.notify_all();
}

bool MixerThread::waitUntilIdle(int ms)
{
    Queue &q = queue();
    std::unique_lock<std::mutex> guard(q.lock);
    return q.changed.wait_for(guard, std::chrono::milliseconds(ms), [&q] { return q.jobs.empty() && !q.running; });
}
