#include "DialogTestKit.h"

#include "NumberBox.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm5.h"
#include "UpDown.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {
QString withoutAccessKey(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Texts that do not fit their control, as "name: text".
QStringList clippedTexts(QWidget *dialog)
{
    QStringList clipped;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        const QString text = withoutAccessKey(label->text());
        const QFontMetrics fm(label->font());
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : fm.horizontalAdvance(text) <= label->width() && fm.height() <= label->height() + 1;
        if (!fits)
            clipped << label->objectName() + QStringLiteral(": ") + text;
    }
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        const QFontMetrics fm(button->font());
        if (fm.horizontalAdvance(withoutAccessKey(button->text())) + 8 > button->width())
            clipped << QStringLiteral("button: ") + button->text();
    }
    for (QGroupBox *box : dialog->findChildren<QGroupBox *>()) {
        const QFontMetrics fm(box->font());
        if (fm.horizontalAdvance(box->title()) + 16 > box->width())
            clipped << QStringLiteral("group: ") + box->title();
    }
    return clipped;
}

// The part of a control that its content takes: a label's text, wrapped or not.
QRect inkRect(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        const QFontMetrics fm(label->font());
        if (label->wordWrap())
            return QRect(label->pos(), QSize(label->width(), label->heightForWidth(label->width())));
        return QRect(label->pos(), QSize(fm.horizontalAdvance(withoutAccessKey(label->text())), fm.height()));
    }
    return w->geometry();
}

// Controls of one parent that run into each other, as "a / b".
QStringList overlaps(QWidget *parent)
{
    QStringList found;
    QList<QWidget *> controls;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow())
            controls << w;
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            // a button laid on a box's border by one pixel is part of the design
            const QRect common = inkRect(controls[i]).intersected(inkRect(controls[j]));
            if (common.width() > 1 && common.height() > 1)
                found << controls[i]->objectName() + " / " + controls[j]->objectName();
        }
        if (!QRect(QPoint(0, 0), parent->size()).contains(inkRect(controls[i])))
            found << controls[i]->objectName() + " leaves its parent";
        found << overlaps(controls[i]);
    }
    return found;
}

// Names every control after its member, for readable failures.
void nameControls(QWidget *dialog)
{
    int n = 0;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty())
            w->setObjectName(QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className())).arg(
                qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text() : QString::number(n++)));
    }
}

