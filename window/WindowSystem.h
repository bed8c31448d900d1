// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window system the program runs on lets it do with its windows.
namespace WindowSystem {

// Whether a top-level window's place on the desktop can be read and set.
// A Wayland compositor places every window itself and tells no program
// where: a window's position there reads as the offset of the frame that
// Qt draws around it, and a move does nothing.
bool placesWindows();

} // namespace WindowSystem
