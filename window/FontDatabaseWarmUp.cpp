// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontDatabaseWarmUp.h"

#include <QFontDatabase>

FontDatabaseWarmUp::FontDatabaseWarmUp()
    : WarmUpThread([] {
        // every function of the database is safe from any thread; the first
        // one called fills it for the whole process
        QFontDatabase::families();
    })
{
}
