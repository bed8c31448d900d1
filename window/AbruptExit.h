// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// When the display goes away (the X server killed, the connection broken),
// Qt's xcb platform ends the process with exit(1) from inside the event
// loop, and Xlib's fatal I/O error does the same: the window's close never
// runs, and what the player changed would be lost. While a guard stands,
// such an exit on the window's thread runs its work first (storing what the
// close stores, as at SIGHUP) and then ends the process at once with status
// 1, without the libraries' exit code, whose threads may wait on a display
// that is gone. A return from main, which removes the guard first, runs
// nothing.
//
// One guard at a time; work must use no window system and ask the player
// nothing.
class AbruptExit
{
public:
    explicit AbruptExit(std::function<void()> work);
    ~AbruptExit();
    AbruptExit(const AbruptExit &) = delete;
    AbruptExit &operator=(const AbruptExit &) = delete;
};
