// SPDX-License-Identifier: GPL-3.0-or-later
// What the player reads is written in the player's language: the stored
// default name, the counted texts, the numbers and the translators' names,
// while what is stored stays as it was.
#include "QtTestClasses.h"

#include "AboutBox.h"
#include "BestResultsDialog.h"
#include "BoardOverview.h"
#include "DialogFrame.h"
#include "MainMenu.h"
#include "Pictures.h"
#include "StatisticsDialog.h"
#include "Translations.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

class TestTranslatedTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void storedNamesShownInTheLanguage_data();
    void storedNamesShownInTheLanguage();
    void nobodyLeftAsShownIsStoredAsNobody();
    void countedTextsTakeTheLanguagesForms_data();
    void countedTextsTakeTheLanguagesForms();
    void numbersWrittenAsTheLanguageWritesThem_data();
    void numbersWrittenAsTheLanguageWritesThem();
    void translatorsNamedOnlyByATranslation();
    void errorsEndInOneSentenceMark_data();
    void errorsEndInOneSentenceMark();

private:
    void speak(const QString &language);

    QLocale m_locale;
};

void TestTranslatedTexts::initTestCase()
{
    m_locale = QLocale();
}

// Each case starts in the source's English, with the locale of the start.
void TestTranslatedTexts::cleanup()
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(m_locale);
}

// The program's translation and the numbers of a language, as a player of
// it has them.
void TestTranslatedTexts::speak(const QString &language)
{
    loadTranslations(QStringLiteral(QUORVEL_RUNTIME_DIR), {language});
    QLocale::setDefault(QLocale(language == QLatin1String("de") ? QStringLiteral("de_DE") : QStringLiteral("en_US")));
}

void TestTranslatedTexts::storedNamesShownInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the default in German") << "de" << "Nobody" << "Niemand";
    QTest::newRow("the default in English") << "en" << "Nobody" << "Nobody";
    QTest::newRow("a player's name") << "de" << "Anna" << "Anna";
    QTest::newRow("a player really called Niemand") << "de" << "Niemand" << "Niemand";
    QTest::newRow("the default's letters in another case") << "de" << "nobody" << "nobody";
    QTest::newRow("an empty name") << "de" << "" << "";
}

// The best results show the stored default "Nobody" in the player's
// language and every other name as it is stored; the name to store stays
// the stored one.
void TestTranslatedTexts::storedNamesShownInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    speak(language);
    GameState state;
    state.HighScoreNames[1] = stored.toStdString();
    state.HighScoreNames[2] = "Bea";
    state.HighScoreNames[3] = "Nobody";
    state.HighScores[1] = 120;
    BestResultsDialog dialog({});
    dialog.prepareBestResults(state);
    QCOMPARE(dialog.nameBox(1)->text(), shown);
    QCOMPARE(dialog.nameBox(2)->text(), QStringLiteral("Bea"));
    QCOMPARE(dialog.nameText(1), stored);
    QCOMPARE(dialog.nameText(3), QStringLiteral("Nobody"));
    QVERIFY2(dialog.accessibleDescription().startsWith(QStringLiteral("%1 1, %2, 120.")
                                                           .arg(language == QLatin1String("de") ? "Platz" : "Place", shown)),
             qPrintable(dialog.accessibleDescription()));
}

// At a game's end the new best result proposes the last name entered: left
// as it is shown, it is stored as "Nobody"; a name typed is stored as typed.
void TestTranslatedTexts::nobodyLeftAsShownIsStoredAsNobody()
{
    speak(QStringLiteral("de"));
    GameState state;
    for (int p = 1; p <= 3; ++p)
        state.HighScoreNames[p] = "Nobody";
    state.Score = 340;
    state.Rank = 2;
    state.HighScores[1] = 500;
    state.HighScores[2] = 340;
    BestResultsDialog dialog({});
    dialog.prepareGameOver(state);
    QLineEdit *box = dialog.nameBox(2);
    QVERIFY(!box->isReadOnly());
    QCOMPARE(box->text(), QStringLiteral("Niemand"));
    QCOMPARE(dialog.nameText(2), QStringLiteral("Nobody"));
    box->setText(QStringLiteral("Carla"));
    QCOMPARE(dialog.nameText(2), QStringLiteral("Carla"));
    box->clear();
    QCOMPARE(dialog.nameText(2), QString());
}

