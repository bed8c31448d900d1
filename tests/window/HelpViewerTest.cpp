// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpViewer.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The language a run of the test is meant for ("fr"), empty for English and
// German, whose help the test knows word for word; and its help file.
QString languageUnderTest()
{
    // An unset variable reads as an empty string, so the callers test isEmpty() and add their
    // extra row or check only when a language is given.
    return qEnvironmentVariable("QUORVEL_TEST_LANGUAGE");
}

// Callers ask for this only when languageUnderTest() is not empty. With "fr" the path ends in
// Quorv_fr.html; an empty language would give Quorv_.html, not the English file.
QString helpOfLanguageUnderTest()
{
    return QStringLiteral(QUORVEL_RUNTIME_DIR "/Quorv_%1.html").arg(languageUnderTest());
}

// The block of the help document that carries the anchor, or an invalid one.
QTextBlock blockWithAnchor(const QTextDocument *doc, const QString &anchor)
{
    // Anchor names sit in the character format of a fragment, not on the block, so each block's
    // fragments are searched. A fragment can carry several names, and the first block in document
    // order wins.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return block;
    return {};
}

// Whether the top of the block lies within the browser's visible area.
bool isInView(QTextBrowser *browser, const QTextBlock &block)
{
    // The block's rectangle is in document coordinates and the scroll bar's value is the offset of
    // the viewport's top in the same document, so the two compare directly. With a value of 400
    // and a viewport 280 high, tops from 400 to just under 680 count. A block that runs out at the
    // bottom still counts as in view.
    const qreal top = browser->document()->documentLayout()->blockBoundingRect(block).top();
    const int scrolled = browser->verticalScrollBar()->value();
    return top >= scrolled && top < scrolled + browser->viewport()->height();
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name, which runs once per row. Setting QUORVEL_TEST_LANGUAGE adds rows for that
// language beside the English and German ones.
class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void everyTopicOpensAtItsHeading_data();
    void everyTopicOpensAtItsHeading();
    void contentsOpenAtTheTopAgainAfterATopic();
    void unknownTopicsHaveNoAnchor();
    void everyLinkInTheHelpLeadsToAnAnchor_data();
    void everyLinkInTheHelpLeadsToAnAnchor();
    void helpFileFollowsTheLanguage();
    void helpIsWellFormedInItsLanguage_data();
    void helpIsWellFormedInItsLanguage();
    void missingHelpFileShowsAMessage();
    void opensModalOverAnOpenDialogAndNonModalOtherwise();
};

// The viewer opens the help file at the heading of each topic the program
// asks for; the window is smaller than the file, so each topic is scrolled to.
void TestHelpViewer::everyTopicOpensAtItsHeading_data()
{
    QTest::addColumn<int>("topic");
    // An empty heading means that the wording is unknown and any text that is not blank will do.
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("file");
    const QString english = QStringLiteral(QUORVEL_RUNTIME_DIR "/Quorv.html");
    const QString german = QStringLiteral(QUORVEL_RUNTIME_DIR "/Quorv_de.html");
    QTest::newRow("40") << 40 << "Commands and shortcuts" << english;
    QTest::newRow("45") << 45 << "The Game Setup dialog" << english;
    QTest::newRow("46") << 46 << "Setup schemes" << english;
    QTest::newRow("47") << 47 << "The Preferences dialog" << english;
    QTest::newRow("50") << 50 << "Best results and the end of a game" << english;
    QTest::newRow("52") << 52 << "Statistics" << english;
    QTest::newRow("60") << 60 << "About Quorvel" << english;
    QTest::newRow("70") << 70 << "The About box" << english;
    QTest::newRow("40 de") << 40 << "Befehle und Tastenkürzel" << german;
    QTest::newRow("45 de") << 45 << "Der Dialog Spielaufbau" << german;
    QTest::newRow("46 de") << 46 << "Schemata" << german;
    QTest::newRow("47 de") << 47 << "Der Dialog Einstellungen" << german;
    QTest::newRow("50 de") << 50 << "Bestenliste und Spielende" << german;
    QTest::newRow("52 de") << 52 << "Statistik" << german;
    QTest::newRow("60 de") << 60 << "Über Quorvel" << german;
    QTest::newRow("70 de") << 70 << "Das Fenster Über Quorvel" << german;
    // in another language the topic's heading is whatever its translator wrote
    if (!languageUnderTest().isEmpty())
        for (int topic : {40, 45, 46, 47, 50, 52, 60, 70})
            QTest::addRow("%d %s", topic, qPrintable(languageUnderTest()))
                << topic << QString() << helpOfLanguageUnderTest();
}

