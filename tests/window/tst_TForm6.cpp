/*
 * Checks the about box from outside: each test builds its own TForm6 from a sample picture, and
 * most then find child controls by object name and compare their state. Tests that send keys or
 * clicks first show the box and wait until its window is active. No state is shared between tests,
 * so their order does not matter.
 */
#include "TForm6.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

// A QPixmap needs the application object, so this is called from inside the tests and not at file
// scope.
QPixmap sampleLogo()
{
    QPixmap logo(75, 85);
    logo.fill(QColor(12, 34, 56));
    return logo;
}

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void boxIsAFixedDialogWithItsFontsAndTexts();
    void logoIsTheMainWindowsPicture();
    void memoIsReadOnlyCentredOnButtonFace();
    void okIsTheDefaultButtonAndClosesTheBox();
    void f1AsksForTheBoxOrTheTextBlockTopic();
    void boxIsCentredOnTheScreen();
};

// QtTest pairs this with the slot of the same name without _data and runs that slot once for each
// row, so a wrong place fails under its control's name.
void TestAboutBox::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Panel3") << "Panel3" << QRect(4, 0, 80, 90);
    QTest::newRow("Label4") << "Label4" << QRect(85, 4, 61, 85);
    QTest::newRow("Panel1") << "Panel1" << QRect(148, 0, 80, 90);
    QTest::newRow("Label3") << "Label3" << QRect(7, 89, 74, 12);
    QTest::newRow("Label5") << "Label5" << QRect(148, 89, 81, 12);
    QTest::newRow("Label1") << "Label1" << QRect(16, 105, 197, 26);
    QTest::newRow("Label2") << "Label2" << QRect(4, 129, 221, 35);
    QTest::newRow("Memo1") << "Memo1" << QRect(4, 166, 221, 78);
    QTest::newRow("Button1") << "Button1" << QRect(149, 247, 75, 25);
    // the pictures fill their panels inside the two bevels
    QTest::newRow("Image1") << "Image1" << QRect(2, 2, 76, 86);
    QTest::newRow("Image2") << "Image2" << QRect(2, 2, 76, 86);
}

void TestAboutBox::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    TForm6 box(sampleLogo());
    box.show();
    auto *control = box.findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    // geometry() counts from the parent widget's corner, so a control moved into another parent
    // needs a new expected place.
    QCOMPARE(control->geometry(), place);
    QVERIFY(control->isVisible());
}

void TestAboutBox::boxIsAFixedDialogWithItsFontsAndTexts()
{
    TForm6 box(sampleLogo());
    box.show();
    QCOMPARE(box.windowTitle(), QStringLiteral("About Quorvel"));
    QCOMPARE(box.size(), QSize(229, 274));
    QCOMPARE(box.minimumSize(), QSize(229, 274));
    QCOMPARE(box.maximumSize(), QSize(229, 274));
    QCOMPARE(box.font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(box.font().pixelSize(), 11);

    for (const QString name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        auto *label = box.findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->font().pixelSize(), 9);
        QVERIFY(!label->text().isEmpty());
    }
    QCOMPARE(box.findChild<QLabel *>("Label5")->text(), QStringLiteral("See help for details"));
    QVERIFY(box.findChild<QLabel *>("Label3")->text().startsWith(QStringLiteral("Ver.")));
    QVERIFY(box.findChild<QLabel *>("Label4")->wordWrap());
    QVERIFY(box.findChild<QLabel *>("Label1")->alignment() & Qt::AlignHCenter);
    QVERIFY(!box.findChild<QLabel *>("Image2")->pixmap().isNull());
}

void TestAboutBox::logoIsTheMainWindowsPicture()
{
    const QPixmap logo = sampleLogo();
    TForm6 box(logo);
    const QPixmap shown = box.findChild<QLabel *>("Image1")->pixmap();
    // The pixels are compared as images because QPixmap has no comparison of its own; a scaled
    // logo would fail here, since the sizes must match too.
    QCOMPARE(shown.toImage(), logo.toImage());
}

void TestAboutBox::memoIsReadOnlyCentredOnButtonFace()
{
    TForm6 box(sampleLogo());
    auto *memo = box.findChild<QTextEdit *>("Memo1");
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->font().pixelSize(), 9);
    QCOMPARE(memo->palette().color(QPalette::Base), memo->palette().color(QPalette::Button));
    QVERIFY(memo->document()->blockCount() >= 3);
    // Each paragraph holds its own alignment, so all of them are walked; the mask drops the
    // vertical flags before the comparison.
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(memo->focusPolicy() & Qt::TabFocus);
}

void TestAboutBox::okIsTheDefaultButtonAndClosesTheBox()
{
    TForm6 box(sampleLogo());
    auto *ok = box.findChild<QPushButton *>("Button1");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());

    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // The key goes to the dialog itself, not to the button: QDialog turns Return into a click on
    // its default button.
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));

    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box.isVisible());
}

void TestAboutBox::f1AsksForTheBoxOrTheTextBlockTopic()
{
    // Declared before the box, whose callback holds a reference to it, so that it outlives the
    // box.
    QList<int> asked;
    TForm6 box(sampleLogo(), [&asked](int topic) { asked << topic; });
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));

    box.findChild<QPushButton *>("Button1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto *memo = box.findChild<QTextEdit *>("Memo1");
    memo->setFocus();
    QVERIFY(memo->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // F1 on the button gives 70 and F1 in the memo gives 60, in that order; a key handled twice
    // would add an extra entry.
    QCOMPARE(asked, QList<int>({70, 60}));
    QVERIFY(box.isVisible());

    TForm6 silent(sampleLogo());
    silent.show();
    QVERIFY(QTest::qWaitForWindowActive(&silent));
    QTest::keyClick(&silent, Qt::Key_F1);
    QVERIFY(silent.isVisible());
}

void TestAboutBox::boxIsCentredOnTheScreen()
{
    TForm6 box(sampleLogo());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Two pixels of slack absorb the rounding of centres: 1 off on both axes passes, 2 on one and
    // 1 on the other does not.
    QVERIFY((box.frameGeometry().center() - centre).manhattanLength() <= 2);
}

// Supplies main() with the application object; the .moc include below is needed because the
// Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(TestAboutBox)
#include "tst_TForm6.moc"
