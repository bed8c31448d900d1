// SPDX-License-Identifier: GPL-3.0-or-later
// A helper thread moved to another core runs on any core the process may
// use but the one its starter was on; with a single core to use it stays
// where it was, and its work is done all the same.
#include "AnotherCore.h"

#include <QtTest>

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <future>

class TestAnotherCore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theThreadLeavesTheStartersCore();
    void aSingleCoreChangesNothing();

private:
    cpu_set_t m_allowed;
};

namespace {

cpu_set_t affinityOf(std::thread &thread)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    pthread_getaffinity_np(thread.native_handle(), sizeof set, &set);
    return set;
}

} // namespace

void TestAnotherCore::init()
{
    CPU_ZERO(&m_allowed);
    QCOMPARE(sched_getaffinity(0, sizeof m_allowed, &m_allowed), 0);
}

void TestAnotherCore::cleanup()
{
    // the test's own thread may use its cores again
    sched_setaffinity(0, sizeof m_allowed, &m_allowed);
}

void TestAnotherCore::theThreadLeavesTheStartersCore()
{
    if (CPU_COUNT(&m_allowed) < 2)
        QSKIP("the process may use a single core here");
    // the starter's core is known when it is the same before and after
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::promise<void> go;
        std::shared_future<void> started = go.get_future().share();
        std::atomic<int> ranOn{-1};
        std::thread helper([started, &ranOn] {
            started.wait();
            ranOn = sched_getcpu();
        });
        const int before = sched_getcpu();
        moveToAnotherCore(helper);
        const int after = sched_getcpu();
        const cpu_set_t moved = affinityOf(helper);
        go.set_value();
        helper.join();
        if (before != after)
            continue;
        cpu_set_t expected = m_allowed;
        CPU_CLR(before, &expected);
        QVERIFY(CPU_EQUAL(&moved, &expected));
        QVERIFY(ranOn != before);
        QVERIFY(CPU_ISSET(ranOn, &m_allowed));
        return;
    }
    QSKIP("the starter kept changing cores");
}

void TestAnotherCore::aSingleCoreChangesNothing()
{
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &m_allowed)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    std::atomic<bool> done{false};
    std::thread helper([&done] { done = true; });
    moveToAnotherCore(helper);
    const cpu_set_t kept = affinityOf(helper);
    helper.join();
    QVERIFY(CPU_EQUAL(&kept, &one));
    QVERIFY(done);
}

QTEST_MAIN(TestAnotherCore)
#include "AnotherCoreTest.moc"