void TestHelpViewer::everyTopicOpensAtItsHeading()
{
    QFETCH(int, topic);
    QFETCH(QString, heading);
    QFETCH(QString, file);
    HelpViewer viewer(file);
    // The size is set before the topic is shown, since the width decides how the text wraps and so
    // how far down each heading lies.
    viewer.resize(500, 300);
    viewer.showTopic(topic);
    QVERIFY(viewer.isVisible());
    QVERIFY(!viewer.isModal());
    auto *browser = viewer.findChild<QTextBrowser *>(QStringLiteral("browser"));
    QVERIFY(browser);

    // The name comes from anchorOf() rather than from the row, so the number, the viewer's mapping
    // and the anchor in the file must all agree: 45 gives "topic45", which the file must contain.
    const QTextBlock block = blockWithAnchor(browser->document(), HelpViewer::anchorOf(topic));
    QVERIFY2(block.isValid(), "the help file has no anchor for the topic");
    if (heading.isEmpty())
        QVERIFY(!block.text().trimmed().isEmpty());
    else
        QCOMPARE(block.text().trimmed(), heading);
    // Together with the check that the contents are out of view, this shows that the viewer really
    // scrolled; a heading visible without scrolling would otherwise pass.
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    QVERIFY(isInView(browser, block));
    const QTextBlock top = blockWithAnchor(browser->document(), QStringLiteral("contents"));
    QVERIFY(!isInView(browser, top));
}

void TestHelpViewer::contentsOpenAtTheTopAgainAfterATopic()
{
    HelpViewer viewer(QStringLiteral(QUORVEL_RUNTIME_DIR "/Quorv.html"));
    viewer.resize(500, 300);
    viewer.showTopic(70);
    auto *browser = viewer.findChild<QTextBrowser *>(QStringLiteral("browser"));
    // Without this, the comparison with 0 below would pass even if the topic had never been
    // scrolled to.
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    viewer.showContents();
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    QVERIFY(browser->toPlainText().startsWith(QStringLiteral("Quorvel Help")));
    // the same topic asked for again after the player scrolled away
    viewer.showTopic(45);
    // The position depends on fonts and wrapping, so it is measured here instead of being written
    // as a number.
    const int at45 = browser->verticalScrollBar()->value();
    // Moving the bar leaves the last topic asked for unchanged, so a viewer that ignored a
    // repeated request would stay at 0.
    browser->verticalScrollBar()->setValue(0);
    viewer.showTopic(45);
    QCOMPARE(browser->verticalScrollBar()->value(), at45);
}

void TestHelpViewer::unknownTopicsHaveNoAnchor()
{
    for (int topic : {0, 3, 41, 48, 71, -40})
        QVERIFY(HelpViewer::anchorOf(topic).isEmpty());
    // A known topic as the counterpart: a function that returned nothing for every number would
    // pass the loop above.
    QCOMPARE(HelpViewer::anchorOf(45), QStringLiteral("topic45"));
}

void TestHelpViewer::everyLinkInTheHelpLeadsToAnAnchor_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << QStringLiteral(QUORVEL_RUNTIME_DIR "/Quorv.html");
    QTest::newRow("German") << QStringLiteral(QUORVEL_RUNTIME_DIR "/Quorv_de.html");
    if (!languageUnderTest().isEmpty())
        QTest::newRow(qPrintable(languageUnderTest())) << helpOfLanguageUnderTest();
}

void TestHelpViewer::everyLinkInTheHelpLeadsToAnAnchor()
{
    QFETCH(QString, file);
    HelpViewer viewer(file);
    viewer.showContents();
    const QTextDocument *doc = viewer.findChild<QTextBrowser *>(QStringLiteral("browser"))->document();
    // Names and links are gathered over the whole document before any link is checked, because a
    // link may point forward to an anchor further down.
    QSet<QString> anchors;
    QStringList links;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString &name : format.anchorNames())
                anchors.insert(name);
            // isAnchor() also holds for a fragment that is merely a named target, so the href
            // tells the links apart.
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                links << format.anchorHref();
        }
    // Keeps the loop below from passing on a document with no links.
    QVERIFY(links.size() > 10);
    for (const QString &link : links) {
        // Only links within the document are accepted; mid(1) then drops the '#', so "#topic45" is
        // looked up as "topic45".
        QVERIFY2(link.startsWith(u'#'), qPrintable(link));
        QVERIFY2(anchors.contains(link.mid(1)), qPrintable(link));
    }
}

// The help is the one of the program's language where there is one, and
// English for any other language.
void TestHelpViewer::helpFileFollowsTheLanguage()
{
    const QString dir = QStringLiteral(QUORVEL_RUNTIME_DIR "/");
    QCOMPARE(HelpViewer::helpFileIn(dir, QStringLiteral("de")), dir + QStringLiteral("Quorv_de.html"));
    QCOMPARE(HelpViewer::helpFileIn(dir, QString()), dir + QStringLiteral("Quorv.html"));
    QCOMPARE(HelpViewer::helpFileIn(dir, QStringLiteral("eo")), dir + QStringLiteral("Quorv.html"));
    // both tell the same topics, in the same order
    auto anchors = [](const QString &file) {
        QFile f(file);
        // A file that cannot be opened yields an empty list, which fails the comparisons below.
        if (!f.open(QIODevice::ReadOnly))
            return QStringList();
        const QString html = QString::fromUtf8(f.readAll());
        QStringList names;
        static const QRegularExpression name(QStringLiteral("<a name=\"([^\"]+)\""));
        for (auto it = name.globalMatch(html); it.hasNext();)
            names << it.next().captured(1);
        return names;
    };
    const QStringList english = anchors(dir + QStringLiteral("Quorv.html"));
    // Checked before the comparisons, since two empty lists would be equal.
    QVERIFY(english.size() > 10);
    QCOMPARE(anchors(dir + QStringLiteral("Quorv_de.html")), english);
    if (!languageUnderTest().isEmpty()) {
        QCOMPARE(HelpViewer::helpFileIn(dir, languageUnderTest()), helpOfLanguageUnderTest());
        QCOMPARE(anchors(helpOfLanguageUnderTest()), english);
    }
}

