// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// The one guard around every command and event handler: runs the handler,
// and a failure it throws (a store error, a bad saved game, a music file that
// will not open, anything else) ends it and is reported, so that no exception
// crosses the event loop; it is shown in the standard error box over parent.
// Returns false when the handler failed.
bool runGuarded(QWidget *parent, const std::function<void()> &handler);
