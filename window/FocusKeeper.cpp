// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusKeeper.h"

#include "Announcer.h"
#include "BoardView.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FocusKeeper::FocusKeeper(QWidget *window, BoardView *board, Announcer *announcer, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_board(board)
    , m_announcer(announcer)
{
    qApp->installEventFilter(this);
}

bool FocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        const Qt::WindowType type = w->windowType();
        if (w->isWindow() && w != m_window && (type == Qt::Dialog || type == Qt::Window) && !m_pending) {
            m_pending = true;
            if (m_announcer)
                m_announcer->hold();
            // once the window has gone and the dialog's caller has carried on
            QTimer::singleShot(0, this, &FocusKeeper::returnToBoard);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusKeeper::returnToBoard()
{
    m_pending = false;
    auto release = [this] {
        if (m_announcer)
            m_announcer->release();
    };
    // another dialog is still open (the Game Setup under its scheme
    // dialog), or the program is closing
    if (!m_window || !m_board || QApplication::activeModalWidget() || !m_window->isVisible()) {
        release();
        return;
    }
    m_window->activateWindow();
    if (m_board->isEnabled())
        m_board->setFocus(Qt::ActiveWindowFocusReason);
    // the screen reader hears the cell once the window is active again, and
    // the messages after it
    QTimer::singleShot(50, this, [this] {
        if (m_board && m_board->hasFocus())
            m_board->reportCursor();
    });
    QTimer::singleShot(MessageDelayMs, this, release);
}
