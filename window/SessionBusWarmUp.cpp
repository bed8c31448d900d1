// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionBusWarmUp.h"

#include "AnotherCore.h"

#include <QDBusConnection>

SessionBusWarmUp::SessionBusWarmUp()
    // the connection is shared: the menu bar's own finds it made, or being
    // made, and waits at most for the rest
    : m_thread([] { QDBusConnection::sessionBus().isConnected(); })
{
    moveToAnotherCore(m_thread);
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    m_thread.join();
}
