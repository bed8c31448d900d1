// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnotherCore.h"

// The first text the window sets up makes Qt read the system's font
// configuration (fontconfig's XML files and its caches of every font), which
// takes several milliseconds before anything can be shown. Reading it on a
// thread of its own while the application connects to the display lets that
// time pass meanwhile; Qt then finds the configuration loaded. The fonts'
// language (FC_LANG, set with the translations) is read later, when a font
// is first matched, so it still takes effect.
//
// finish() waits for the thread; it is called before anything may end the
// program early (the command line's exits) and when this goes, so that no
// exit tears the process down under fontconfig still reading.
class FontConfigWarmUp : public WarmUpThread
{
public:
    FontConfigWarmUp();
};
