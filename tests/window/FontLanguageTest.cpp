// SPDX-License-Identifier: GPL-3.0-or-later
// The face that draws Han characters is the one fontconfig gives for the
// program's language, whatever the locale says: Japanese forms in a
// Japanese run, Simplified Chinese ones in a Chinese run. Each run is a
// process of its own (QUORVEL_TEST_FONT_LANGUAGE), since fontconfig reads
// its language once.
#include "FontLanguage.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTextLayout>
#include <QtTest>

class TestFontLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fontconfigSpelling_data();
    void fontconfigSpelling();
    void aLanguageTheUserSetStays();
    void hanCharactersInTheFaceOfTheLanguage();

private:
    QString m_language;
};

namespace {

// What fontconfig answers itself, in the language lang: the first family
// of its own order for the pattern.
QString fontconfigAnswer(const QString &lang, const QString &pattern, const QString &format)
{
    QProcess match;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FC_LANG"), lang);
    match.setProcessEnvironment(environment);
    match.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), format, pattern});
    if (!match.waitForFinished(10000) || match.exitCode() != 0)
        return QString();
    return QString::fromUtf8(match.readAllStandardOutput()).trimmed();
}

} // namespace

// before any text is laid out, as the program does at its start
void TestFontLanguage::initTestCase()
{
    m_language = qEnvironmentVariable("QUORVEL_TEST_FONT_LANGUAGE");
    askFontsForLanguage(m_language);
}

void TestFontLanguage::fontconfigSpelling_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fontconfig");
    QTest::newRow("a language") << "ja" << "ja";
    QTest::newRow("Simplified Chinese") << "zh_CN" << "zh-cn";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << "pt-br";
}

void TestFontLanguage::fontconfigSpelling()
{
    QFETCH(QString, language);
    QFETCH(QString, fontconfig);
    QCOMPARE(fontconfigLanguage(language), fontconfig);
}

void TestFontLanguage::aLanguageTheUserSetStays()
{
    const QByteArray before = qgetenv("FC_LANG");
    const bool wasSet = qEnvironmentVariableIsSet("FC_LANG");
    qputenv("FC_LANG", "ko");
    askFontsForLanguage(QStringLiteral("zh_CN"));
    const QByteArray after = qgetenv("FC_LANG");
    if (wasSet)
        qputenv("FC_LANG", before);
    else
        qunsetenv("FC_LANG");
    QCOMPARE(after, QByteArray("ko"));
}

void TestFontLanguage::hanCharactersInTheFaceOfTheLanguage()
{
    if (m_language.isEmpty())
        QSKIP("a run for a language sets QUORVEL_TEST_FONT_LANGUAGE");
    if (QStandardPaths::findExecutable(QStringLiteral("fc-match")).isEmpty())
        QSKIP("fontconfig's fc-match is not installed");
    const QString lang = fontconfigLanguage(m_language);
    // U+9AA8 (bone) and U+76F4 (straight) differ between the Japanese and
    // the Chinese forms
    const QString han = QStringLiteral("\u9AA8\u76F4");
    const QString covering = fontconfigAnswer(lang, QStringLiteral(":lang=%1").arg(lang), QStringLiteral("%{lang}"));
    if (!covering.split(QLatin1Char('|')).contains(lang))
        QSKIP("no font for the language is installed (Debian: fonts-noto-cjk)");

    const QFont font = QGuiApplication::font();
    const QString family = font.family();
    const QString expected = fontconfigAnswer(lang, QStringLiteral("%1:charset=9aa8 76f4").arg(family),
                                              QStringLiteral("%{family[0]}"));
    QVERIFY(!expected.isEmpty());
    QTextLayout layout(han, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().rawFont().familyName(), expected);
}

QTEST_MAIN(TestFontLanguage)
#include "FontLanguageTest.moc"
