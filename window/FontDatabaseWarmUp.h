// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnotherCore.h"

// The first text the window measures makes Qt list every font installed
// (its font database, taken from fontconfig), which costs a millisecond or
// more with the fonts the translations bring. Listing them on a thread of
// its own while the window's thread builds the menus and the board, which
// measure no text yet, lets that time pass meanwhile: the window's first
// text then finds the list made, or waits for it under Qt's own lock of the
// database. The fonts found and chosen are the same; only where the list
// is made changes. Needs the QGuiApplication; the constructor returns at
// once.
//
// The thread is waited for when this goes, before Qt's statics may be taken
// apart.
class FontDatabaseWarmUp : public WarmUpThread
{
public:
    FontDatabaseWarmUp();
};
