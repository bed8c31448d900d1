// SPDX-License-Identifier: GPL-3.0-or-later
// The watcher of the signals that end a session leaves the rest of the
// program as it found it: the system calls that a signal interrupts go on,
// and the signals go back to their former handling when it goes.
#include "QtTestClasses.h"

#include "ExitSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>

class TestExitSignals : public QObject
{
    Q_OBJECT

private slots:
    void interruptedCallsGoOn();
    void formerHandlingComesBack();
};

namespace {

std::atomic<int> g_formerCalls{0};

extern "C" void formerHandler(int)
{
    ++g_formerCalls;
}

} // namespace

// A read that an exit signal interrupts is taken up again where it was,
// instead of failing with EINTR in whatever code was waiting (the sound
// libraries, the file dialogs); the signal is still reported.
void TestExitSignals::interruptedCallsGoOn()
{
    ExitSignals watch({SIGUSR1});
    QVERIFY(watch.isWatching());
    QSignalSpy received(&watch, &ExitSignals::received);
    int fds[2];
    QCOMPARE(::pipe(fds), 0);
    const pthread_t reader = pthread_self();
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pthread_kill(reader, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const char byte = 'x';
        [[maybe_unused]] const ssize_t n = ::write(fds[1], &byte, 1);
    });
    char got = 0;
    errno = 0;
    const ssize_t n = ::read(fds[0], &got, 1);
    const int error = errno;
    other.join();
    ::close(fds[0]);
    ::close(fds[1]);
    QVERIFY2(n == 1, qPrintable(QStringLiteral("read gave %1, errno %2").arg(n).arg(error)));
    QCOMPARE(got, 'x');
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.first().first().toInt(), SIGUSR1);
}

// What handled a signal before the watcher handles it again afterwards.
void TestExitSignals::formerHandlingComesBack()
{
    struct sigaction former = {};
    former.sa_handler = formerHandler;
    sigemptyset(&former.sa_mask);
    struct sigaction saved = {};
    QCOMPARE(::sigaction(SIGUSR2, &former, &saved), 0);
    {
        ExitSignals watch({SIGUSR2});
        QVERIFY(watch.isWatching());
        QVERIFY(::raise(SIGUSR2) == 0);
        QCOMPARE(g_formerCalls.load(), 0);
    }
    QVERIFY(::raise(SIGUSR2) == 0);
    QCOMPARE(g_formerCalls.load(), 1);
    ::sigaction(SIGUSR2, &saved, nullptr);
}

QUORVEL_TEST_CLASS(TestExitSignals)
#include "ExitSignalsTest.moc"
