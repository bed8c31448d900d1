// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// Whether assistive technology listens, and how the game's own reports reach
// it. The board's cells, the game's events and the announcements are
// reported only while one listens, so that a game nobody listens to pays
// nothing for them.
namespace Assistive {

// Where the reports go instead of the accessibility bus: set by tests on a
// platform without accessibility of its own (the offscreen one), where Qt
// drops every event.
using Sink = void (*)(QAccessibleEvent *event);
inline Sink sinkForTests = nullptr;

inline bool listening()
{
    return sinkForTests || QAccessible::isActive();
}

inline void report(QAccessibleEvent *event)
{
    if (sinkForTests)
        sinkForTests(event);
    else
        QAccessible::updateAccessibility(event);
}

} // namespace Assistive
