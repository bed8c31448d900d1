// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// Puts the program's texts, and Qt's own (its file dialogs and standard
// buttons), into the first of the languages ("de-DE", "fr", in the order the
// desktop prefers them: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that the
// program has a translation for; English, the language of the source texts, ends the
// search. The program's translations lie in "translations" under dataDir
// (the folder of the sounds, music and help), Qt's where Qt keeps them.
// Returns the language taken ("de"), or the empty text when the texts stay
// English; English then takes its plural forms ("1 point", "2 points") from
// quorvel_en in the same folder. Call once, after the application object
// exists.
QString loadTranslations(const QString &dataDir, const QStringList &languages = QLocale::system().uiLanguages());

// The language that loadTranslations took ("de", "pt_BR"), or the empty text while the
// texts are English: the help is shown in it too.
QString programLanguage();