// The help is XHTML, the English source and each translation that po4a
// writes from it: a tag that a translation broke or left open shows here,
// and the translation says its own language (and its direction).
void TestHelpViewer::helpIsWellFormedInItsLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral(QUORVEL_RUNTIME_DIR "/Quorv.html") << "en";
    QTest::newRow("German") << QStringLiteral(QUORVEL_RUNTIME_DIR "/Quorv_de.html") << "de";
    // The file name keeps the underscore while the lang attribute takes a hyphen: "zh_CN" is
    // expected as "zh-CN".
    if (!languageUnderTest().isEmpty())
        QTest::newRow(qPrintable(languageUnderTest()))
            << helpOfLanguageUnderTest() << QString(languageUnderTest()).replace(u'_', u'-');
}

void TestHelpViewer::helpIsWellFormedInItsLanguage()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFile help(file);
    QVERIFY2(help.open(QIODevice::ReadOnly), qPrintable(file));
    QXmlStreamReader xml(&help);
    QString lang;
    QString direction;
    int paragraphs = 0;
    // atEnd() also becomes true at the first error, so a malformed file ends the loop and the
    // cause is reported after it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("html")) {
            lang = xml.attributes().value(QLatin1String("lang")).toString();
            direction = xml.attributes().value(QLatin1String("dir")).toString();
        }
        if (xml.isStartElement() && xml.name() == QLatin1String("p"))
            ++paragraphs;
    }
    QVERIFY2(!xml.hasError(), qPrintable(QStringLiteral("%1:%2: %3").arg(file).arg(xml.lineNumber()).arg(xml.errorString())));
    // A file can be well formed and still nearly empty, so a minimum of text is required too.
    QVERIFY(paragraphs > 30);
    QCOMPARE(lang, language);
    // An absent dir attribute reads as an empty string, which is what a left-to-right language
    // must give; "ar" must give "rtl".
    const bool rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
    QCOMPARE(direction, rightToLeft ? QStringLiteral("rtl") : QString());
}

void TestHelpViewer::missingHelpFileShowsAMessage()
{
    const QString missing = QDir::temp().filePath(QStringLiteral("no-such-folder-quorvel/Quorv.html"));
    HelpViewer viewer(missing);
    // Both ways in, a topic and the contents, must show the message.
    viewer.showTopic(40);
    QVERIFY(viewer.isVisible());
    auto *browser = viewer.findChild<QTextBrowser *>(QStringLiteral("browser"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("cannot be found")));
    QVERIFY(browser->toPlainText().contains(QDir::toNativeSeparators(missing)));
    viewer.showContents();
    QVERIFY(browser->toPlainText().contains(QStringLiteral("cannot be found")));
}

// A modal dialog blocks every other window: help asked for from one must
// open over it, and help asked for from the game must not block the game.
void TestHelpViewer::opensModalOverAnOpenDialogAndNonModalOtherwise()
{
    // Declared before the viewer and the dialog, its children, so that they are destroyed first
    // and the parent never deletes objects on the stack.
    QWidget game;
    game.show();
    HelpViewer viewer(QStringLiteral(QUORVEL_RUNTIME_DIR "/Quorv.html"), &game);
    viewer.showContents();
    QCOMPARE(viewer.windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    QDialog dialog(&game);
    bool modalOverDialog = false;
    // exec() blocks, so the timer's call runs inside the dialog's own event loop, while the dialog
    // is the active modal window.
    QTimer::singleShot(0, &dialog, [&] {
        viewer.showTopic(70);
        // The result is kept in a flag and verified after exec(): a failing QVERIFY here would
        // leave only the lambda, with the dialog still open and exec() waiting.
        modalOverDialog = viewer.isVisible() && viewer.windowModality() == Qt::ApplicationModal
                          && QApplication::activeModalWidget() == &viewer;
        viewer.close();
        dialog.accept();
    });
    dialog.exec();
    QVERIFY(modalOverDialog);

    // The same viewer was application modal a moment ago, so this shows that the modality is
    // chosen anew at each opening.
    viewer.showTopic(40);
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(TestHelpViewer)
#include "HelpViewerTest.moc"
