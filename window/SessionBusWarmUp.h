// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnotherCore.h"

// The menu bar, as it is built, asks the desktop's session bus whether the
// desktop shows the menus of its windows itself, and waits until the
// program is connected to the bus. Connecting on a thread of its own as
// soon as the application exists lets the window's thread read the
// settings, the fonts and the translations meanwhile, so the window shows
// sooner. Needs a QCoreApplication; the constructor returns at once.
//
// The thread is waited for when this goes: a program that ends early (a
// first start that gives up, a sanitizer build's full teardown) must not
// take Qt's statics apart under a connection still being made.
class SessionBusWarmUp : public WarmUpThread
{
public:
    SessionBusWarmUp();
};
