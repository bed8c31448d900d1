// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// When the Wayland compositor goes away (it crashed, or the session's
// compositor was stopped), Qt's Wayland platform warns "The Wayland
// connection broke" and ends the process with _exit(1), from whichever of
// its threads noticed, so that no exit handler runs: what the player changed
// would be lost. While a guard stands, that warning first has the window's
// thread run the work (storing what the close stores, as at SIGHUP) and end
// the process with status 1 once it is done. A thread other than the
// window's waits for it a few seconds before Qt's exit goes ahead.
//
// One guard at a time; work must use no window system and ask the player
// nothing. Other messages go on to the handler that was there before.
class CompositorGone
{
public:
    explicit CompositorGone(std::function<void()> work);
    ~CompositorGone();
    CompositorGone(const CompositorGone &) = delete;
    CompositorGone &operator=(const CompositorGone &) = delete;
};