#define expectNone(list) \
    do { \
        const QStringList found = (list); \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; ")))); \
    } while (false)

void nameLabels(TForm2 &f)
{
    const QList<QPair<QLabel *, const char *>> labels{
        {f.Label1, "Label1"}, {f.Label2, "Label2"},   {f.Label3, "Label3"},   {f.Label4, "Label4"},
        {f.Label5, "Label5"}, {f.Label6, "Label6"},   {f.Label7, "Label7"},   {f.Label8, "Label8"},
        {f.Label9, "Label9"}, {f.Label10, "Label10"}, {f.Label11, "Label11"}, {f.Label12, "Label12"}};
    for (const auto &l : labels)
        l.first->setObjectName(QString::fromLatin1(l.second));
}
}

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // The dialogs' font is the real Liberation Sans at 11 pixels, not a fallback.
    void dialogFontIsInstalled()
    {
        TForm5 f;
        const QFontInfo info(f.EditMIDI->font());
        QCOMPARE(info.family(), QString("Liberation Sans"));
        QCOMPARE(info.pixelSize(), 11);
    }

    // Each dialog has its fixed client size and caption and opens centred on the screen.
    void fixedSizeCentred()
    {
        StoreAndEngine env;
        TForm2 form2(*env.store, env.engine);
        TForm5 form5;
        const QList<std::tuple<QDialog *, QSize, QString>> dialogs{
            {&form2, QSize(281, 310), "Game Setup"},
            {form2.Form3(), QSize(148, 78), "Save setup scheme"},
            {&form5, QSize(357, 157), "Preferences"}};
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (const auto &[dialog, size, caption] : dialogs) {
            dialog->show();
            QCOMPARE(dialog->size(), size);
            QCOMPARE(dialog->minimumSize(), size);
            QCOMPARE(dialog->maximumSize(), size);
            QCOMPARE(dialog->windowTitle(), caption);
            QVERIFY(dialog->isModal());
            QVERIFY(qAbs(dialog->geometry().center().x() - screen.center().x()) <= 1);
            QVERIFY(qAbs(dialog->geometry().center().y() - screen.center().y()) <= 1);
            dialog->hide();
        }
    }

    // The controls of the setup dialog stand where the layout puts them: each
    // box 37 x 21 with its 15 x 21 arrows right beside it.
    void setupControlsInPlace()
    {
        StoreAndEngine env;
        TForm2 f(env.store.operator*(), env.engine);
        QCOMPARE(f.GroupBox1->geometry(), QRect(4, 4, 273, 45));
        QCOMPARE(f.ComboBox1->geometry(), QRect(8, 16, 137, 21));
        QCOMPARE(f.GroupBox2->geometry(), QRect(4, 52, 273, 65));
        QCOMPARE(f.GroupBox3->geometry(), QRect(4, 120, 273, 153));
        QCOMPARE(f.Button3->geometry(), QRect(124, 280, 75, 25));
        QCOMPARE(f.Button4->geometry(), QRect(204, 280, 75, 25));
        const QList<QPair<UpDown *, QPoint>> boxes{{f.UpDownW, {44, 32}}, {f.UpDownH, {176, 32}},
                                                   {f.UpDownP, {44, 60}}, {f.UpDownG, {176, 60}},
                                                   {f.UpDownC, {44, 124}}, {f.UpDown1, {176, 124}}};
        for (const auto &[arrows, place] : boxes) {
            QCOMPARE(arrows->buddy()->geometry(), QRect(place, QSize(37, 21)));
            QCOMPARE(arrows->geometry(), QRect(place + QPoint(37, 0), QSize(15, 21)));
            QCOMPARE(arrows->focusPolicy(), Qt::NoFocus);
        }
        QVERIFY(f.Button3->isDefault());
        QVERIFY(!f.ComboBox1->isEditable());
        QVERIFY(f.Form3()->ComboBox1->isEditable());
        QVERIFY(f.Form3()->Button1->isDefault());
    }

    // No caption is cut off by its control or runs into another, also with the
    // widest counts shown.
    void textsFit()
    {
        StoreAndEngine env;
        env.setSetup(10, 10, 5, 6, 8, 99);
        TForm2 form2(*env.store, env.engine);
        nameLabels(form2);
        form2.show();
        QCOMPARE(form2.Label12->text(), QString("of 100"));
        expectNone(clippedTexts(&form2));
        expectNone(clippedTexts(form2.Form3()));
        TForm5 form5;
        expectNone(clippedTexts(&form5));
        for (QWidget *d : std::initializer_list<QWidget *>{&form2, form2.Form3(), &form5}) {
            nameControls(d);
            expectNone(overlaps(d));
        }
    }

    // The error box adds a full stop only after a character that sorts after it.
    void errorTextFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digit") << "Failed to create key Setup3" << "Failed to create key Setup3.";
        QTest::newRow("letter") << "Cannot open file game" << "Cannot open file game.";
        QTest::newRow("quote sorts before it") << "Invalid data type for 'NPut'" << "Invalid data type for 'NPut'";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("closing bracket") << "List index out of bounds (6)" << "List index out of bounds (6)";
        QTest::newRow("empty") << "" << "";
    }
    void errorTextFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(DialogFrame::withFullStop(message), shown);
    }

    // The error box shows outside text as it is, never as markup.
    void errorBoxShowsPlainText()
    {
        QString caption, text;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        auto answer = ModalAnswer::when<QMessageBox>([&](QMessageBox *box) {
            caption = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            icon = box->icon();
            box->accept();
        });
        DialogFrame::showErrorBox(nullptr, "Cannot open file <b>x</b>");
        QVERIFY(answer->seen());
        QCOMPARE(caption, QString("Quorvel"));
        QCOMPARE(text, QString("Cannot open file <b>x</b>."));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(icon, QMessageBox::Critical);
    }

    // F1 asks the main window for the dialog's help topic.
    void f1AsksForHelpTopic()
    {
        TForm5 f;
        QVERIFY(showActive(&f));
        int asked = 0;
        connect(&f, &DialogFrame::helpRequested, this, [&](int context) { asked = context; });
        QTest::keyClick(&f, Qt::Key_F1);
        QCOMPARE(asked, 45);
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
