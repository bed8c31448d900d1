// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"
#include "QtTestClasses.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

// Builds the About box around a small one-colour picture and checks its geometry, fonts, texts,
// keys and closing. Each test makes a box of its own, so none relies on what another left behind.
// The controls are found by object name, which makes those names part of what the tests hold
// fixed. Tests that send keys first wait until the window is active, because focus and
// default-button handling depend on it.
QPixmap sampleLogo()
{
    QPixmap logo(75, 85);
    logo.fill(QColor(12, 34, 56));
    return logo;
}

} // namespace

// Qt Test runs the private slots as tests; the one ending in _data supplies the rows for the slot
// of the same name, which runs once for each row.
class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void boxIsAFixedDialogWithItsFontsAndTexts();
    void logoIsTheMainWindowsPicture();
    void notesAreReadOnlyCentredOnButtonFace();
    void okIsTheDefaultButtonAndClosesTheBox();
    void f1AsksForTheBoxOrTheTextBlockTopic();
    void boxIsCentredOnTheScreen();
};

void TestAboutBox::controlsStandWhereTheLayoutPutsThem_data()
{
    // The column names and types must match the QFETCH lines of the test that reads them.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // Each rectangle is x, y, width and height in the parent's coordinates. That is why the two
    // pictures at the end start at (2, 2): a frame of 80 by 90 less 2 pixels on each side leaves
    // 76 by 86.
    QTest::newRow("logoFrame") << "logoFrame" << QRect(4, 0, 80, 90);
    QTest::newRow("tagline") << "tagline" << QRect(85, 4, 61, 85);
    QTest::newRow("pictureFrame") << "pictureFrame" << QRect(148, 0, 80, 90);
    QTest::newRow("versionLabel") << "versionLabel" << QRect(7, 89, 74, 12);
    QTest::newRow("helpHint") << "helpHint" << QRect(148, 89, 81, 12);
    QTest::newRow("titleLabel") << "titleLabel" << QRect(16, 105, 197, 26);
    QTest::newRow("freeLabel") << "freeLabel" << QRect(4, 129, 221, 35);
    QTest::newRow("notes") << "notes" << QRect(4, 166, 221, 78);
    QTest::newRow("okButton") << "okButton" << QRect(149, 247, 75, 25);
    // the pictures fill their panels inside the two bevels
    QTest::newRow("logo") << "logo" << QRect(2, 2, 76, 86);
    QTest::newRow("picture") << "picture" << QRect(2, 2, 76, 86);
}

void TestAboutBox::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    AboutBox box(sampleLogo());
    // A child counts as visible only once its window is shown, so the check at the end needs this.
    box.show();
    auto *control = box.findChild<QWidget *>(name);
    // Stops the row here with the missing control's name, before the null pointer is used.
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->geometry(), place);
    QVERIFY(control->isVisible());
}

void TestAboutBox::boxIsAFixedDialogWithItsFontsAndTexts()
{
    AboutBox box(sampleLogo());
    box.show();
    QCOMPARE(box.windowTitle(), QStringLiteral("About Quorvel"));
    QCOMPARE(box.size(), QSize(229, 274));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    QCOMPARE(box.minimumSize(), QSize(229, 274));
    QCOMPARE(box.maximumSize(), QSize(229, 274));
    QCOMPARE(box.font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(box.font().pixelSize(), 11);

    for (const QString name : {"titleLabel", "freeLabel", "versionLabel", "tagline", "helpHint"}) {
        auto *label = box.findChild<QLabel *>(name);
        QVERIFY(label);
        // The labels carry a font size of their own, 9 pixels against the box's 11.
        QCOMPARE(label->font().pixelSize(), 9);
        QVERIFY(!label->text().isEmpty());
    }
    QCOMPARE(box.findChild<QLabel *>("helpHint")->text(), QStringLiteral("See help for details"));
    // Only the start is compared, so a new version number does not break the test.
    QVERIFY(box.findChild<QLabel *>("versionLabel")->text().startsWith(QStringLiteral("Ver.")));
    QVERIFY(box.findChild<QLabel *>("tagline")->wordWrap());
    QVERIFY(box.findChild<QLabel *>("titleLabel")->alignment() & Qt::AlignHCenter);
    QVERIFY(!box.findChild<QLabel *>("picture")->pixmap().isNull());
}

void TestAboutBox::logoIsTheMainWindowsPicture()
{
    const QPixmap logo = sampleLogo();
    AboutBox box(logo);
    const QPixmap shown = box.findChild<QLabel *>("logo")->pixmap();
    // Compared as images, pixel by pixel. The 75 by 85 picture must come back unscaled although
    // its label is one pixel larger each way.
    QCOMPARE(shown.toImage(), logo.toImage());
}

void TestAboutBox::notesAreReadOnlyCentredOnButtonFace()
{
    AboutBox box(sampleLogo());
    auto *notes = box.findChild<QTextEdit *>("notes");
    QVERIFY(notes->isReadOnly());
    QCOMPARE(notes->font().pixelSize(), 9);
    // Comparing two palette roles, the text background and the button face, keeps the test free of
    // a fixed colour.
    QCOMPARE(notes->palette().color(QPalette::Base), notes->palette().color(QPalette::Button));
    QVERIFY(notes->document()->blockCount() >= 3);
    QVERIFY(notes->toPlainText().contains(QStringLiteral("GNU GPL v3 or later")));
    // Alignment belongs to each text block, so one paragraph left uncentred would fail here. The
    // mask drops the vertical bits before the comparison.
    for (QTextBlock b = notes->document()->begin(); b.isValid(); b = b.next())
        QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(notes->focusPolicy() & Qt::TabFocus);
}

void TestAboutBox::okIsTheDefaultButtonAndClosesTheBox()
{
    AboutBox box(sampleLogo());
    auto *ok = box.findChild<QPushButton *>("okButton");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());

    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // Return goes to the box and not to the button, so this passes only if the dialog hands the
    // key to its default button.
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));

    // Closing only hid the box, so the same object and its button serve again for the mouse.
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box.isVisible());
}

void TestAboutBox::f1AsksForTheBoxOrTheTextBlockTopic()
{
    // Declared before the box because the callback keeps a reference to it.
    QList<int> asked;
    AboutBox box(sampleLogo(), [&asked](int topic) { asked << topic; });
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));

    box.findChild<QPushButton *>("okButton")->setFocus();
    // The key goes to whichever widget has the focus, since that decides the topic: 70 from the
    // button, then 60 from the notes. The list compared below checks the order as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto *notes = box.findChild<QTextEdit *>("notes");
    notes->setFocus();
    QVERIFY(notes->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(asked, QList<int>({70, 60}));
    QVERIFY(box.isVisible());

    // Without a callback F1 has nobody to ask, and the box must simply stay open.
    AboutBox silent(sampleLogo());
    silent.show();
    QVERIFY(QTest::qWaitForWindowActive(&silent));
    QTest::keyClick(&silent, Qt::Key_F1);
    QVERIFY(silent.isVisible());
}

void TestAboutBox::boxIsCentredOnTheScreen()
{
    AboutBox box(sampleLogo());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The tolerance covers rounding when sizes are halved: one pixel off in both directions gives
    // a distance of 2.
    QVERIFY((box.frameGeometry().center() - centre).manhattanLength() <= 2);
}

QUORVEL_TEST_CLASS(TestAboutBox)
#include "AboutBoxTest.moc"
