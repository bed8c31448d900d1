// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompositorGone.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Null means no work is installed; handle() then only passes messages on.
std::function<void()> *g_storeWork = nullptr;
QThread *g_storeThread = nullptr;
QtMessageHandler g_previousHandler = nullptr;
std::atomic<bool> g_storeStarted{false};
std::atomic<bool> g_storeDone{false};

// Only the start of the text is compared, so whatever reason follows it makes no difference.
bool connectionLost(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg
           && (message.startsWith(QLatin1String("The Wayland connection broke"))
               || message.startsWith(QLatin1String("The Wayland connection experienced a fatal error")));
}

// On the window's thread: the work once, then the end.
void storeAndEnd()
{
    // The flag is set before the work runs, so a message logged during the work cannot start it a
    // second time.
    if (!g_storeStarted.exchange(true) && g_storeWork)
        (*g_storeWork)();
    g_storeDone = true;
    std::fflush(nullptr);
    // _Exit runs no destructors or atexit handlers, hence the explicit flush before it.
    std::_Exit(1);
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Passed on first, because storeAndEnd() does not return.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (!g_storeWork || !connectionLost(type, message))
        return;
    if (QThread::currentThread() == g_storeThread) {
        // in the middle of the work already: Qt's exit cuts it short, and
        // the store's file stays whole
        if (!g_storeStarted)
            storeAndEnd();
        return;
    }
    // Other threads hand the work to the window's thread, once even if several report the loss.
    static std::atomic<bool> posted{false};
    if (!posted.exchange(true))
        QMetaObject::invokeMethod(QCoreApplication::instance(), storeAndEnd, Qt::QueuedConnection);
    // Returning would let Qt go on to its exit, so the reporting thread waits for the work, but at
    // most 5 seconds in case the window's thread is stuck.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!g_storeDone && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

} // namespace

CompositorGone::CompositorGone(std::function<void()> work)
{
    if (g_storeWork)
        return;
    g_storeWork = new std::function<void()>(std::move(work));
    g_storeThread = QThread::currentThread();
    // Installed last, so that handle() finds the work and its thread already set.
    g_previousHandler = qInstallMessageHandler(handle);
}

CompositorGone::~CompositorGone()
{
    if (!g_storeWork)
        return;
    // The previous handler returns before the work is deleted, so later messages no longer come to
    // handle().
    qInstallMessageHandler(g_previousHandler);
    delete g_storeWork;
    g_storeWork = nullptr;
}
