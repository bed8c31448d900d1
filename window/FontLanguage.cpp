// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontLanguage.h"

#include <QtGlobal>

void askFontsForLanguage(const QString &language)
{
    // An FC_LANG that is set but empty also counts as set and is left alone.
    if (language.isEmpty() || qEnvironmentVariableIsSet("FC_LANG"))
        return;
    qputenv("FC_LANG", fontconfigLanguage(language).toLatin1());
}

QString fontconfigLanguage(const QString &language)
{
    // The copy is needed because replace() changes the string in place.
    return QString(language).replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}
