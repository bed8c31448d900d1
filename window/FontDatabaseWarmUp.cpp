// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontDatabaseWarmUp.h"

#include "AnotherCore.h"

#include <QFontDatabase>

FontDatabaseWarmUp::FontDatabaseWarmUp()
    : m_thread([] {
        // every function of the database is safe from any thread; the first
        // one called fills it for the whole process
        QFontDatabase::families();
    })
{
    moveToAnotherCore(m_thread);
}

FontDatabaseWarmUp::~FontDatabaseWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}
