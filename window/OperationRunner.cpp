// SPDX-License-Identifier: GPL-3.0-or-later
#include "OperationRunner.h"

#include "SessionClock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

OperationRunner::OperationRunner(SessionClock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void OperationRunner::attach(QWidget *window, Guard guard, std::function<void(bool)> busy)
{
    m_window = window;
    m_guard = std::move(guard);
    m_busyChanged = std::move(busy);
    m_window->installEventFilter(this);
}

void OperationRunner::releasePainting()
{
    m_holdPaint = false;
    if (m_paintHeld) {
        m_paintHeld = false;
        // everything marked dirty meanwhile is painted in one pass, as soon
        // as the window handles its events again
        QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

bool OperationRunner::eventFilter(QObject *watched, QEvent *event)
{
    // A swallowed request leaves the window's dirty region as it is and no
    // further request is made until releasePainting sends one. A dialog
    // over the window lets it paint.
    if (watched == m_window && event->type() == QEvent::UpdateRequest && m_holdPaint
        && !QApplication::activeModalWidget()) {
        m_paintHeld = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void OperationRunner::run(const std::function<void()> &op, bool holdPaint)
{
    if (m_busy == 0 && holdPaint && m_window->isVisible())
        m_holdPaint = true;
    if (++m_busy == 1)
        m_busyChanged(true);
    auto done = [this] {
        if (--m_busy == 0) {
            releasePainting();
            m_busyChanged(false);
            if (!m_held.empty())
                QTimer::singleShot(0, this, [this] { runHeldCommands(); });
        }
    };
    try {
        op();
    } catch (...) {
        done();
        throw;
    }
    done();
}

void OperationRunner::boardCommand(Held command, const std::function<void()> &f)
{
    if (m_busy > 0) {
        for (const auto &h : m_held)
            if (h.first == command)
                return;
        m_held.emplace_back(command, f);
        return;
    }
    f();
}

void OperationRunner::shutDown()
{
    m_shutDown = true;
    m_held.clear();
}

void OperationRunner::runHeldCommands()
{
    if (m_busy > 0)
        return;
    const auto held = std::exchange(m_held, {});
    for (const auto &h : held) {
        if (m_shutDown)
            break;
        m_guard(h.second);
    }
}

void OperationRunner::pace(int ms)
{
    // the first game's fill runs before the window is shown: nobody would
    // see its pauses
    if (!m_window->isVisible()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // the speed was raised in the middle of an operation: its steps are
    // shown from now on
    if (ms > 0 && m_holdPaint)
        releasePainting();
    m_clock.wait(ms);
}
