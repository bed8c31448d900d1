// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include "FontLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Written only by loadTranslations; empty stands for English.
QString g_language;

// The source texts are English already but for their plural forms: a
// counted text ("%n points") is written once, and its English singular and
// plural come from this small translation.
void loadEnglishPlurals(const QString &ourDir)
{
    auto *plurals = new QTranslator(QCoreApplication::instance());
    if (plurals->load(QStringLiteral("quorvel_en"), ourDir))
        QCoreApplication::installTranslator(plurals);
    else
        delete plurals;
}

} // namespace

QString programLanguage()
{
    return g_language;
}

QString loadTranslations(const QString &dataDir, const QStringList &languages)
{
    g_language.clear();
    const QString ourDir = QDir(dataDir).filePath(QStringLiteral("translations"));
    for (const QString &language : languages) {
        const QLocale wanted(language);
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            break;
        auto *ours = new QTranslator(QCoreApplication::instance());
        // "quorvel_de_AT" falls back to "quorvel_de"
        if (!ours->load(QStringLiteral("quorvel_") + wanted.name(), ourDir)) {
            delete ours;
            continue;
        }
        QCoreApplication::installTranslator(ours);
        // Qt's texts only in a language the program speaks too, so that a
        // dialog never mixes two languages
        auto *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + wanted.name(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        // the language as the translation's file names it: "de", "pt_BR"
        g_language = QFileInfo(ours->filePath()).completeBaseName().mid(int(qstrlen("quorvel_")));
        // the fonts' faces in that language too (Japanese or Chinese Han)
        askFontsForLanguage(g_language);
        return g_language;
    }
    loadEnglishPlurals(ourDir);
    return QString();
}
