// SPDX-License-Identifier: GPL-3.0-or-later
// Which translation the program takes from the desktop's list of languages.
#include "Translations.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Checks which language loadTranslations() takes from a list of wishes, and that texts come out in
// that language afterwards. Each function ending in _data fills rows, and the function of the same
// name runs once for every row. The installed translators are state shared by the whole process,
// so cleanup(), which QtTest calls after every row, takes them out again before the next one.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void firstLanguageWithATranslation_data();
    void firstLanguageWithATranslation();
    void programAndQtTextsInTheLanguageTaken();
    void languageOfACountryNamedAsItsFile_data();
    void languageOfACountryNamedAsItsFile();
};

// Each case starts in English: the translators installed (children of the
// application) go again.
void TestTranslations::cleanup()
{
    // findChildren() returns a list of its own, so deleting a translator does not disturb the loop
    // over it.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestTranslations::firstLanguageWithATranslation_data()
{
    QTest::addColumn<QStringList>("languages");
    // An empty string in this column means that no translation is taken and the texts stay
    // English.
    QTest::addColumn<QString>("taken");
    QTest::newRow("German") << QStringList{"de"} << "de";
    QTest::newRow("German of a region") << QStringList{"de-AT"} << "de";
    QTest::newRow("one without a translation first") << QStringList{"la-VA", "de-DE"} << "de";
    // English ends the search although a later entry has a translation: the order of the list
    // counts.
    QTest::newRow("English first keeps English") << QStringList{"en-GB", "de"} << QString();
    QTest::newRow("the C locale") << QStringList{"C"} << QString();
    QTest::newRow("none that the program has") << QStringList{"la", "eo"} << QString();
    QTest::newRow("no list") << QStringList{} << QString();
}

void TestTranslations::firstLanguageWithATranslation()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, taken);
    QCOMPARE(loadTranslations(QStringLiteral(QUORVEL_RUNTIME_DIR), languages), taken);
}

// A data folder without translations leaves every text English.
void TestTranslations::programAndQtTextsInTheLanguageTaken()
{
    // This load comes first, while no translator is installed; after the German one the English
    // text below could not be expected.
    QCOMPARE(loadTranslations(QStringLiteral("/nonexistent"), {QStringLiteral("de")}), QString());
    QCOMPARE(QCoreApplication::translate("MainMenu", "&Game"), QStringLiteral("&Game"));

    QCOMPARE(loadTranslations(QStringLiteral(QUORVEL_RUNTIME_DIR), {QStringLiteral("de-DE")}), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("MainMenu", "&Game"), QStringLiteral("&Spiel"));
    QCOMPARE(QCoreApplication::translate("FileDialogs", "Load saved game"), QStringLiteral("Gespeichertes Spiel laden"));
    // Qt's own texts come from a file of the Qt installation. The skip ends the function here,
    // after the program's own texts have been checked.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's own German translation is not installed (qt6-translations-l10n)");
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Speichern unter"));
}

// A translation made for a country ("pt_BR", "zh_CN") is taken for the
// desktop's spellings of it, and the language taken is named as its file is,
// which the help's file shares; another country's variant is not taken.
void TestTranslations::languageOfACountryNamedAsItsFile_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("taken");
    QTest::newRow("BCP 47") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("POSIX") << QStringList{"pt_BR"} << "pt_BR";
    // "pt" names no country and accepts the Brazilian file, while "pt-PT" below names a different
    // country and gets nothing.
    QTest::newRow("the language alone") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("with the script") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-CN"} << "zh_CN";
    QTest::newRow("not for Traditional Chinese") << QStringList{"zh-TW"} << QString();
    QTest::newRow("not for Portugal") << QStringList{"pt-PT"} << QString();
}

void TestTranslations::languageOfACountryNamedAsItsFile()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, taken);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    QVERIFY(QDir(data.path()).mkdir(QStringLiteral("translations")));
    // The German file serves under both names, since only the file name decides here and no text
    // is looked up. German itself is not in this folder.
    for (const char *language : {"pt_BR", "zh_CN"})
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_RUNTIME_DIR "/translations/quorvel_de.qm"),
                            data.filePath(QStringLiteral("translations/quorvel_%1.qm").arg(QLatin1String(language)))));
    QCOMPARE(loadTranslations(data.path(), languages), taken);
    // The stored language must follow every load, also an empty result: the "zh-TW" row runs after
    // rows that took zh_CN and would show one left standing.
    QCOMPARE(programLanguage(), taken);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "TranslationsTest.moc"