void TestTranslatedTexts::countedTextsTakeTheLanguagesForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("balls");
    QTest::addColumn<QString>("said");
    QTest::newRow("English, one") << "en" << 1 << "Red, 1 ball, A1.";
    QTest::newRow("English, two") << "en" << 2 << "Red, 2 balls, A1, B1.";
    QTest::newRow("German, one") << "de" << 1 << "Rot, 1 Kugel, A1.";
    QTest::newRow("German, three") << "de" << 3 << "Rot, 3 Kugeln, A1, B1, C1.";
}

// A counted text says its count with the form that the count takes in the
// language: English takes its singular from its own small translation.
void TestTranslatedTexts::countedTextsTakeTheLanguagesForms()
{
    QFETCH(QString, language);
    QFETCH(int, balls);
    QFETCH(QString, said);
    speak(language);
    GameState state;
    for (int col = 0; col < balls; ++col)
        state.Board[col][0] = 5; // red
    QCOMPARE(BoardOverview::colour(state, 5), said);
}

void TestTranslatedTexts::numbersWrittenAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("oneAndAHalf");
    QTest::addColumn<QString>("games");
    QTest::newRow("English") << "en" << QStringLiteral("×1.5") << "1,234";
    QTest::newRow("German") << "de" << QStringLiteral("×1,5") << "1.234";
}

// The window's sizes and the statistics' figures are numbers as the
// player's language writes them.
void TestTranslatedTexts::numbersWrittenAsTheLanguageWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, oneAndAHalf);
    QFETCH(QString, games);
    speak(language);
    QMenuBar bar;
    MainMenu menu(&bar);
    QStringList sizes;
    for (QAction *size : menu.sizeActions)
        sizes << size->text();
    QVERIFY2(sizes.contains(oneAndAHalf), qPrintable(sizes.join(QLatin1Char(' '))));

    StatisticsDialog statistics;
    SetupStatistics s;
    s.games = 1234;
    s.total = 1234 * 10;
    s.best = 90;
    statistics.fill(QStringLiteral("9x9"), s);
    QCOMPARE(statistics.findChild<QLabel *>(QStringLiteral("gamesValue"))->text(), games);
}

// About names a translation's translators below the notes; English, which
// has no translator, shows the notes alone.
void TestTranslatedTexts::translatorsNamedOnlyByATranslation()
{
    speak(QStringLiteral("en"));
    const QString english = AboutBox(logoPicture(1.0)).findChild<QTextEdit *>(QStringLiteral("notes"))->toPlainText();
    QVERIFY2(english.endsWith(QStringLiteral("MIT license.")), qPrintable(english));
    cleanup();

    speak(QStringLiteral("de"));
    const QString german = AboutBox(logoPicture(1.0)).findChild<QTextEdit *>(QStringLiteral("notes"))->toPlainText();
    QVERIFY2(german.contains(QStringLiteral("MIT-Lizenz.\n\nDeutsche Übersetzung:")), qPrintable(german));
}

void TestTranslatedTexts::errorsEndInOneSentenceMark_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German, ending in a letter") << QStringLiteral("Die Datei x kann nicht geöffnet werden")
                                               << QStringLiteral("Die Datei x kann nicht geöffnet werden.");
    QTest::newRow("German, ending in ß") << QStringLiteral("zu groß") << QStringLiteral("zu groß.");
    QTest::newRow("Chinese, its own full stop") << QStringLiteral("无法打开文件。") << QStringLiteral("无法打开文件。");
    QTest::newRow("Chinese, ending in a character") << QStringLiteral("无法打开文件") << QStringLiteral("无法打开文件.");
    QTest::newRow("Arabic, its own question mark") << QStringLiteral("هل تريد المتابعة؟") << QStringLiteral("هل تريد المتابعة؟");
    QTest::newRow("Japanese, a closing quote") << QStringLiteral("「x」") << QStringLiteral("「x」");
}

// The error box adds a full stop after a letter or a digit, never after a
// sentence mark of another script.
void TestTranslatedTexts::errorsEndInOneSentenceMark()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(DialogFrame::withFullStop(message), shown);
}

QUORVEL_TEST_CLASS(TestTranslatedTexts)
#include "TranslatedTextsTest.moc"
