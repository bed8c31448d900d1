// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionBusWarmUp.h"

#include <QDBusConnection>

#include <thread>

void connectSessionBusInBackground()
{
    // the connection is shared: the menu bar's own finds it made, or being
    // made, and waits at most for the rest
    std::thread([] { QDBusConnection::sessionBus().isConnected(); }).detach();
}
