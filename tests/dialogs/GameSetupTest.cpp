// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTestKit.h"
#include "EngineTestAccess.h"
#include "QtTestClasses.h"

#include "GameSetupDialog.h"
#include <QSpinBox>
#include "SaveSchemeDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// What the setup form shows at one moment. The order is put before get, as in the tests' expected
// lists and in setSetup, while writeScheme and the stored rows have get before put.
struct Shown
{
    int width, height, put, get, colors, initBalls;
    QString label;
};

// Fills the fields by position, so the order here has to match the struct. It takes each box's
// value, not its text: a half-typed or refused number does not appear here, and tests that care
// about the text read it separately.
Shown shown(const GameSetupDialog &f)
{
    return {f.widthBox()->value(), f.heightBox()->value(), f.putBox()->value(), f.getBox()->value(),
            f.colorsBox()->value(), f.initialBox()->value(), f.initialMaxLabel()->text()};
}

// The names as the form's list displays them. Compare with storedNames, which reads the store:
// after a scheme is overwritten in other letter case the two differ.
QStringList listNames(const QComboBox *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    return names;
}

// Counts up from Setup0 and stops at the first number without a section, so a gap left by a
// deletion would cut the list short and fail the comparison. A section without a name still
// counts, as an empty text.
QStringList storedNames(SettingsStore &store)
{
    QStringList names;
    for (int n = 0; store.SectionExists(QStringLiteral("Setup%1").arg(n)); ++n)
        names << store.ReadText(QStringLiteral("Setup%1").arg(n), QStringLiteral("Name"), QString());
    return names;
}

// Answers the "Confirm" question with the button of that text and keeps what it asked.
struct ConfirmAnswer
{
    // These stay empty until the question has come, and defaultButton also when the box has none.
    QString caption, text, defaultButton;
    QStringList buttons;
    // Declared last and so destroyed first: the timer inside is gone before the texts that its
    // answer writes to.
    std::unique_ptr<ModalAnswer> answer;

    // The answer holds this object's address, so a ConfirmAnswer must stay where it was made and
    // must exist before the click that opens the question, because that click returns only after
    // the box has closed.
    explicit ConfirmAnswer(const QString &button)
    {
        answer = ModalAnswer::when<QMessageBox>([this, button](QMessageBox *box) {
            caption = box->windowTitle();
            text = box->text();
            if (box->defaultButton())
                defaultButton = box->defaultButton()->text();
            // The texts are gathered in full before a button is clicked. They keep their access
            // key mark, which is why callers pass "&Yes" and not "Yes".
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == button) {
                    b->click();
                    return;
                }
            }
            // No button has that text. The box is closed all the same, so the test goes on to its
            // comparisons instead of waiting out the five seconds (500 polls of 10 ms) that
            // ModalAnswer allows.
            box->reject();
        });
    }
};
}

class GameSetupTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the form, which is built on its store and its engine's state, so that the
    // form is destroyed first.
    std::unique_ptr<StoreAndEngine> m_env;
    std::unique_ptr<GameSetupDialog> m_form;

    // Builds a new form from what the store and the engine hold now, so a test writes its schemes
    // and sets its setup before this call. The reference is good until the next call or cleanup().
    GameSetupDialog &openForm()
    {
        m_form = std::make_unique<GameSetupDialog>(*m_env->store, m_env->engine.state());
        // the game takes the renumbered scheme, as the session does
        connect(m_form.get(), &GameSetupDialog::schemeRenumbered, this,
                [this](int32_t scheme) { m_env->engine.setSetupScheme(scheme); });
        // Shown without exec(), so the test keeps control and can act on the form directly. Only
        // the windows that the form itself opens need a ModalAnswer.
        m_form->show();
        return *m_form;
    }

    // Applies edits such as "W=3" (typed into the box), "P+" or "G-" (one click
    // on the up or down arrow), "C^" or "Cv" (the Up or Down key in the box).
    // Letters: W, H, P, G, C and I for initially.
    void edit(GameSetupDialog &f, const QString &edits)
    {
        // The edits are applied from left to right, each one meeting the limits that the earlier
        // ones left. An empty text makes no edit.
        for (const QString &e : edits.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QSpinBox *box = nullptr;
            switch (e.at(0).toLatin1()) {
            case 'W': box = f.widthBox(); break;
            case 'H': box = f.heightBox(); break;
            case 'P': box = f.putBox(); break;
            case 'G': box = f.getBox(); break;
            case 'C': box = f.colorsBox(); break;
            case 'I': box = f.initialBox(); break;
            // QFAIL returns from edit() only. The failure is recorded, but the calling test
            // continues after it.
            default: QFAIL("unknown box");
            }
            // Each edit needs at least two characters. Whatever follows "=" is typed as it stands,
            // so "W=10" sends two keys and the box sees "1" before "10". Any second character
            // other than =, ^, v or + is a click on the down arrow.
            if (e.at(1) == QLatin1Char('='))
                typeInto(box, e.mid(2));
            else if (e.at(1) == QLatin1Char('^') || e.at(1) == QLatin1Char('v'))
                QTest::keyClick(box, e.at(1) == QLatin1Char('^') ? Qt::Key_Up : Qt::Key_Down);
            else
                clickArrows(box, e.at(1) == QLatin1Char('+') ? 1 : -1);
        }
    }

private slots:
    // Runs before each test and each data row, so a scheme written by one row cannot be found by
    // the next: every environment has its own temporary folder.
    void init() { m_env = std::make_unique<StoreAndEngine>(); }
    void cleanup()
    {
        // The form goes before the environment whose store and engine it was given.
        m_form.reset();
        m_env.reset();
    }

    // The longest line that is removed is bounded by the board's larger side,
    // and by 6 once that side reaches 8; the arrows stop at the bounds.
    void getMaximumFollowsBoard_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("getMax");
        QTest::newRow("3 by 3") << 3 << 3 << 3;
        QTest::newRow("5 by 4") << 5 << 4 << 5;
        QTest::newRow("6 by 6") << 6 << 6 << 6;
        // The highest bound there is: one step more on either side, to 8, and it falls to 6.
        QTest::newRow("7 by 7") << 7 << 7 << 7;
        // The larger side decides: the 8 gives the bound of 6, although the other side is only 3.
        // The row "3 by 10" checks the same with the sides exchanged.
        QTest::newRow("8 by 3") << 8 << 3 << 6;
        QTest::newRow("9 by 9") << 9 << 9 << 6;
        QTest::newRow("3 by 10") << 3 << 10 << 6;
        QTest::newRow("10 by 10") << 10 << 10 << 6;
    }
    void getMaximumFollowsBoard()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, getMax);
        GameSetupDialog &f = openForm();
        edit(f, QStringLiteral("W=%1 H=%2").arg(width).arg(height));
        // From 3 to 7 is four steps, so eight clicks reach the bound from any start, and those
        // left over must change nothing.
        clickArrows(f.getBox(), 8);
        QCOMPARE(f.getBox()->value(), getMax);
        QCOMPARE(f.getBox()->text(), QString::number(getMax));
        // One above the bound is refused, not brought down to it. The value is still the bound
        // because the clicks had left it there.
        typeInto(f.getBox(), QString::number(getMax + 1));
        QCOMPARE(f.getBox()->value(), getMax);
        clickArrows(f.getBox(), -8);
        QCOMPARE(f.getBox()->value(), 3);
    }

    // Every value is held within the limits that the others give, and the
    // count beside the initial balls follows the board.
    void limitsFollowTheOtherValues_data()
    {
        QTest::addColumn<QList<int>>("setup"); // width, height, put, get, colours, initially
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QString>("label");
        QTest::newRow("current setup shows unaltered") << QList<int>{7, 7, 5, 7, 8, 48} << "" << QList<int>{7, 7, 5, 7, 8, 48} << "of 49";
        // After W=3 the board has 27 cells, so initially falls from 30 to 26. After H=3 it has 9,
        // so initially falls to 8, one less than the cells, and get falls from 6 to the larger
        // side, 3.
        QTest::newRow("shrinking to 3 by 3") << QList<int>{9, 9, 3, 6, 6, 30} << "W=3 H=3" << QList<int>{3, 3, 3, 3, 6, 8} << "of 9";
        // Put is the lower limit of initially, so raising put from 3 to 5 pushes initially from 3
        // to 5 with it.
        QTest::newRow("put raised above initially") << QList<int>{9, 9, 3, 5, 6, 3} << "P=5" << QList<int>{9, 9, 5, 5, 6, 5} << "of 81";
        QTest::newRow("put raised by its arrow") << QList<int>{9, 9, 4, 5, 6, 4} << "P+" << QList<int>{9, 9, 5, 5, 6, 5} << "of 81";
        // The board shrinks to 3 times 10, 30 cells, so 99 becomes 29. Get stays 5, since the
        // larger side is still 10 and allows 6.
        QTest::newRow("narrower board lowers initially") << QList<int>{10, 10, 3, 5, 6, 99} << "W=3" << QList<int>{3, 10, 3, 5, 6, 29} << "of 30";
        // Limits only push a value that lies outside them: the 8 balls are not scaled up with the
        // board, though 99 would now be allowed.
        QTest::newRow("larger board keeps values") << QList<int>{3, 3, 2, 3, 3, 8} << "W=10 H=10" << QList<int>{10, 10, 2, 3, 3, 8} << "of 100";
        // This row starts with all six values at their highest, and the next with all six at their
        // lowest.
        QTest::newRow("arrows stop at the top") << QList<int>{10, 10, 5, 6, 8, 99} << "W+ H+ P+ G+ C+ I+" << QList<int>{10, 10, 5, 6, 8, 99} << "of 100";
        QTest::newRow("arrows stop at the bottom") << QList<int>{3, 3, 2, 3, 3, 2} << "W- H- P- G- C- I-" << QList<int>{3, 3, 2, 3, 3, 2} << "of 9";
        // Colours go from 6 to 8 and the width from 9 to 8. Put goes from 3 to 4 and lifts
        // initially to 4. The label is 8 times 9, 72.
        QTest::newRow("Up and Down keys step the box") << QList<int>{9, 9, 3, 5, 6, 3} << "C^ C^ Wv P^" << QList<int>{8, 9, 4, 5, 8, 4} << "of 72";
        // Put is 4, so the down arrow has nowhere to go and the typed 3 is below the minimum. The
        // box must show 4 again once it is left.
        QTest::newRow("initially goes no lower than put") << QList<int>{9, 9, 4, 5, 6, 4} << "I- I=3" << QList<int>{9, 9, 4, 5, 6, 4} << "of 81";
    }
    void limitsFollowTheOtherValues()
    {
        QFETCH(QList<int>, setup);
        QFETCH(QString, edits);
        QFETCH(QList<int>, expected);
        QFETCH(QString, label);
        m_env->setSetup(setup[0], setup[1], setup[2], setup[3], setup[4], setup[5]);
        GameSetupDialog &f = openForm();
        // The window must be active, or moving the focus away below would not count as leaving the
        // box.
        QVERIFY(showActive(&f));
        edit(f, edits);
        f.schemeList()->setFocus(); // a box left shows the value that counts
        const Shown s = shown(f);
        QCOMPARE((QList<int>{s.width, s.height, s.put, s.get, s.colors, s.initBalls}), expected);
        QCOMPARE(s.label, label);
        // The texts are compared as well as the values, because a refused number can stand in a
        // box while its value is already the right one.
        QCOMPARE(f.getBox()->text(), QString::number(s.get));
        QCOMPARE(f.initialBox()->text(), QString::number(s.initBalls));
    }

    // A typed number counts only when it is whole and within the box's limits;
    // otherwise the last valid value stands and shows again when the box is left.
    void typedWidthCountsOnlyWhenValid_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("label");
        QTest::newRow("in range") << "7" << 7 << "of 63";
        // The first key gives "1", which is below the minimum and does not count yet. The second
        // makes it 10, and the label 10 times 9.
        QTest::newRow("two digits in range") << "10" << 10 << "of 90";
        // Neither "1" nor "12" is within the limits, so the width stays at the 9 it began with.
        QTest::newRow("above the maximum") << "12" << 9 << "of 81";
        QTest::newRow("below the minimum") << "2" << 9 << "of 81";
        // the box refuses the minus sign as it is typed: the 5 stands alone
        QTest::newRow("negative") << "-5" << 5 << "of 45";
        // The 7 is valid when it is typed and counts at once. What follows cannot make another
        // valid number of it, so 7 stands.
        QTest::newRow("fraction: the whole part counted as it was typed") << "7.5" << 7 << "of 63";
        QTest::newRow("letters") << "abc" << 9 << "of 81";
        QTest::newRow("empty") << "" << 9 << "of 81";
    }
    void typedWidthCountsOnlyWhenValid()
    {
        QFETCH(QString, typed);
        QFETCH(int, width);
        QFETCH(QString, label);
        GameSetupDialog &f = openForm();
        QVERIFY(showActive(&f));
        typeInto(f.widthBox(), typed);
        // Checked while the box still has the focus: a valid number counts as it is typed, not
        // only when the box is left.
        QCOMPARE(f.widthBox()->value(), width);
        QCOMPARE(f.initialMaxLabel()->text(), label);
        // Leaving the box is what replaces a refused text by the value that stands.
        f.heightBox()->setFocus();
        QCOMPARE(f.widthBox()->text(), QString::number(width));
    }

    // Saving under new names appends schemes; a name that differs only in
    // letter case overwrites that scheme, storing the new spelling.
    void saveAsAddsAndOverwritesSchemes()
    {
        // Six different numbers, so that two values stored under each other's keys would be
        // noticed.
        m_env->setSetup(7, 8, 4, 6, 5, 20);
        GameSetupDialog &f = openForm();
        QString proposed;
        QStringList offered;
        // Made before the click, since the save dialog runs its own event loop inside click() and
        // the answer has to come from there.
        auto answer = ModalAnswer::when<SaveSchemeDialog>([&](SaveSchemeDialog *d) {
            proposed = d->name();
            for (int i = 0; i < d->nameBox()->count(); ++i)
                offered << d->nameBox()->itemText(i);
            d->setName(QStringLiteral("MyScheme"));
            d->okButton()->click();
        });
        f.saveAsButton()->click();
        QVERIFY(answer->seen());
        // With no scheme chosen there is no name to propose, and with an empty store none to
        // offer.
        QCOMPARE(proposed, QString());
        QCOMPARE(offered, QStringList());
        QCOMPARE(listNames(f.schemeList()), QStringList{"MyScheme"});
        QCOMPARE(f.schemeList()->currentIndex(), 0);
        const QString s0 = QStringLiteral("Setup0");
        // The default "?" tells a missing name from an empty one. The zeros below do the same for
        // numbers, as none of the stored values is 0.
        QCOMPARE(m_env->store->ReadText(s0, "Name", "?"), QString("MyScheme"));
        QCOMPARE(m_env->store->ReadInteger(s0, "Width", 0), 7);
        QCOMPARE(m_env->store->ReadInteger(s0, "Height", 0), 8);
        QCOMPARE(m_env->store->ReadInteger(s0, "Get", 0), 6);
        QCOMPARE(m_env->store->ReadInteger(s0, "Put", 0), 4);
        QCOMPARE(m_env->store->ReadInteger(s0, "Colors", 0), 5);
        QCOMPARE(m_env->store->ReadInteger(s0, "InitBalls", 0), 20);

        // The edit gives the second scheme another width than the first. The new name must then be
        // appended as Setup1 and become the chosen entry.
        edit(f, QStringLiteral("W=4"));
        answer = ModalAnswer::when<SaveSchemeDialog>([&](SaveSchemeDialog *d) {
            d->setName(QStringLiteral("Second"));
            d->okButton()->click();
        });
        f.saveAsButton()->click();
        QCOMPARE(storedNames(*m_env->store), (QStringList{"MyScheme", "Second"}));
        QCOMPARE(f.schemeList()->currentIndex(), 1);

        // chosen scheme 0, changed, and saved again in capitals
        f.schemeList()->setCurrentIndex(0);
        f.loadScheme(0);
        edit(f, QStringLiteral("H=9"));
        // The edit has ended the choice, so the save below can find scheme 0 only by comparing
        // names, not by the chosen entry.
        QCOMPARE(f.schemeList()->currentIndex(), -1);
        answer = ModalAnswer::when<SaveSchemeDialog>([&](SaveSchemeDialog *d) {
            offered.clear();
            for (int i = 0; i < d->nameBox()->count(); ++i)
                offered << d->nameBox()->itemText(i);
            d->setName(QStringLiteral("MYSCHEME"));
            d->okButton()->click();
        });
        f.saveAsButton()->click();
        QCOMPARE(offered, (QStringList{"MyScheme", "Second"}));
        // The store has the new spelling and still two schemes: the name was matched without
        // regard to case and Setup0 written over, its height now 9.
        QCOMPARE(storedNames(*m_env->store), (QStringList{"MYSCHEME", "Second"}));
        QCOMPARE(m_env->store->ReadInteger(s0, "Height", 0), 9);
        // The list keeps the spelling it had, while its entry is chosen again.
        QCOMPARE(listNames(f.schemeList()), (QStringList{"MyScheme", "Second"}));
        QCOMPARE(f.schemeList()->currentIndex(), 0);
    }

    // The save dialog proposes the chosen scheme's name; cancelling it saves nothing.
    void saveAsCancelledSavesNothing()
    {
        m_env->writeScheme(0, "Big", 10, 10, 6, 3, 8, 5);
        testState(m_env->engine).SetupScheme = 0;
        // The same values as scheme 0 above, with put and get in the other order, so the form
        // opens with "Big" chosen.
        m_env->setSetup(10, 10, 3, 6, 8, 5);
        GameSetupDialog &f = openForm();
        QString proposed;
        auto answer = ModalAnswer::when<SaveSchemeDialog>([&](SaveSchemeDialog *d) {
            proposed = d->name();
            // Another name is entered before cancelling, so a save that happened after all would
            // show up as a second scheme.
            d->setName(QStringLiteral("Other"));
            d->cancelButton()->click();
        });
        f.saveAsButton()->click();
        QVERIFY(answer->seen());
        QCOMPARE(proposed, QString("Big"));
        QCOMPARE(storedNames(*m_env->store), QStringList{"Big"});
        QCOMPARE(f.schemeList()->currentIndex(), 0);
    }

    // Picking a scheme loads its values, each brought within its limits;
    // a missing or malformed value gives its default.
    void pickingSchemeLoadsIt_data()
    {
        // Get comes before put here and after it in the expected values, so the third and fourth
        // numbers of a row change places.
        QTest::addColumn<QStringList>("stored"); // Width Height Get Put Colors InitBalls; "-" missing
        QTest::addColumn<QList<int>>("expected"); // width, height, put, get, colours, initially
        QTest::newRow("as stored") << QStringList{"7", "5", "7", "4", "8", "20"} << QList<int>{7, 5, 4, 7, 8, 20};
        // On a board of 9 by 9 the longest line is 6, so the stored 7 is lowered to 6.
        QTest::newRow("get above its board's limit") << QStringList{"9", "9", "7", "3", "6", "3"} << QList<int>{9, 9, 3, 6, 6, 3};
        // 5 times 5 is 25 cells, and one must stay free: 200 becomes 24.
        QTest::newRow("initially beyond the board") << QStringList{"5", "5", "5", "3", "6", "200"} << QList<int>{5, 5, 3, 5, 6, 24};
        // The default of initially is no fixed number but the put value, here 4.
        QTest::newRow("initially missing takes put") << QStringList{"9", "9", "5", "4", "6", "-"} << QList<int>{9, 9, 4, 5, 6, 4};
        // Width, height, get and put fall back to 9, 9, 5 and 3. The 7 colours are a number and
        // are kept, and initially follows put to 3.
        QTest::newRow("values no numbers") << QStringList{"abc", "", "x", "-", "7", "-"} << QList<int>{9, 9, 3, 5, 7, 3};
        // Numbers outside the range go to the nearest end, not to the default: 40 becomes 10, -2
        // becomes 3, get 0 becomes 3, put 9 becomes 5 and colours 1 becomes 3. Initially 0 is then
        // raised to the corrected put, 5.
        QTest::newRow("out of the fixed ranges") << QStringList{"40", "-2", "0", "9", "1", "0"} << QList<int>{10, 3, 5, 3, 3, 5};
    }
    void pickingSchemeLoadsIt()
    {
        QFETCH(QStringList, stored);
        QFETCH(QList<int>, expected);
        // In the order of the stored column, since both are read with the same index.
        const char *names[] = {"Width", "Height", "Get", "Put", "Colors", "InitBalls"};
        m_env->writeScheme(0, "First", 9, 9, 5, 3, 6, 3);
        // The name alone makes the section exist, so the scheme is listed even where a row leaves
        // out some of its values.
        m_env->store->WriteText("Setup1", "Name", "Picked");
        for (int i = 0; i < 6; ++i) {
            if (stored[i] != "-")
                m_env->store->WriteText("Setup1", names[i], stored[i]);
        }
        GameSetupDialog &f = openForm();
        QTest::keyClick(f.schemeList(), Qt::Key_Down); // nothing chosen: the first entry
        QTest::keyClick(f.schemeList(), Qt::Key_Down);
        QCOMPARE(f.schemeList()->currentIndex(), 1);
        const Shown s = shown(f);
        QCOMPARE((QList<int>{s.width, s.height, s.put, s.get, s.colors, s.initBalls}), expected);
        QCOMPARE(s.label, QStringLiteral("of %1").arg(expected[0] * expected[1]));
    }

    // Any change of a value by the player ends the scheme choice; an arrow at
    // its end is greyed and changes nothing.
    void changingValueEndsSchemeChoice_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<int>("chosen");
        QTest::newRow("typed") << "C=7" << -1;
        // 1 is below the minimum of 3, so the value does not change, but the typing alone ends the
        // choice.
        QTest::newRow("typed, not yet valid") << "I=1" << -1;
        QTest::newRow("arrow") << "W-" << -1;
        // The scheme has 8 colours, the maximum, so the click has no effect and the choice stays.
        QTest::newRow("arrow at its end") << "C+" << 0;
        QTest::newRow("Down key") << "Hv" << -1;
    }
    void changingValueEndsSchemeChoice()
    {
        QFETCH(QString, edits);
        QFETCH(int, chosen);
        m_env->writeScheme(0, "Full", 9, 9, 5, 3, 8, 3);
        testState(m_env->engine).SetupScheme = 0;
        m_env->setSetup(9, 9, 3, 5, 8, 3);
        GameSetupDialog &f = openForm();
        // Opening the form fills the boxes too. This makes sure that the filling did not end the
        // choice before the edit is tried.
        QCOMPARE(f.schemeList()->currentIndex(), 0);
        edit(f, edits);
        QCOMPARE(f.schemeList()->currentIndex(), chosen);
    }

    // Deleting a scheme moves the later ones down a number; the chosen scheme
    // follows its own entry and is gone when it was the one deleted.
    void deleteRenumbers_data()
    {
        QTest::addColumn<int>("chosen");  // SetupScheme before
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("chosenAfter");
        // D is chosen as number 3. With B gone, C moves to 1 and D to 2, so the choice becomes 2.
        QTest::newRow("before the chosen one") << 3 << 1 << QStringList{"A", "C", "D"} << 2;
        QTest::newRow("the chosen one") << 1 << 1 << QStringList{"A", "C", "D"} << -1;
        QTest::newRow("after the chosen one") << 0 << 1 << QStringList{"A", "C", "D"} << 0;
        QTest::newRow("none chosen") << -1 << 0 << QStringList{"B", "C", "D"} << -1;
        // Nothing lies after the deleted one, so no number moves and the choice stays 2.
        QTest::newRow("the last one") << 2 << 3 << QStringList{"A", "B", "C"} << 2;
    }
    void deleteRenumbers()
    {
        QFETCH(int, chosen);
        QFETCH(int, deleted);
        QFETCH(QStringList, left);
        QFETCH(int, chosenAfter);
        const QStringList all{"A", "B", "C", "D"};
        // Width, height, colours and initially depend on n, so a section can be recognised by its
        // numbers after it has moved.
        for (int n = 0; n < 4; ++n)
            m_env->writeScheme(n, all[n], 3 + n, 4 + n, 3, 2, 3 + n, 2 + n);
        testState(m_env->engine).SetupScheme = chosen;
        // Equal to none of the four schemes, so the check at the end can tell the current setup
        // from a scheme's values left in the boxes.
        m_env->setSetup(6, 6, 3, 4, 5, 7);
        GameSetupDialog &f = openForm();
        // The form's list now stands on the scheme to delete, while the engine keeps its own
        // number in SetupScheme. Where the two differ, the engine's number must follow its own
        // scheme and not the list.
        f.schemeList()->setCurrentIndex(deleted);
        f.loadScheme(deleted);

        ConfirmAnswer confirm(QStringLiteral("&Yes"));
        f.deleteButton()->click();
        QVERIFY(confirm.answer->seen());
        QCOMPARE(confirm.caption, QString("Confirm"));
        // it names the scheme that goes, and No is its default
        QCOMPARE(confirm.text, QString("Delete the setup scheme \"%1\"?").arg(all[deleted]));
        QCOMPARE(confirm.defaultButton, QString("&No"));
        QCOMPARE(confirm.buttons.size(), 2);
        // Looked up by text, because the order of the buttons in a message box depends on the
        // platform's style.
        QVERIFY(confirm.buttons.contains("&Yes") && confirm.buttons.contains("&No"));

        QCOMPARE(storedNames(*m_env->store), left);
        QVERIFY(!m_env->store->SectionExists("Setup3"));
        for (int n = 0; n < left.size(); ++n) {
            // The old number gives the values to expect: when B is deleted, C was 2 and is now
            // Setup1, which must hold width 5 and initially 4. So the values moved together with
            // the name.
            const int was = all.indexOf(left[n]);
            QCOMPARE(m_env->store->ReadInteger(QStringLiteral("Setup%1").arg(n), "Width", 0), 3 + was);
            QCOMPARE(m_env->store->ReadInteger(QStringLiteral("Setup%1").arg(n), "InitBalls", 0), 2 + was);
        }
        // The engine gets the new number through the schemeRenumbered connection made in
        // openForm(), while the form is still open and without OK.
        QCOMPARE(m_env->engine.state().SetupScheme, chosenAfter);
        QCOMPARE(listNames(f.schemeList()), left);
        QCOMPARE(f.schemeList()->currentIndex(), chosenAfter);
        // the values shown are the current setup's again
        const Shown s = shown(f);
        QCOMPARE((QList<int>{s.width, s.height, s.put, s.get, s.colors, s.initBalls}), (QList<int>{6, 6, 3, 4, 5, 7}));
    }

    // The smallest case of renumbering: no later scheme moves down, the section goes and the list
    // is empty. The engine's choice must become -1 and not stay on a number that no longer exists.
    void deletingOnlySchemeLeavesNone()
    {
        m_env->writeScheme(0, "Alone", 9, 9, 5, 3, 6, 3);
        testState(m_env->engine).SetupScheme = 0;
        GameSetupDialog &f = openForm();
        ConfirmAnswer confirm(QStringLiteral("&Yes"));
        f.deleteButton()->click();
        QVERIFY(confirm.answer->seen());
        QVERIFY(!m_env->store->SectionExists("Setup0"));
        QCOMPARE(f.schemeList()->count(), 0);
        QCOMPARE(m_env->engine.state().SetupScheme, -1);
    }

    // Answering No, or having no scheme chosen, deletes nothing.
    void deleteRefusedOrWithoutChoice()
    {
        m_env->writeScheme(0, "A", 9, 9, 5, 3, 6, 3);
        m_env->writeScheme(1, "B", 8, 8, 5, 3, 6, 3);
        testState(m_env->engine).SetupScheme = 1;
        GameSetupDialog &f = openForm();
        {
            // The braces end this answer before the second part, so only one answer is waiting at
            // a time.
            ConfirmAnswer confirm(QStringLiteral("&No"));
            f.deleteButton()->click();
            QVERIFY(confirm.answer->seen());
        }
        QCOMPARE(storedNames(*m_env->store), (QStringList{"A", "B"}));
        QCOMPARE(m_env->engine.state().SetupScheme, 1);

        f.schemeList()->setCurrentIndex(-1);
        // It would say Yes, so a question asked without a choice would be noticed and whatever it
        // deleted would be missing from the store.
        ConfirmAnswer unexpected(QStringLiteral("&Yes"));
        f.deleteButton()->click();
        // The answer looks for a window once in 10 ms, so this wait gives it several chances
        // before the absence is checked.
        QTest::qWait(50);
        QVERIFY(!unexpected.answer->seen());
        QCOMPARE(storedNames(*m_env->store), (QStringList{"A", "B"}));
    }

    // OK (button or Enter) puts the shown setup and the chosen scheme into the
    // game; Cancel, Esc or the close button leave the game as it was.
    void closingAppliesOnlyOk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("applied");
        QTest::newRow("OK") << "ok" << true;
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("Cancel") << "cancel" << false;
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("close button") << "close" << false;
    }
    void closingAppliesOnlyOk()
    {
        QFETCH(QString, how);
        QFETCH(bool, applied);
        m_env->writeScheme(0, "A", 9, 9, 5, 3, 6, 3);
        m_env->writeScheme(1, "Small", 5, 4, 4, 2, 3, 6);
        // The values of scheme 0, so that a cancelled choice of scheme 1 can be told from an
        // applied one in all seven numbers.
        m_env->setSetup(9, 9, 3, 5, 6, 3);
        testState(m_env->engine).SetupScheme = 0;
        // A form of its own and not openForm(), because exec() has to show it modally for the
        // answer below to find it.
        GameSetupDialog f(*m_env->store, m_env->engine.state());
        auto answer = ModalAnswer::when<GameSetupDialog>([&](GameSetupDialog *d) {
            d->schemeList()->setCurrentIndex(1);
            d->loadScheme(1);
            if (how == "ok")
                d->okButton()->click();
            else if (how == "enter")
                QTest::keyClick(d->schemeList(), Qt::Key_Return);
            else if (how == "cancel")
                d->cancelButton()->click();
            else if (how == "esc")
                QTest::keyClick(d->schemeList(), Qt::Key_Escape);
            else
                d->close();
        });
        // Returns only when the answer has closed the form. The answer picks scheme 1 in all five
        // rows, and only the way of closing differs.
        const int result = f.exec();
        QVERIFY(answer->seen());
        QCOMPARE(result == QDialog::Accepted, applied);
        if (result == QDialog::Accepted) {
            // The form only reports the choice, and its caller hands it to the engine. That is why
            // nothing has to be undone after Cancel.
            const GameSetupDialog::Choice choice = f.choice();
            m_env->engine.chooseSetup(choice.setup, choice.scheme);
        }
        const GameEngine &e = m_env->engine;
        const QList<int> now{e.state().BWidth, e.state().BHeight, e.state().NPut, e.state().NGet, e.state().NColors, e.state().InitBalls, e.state().SetupScheme};
        // Scheme 1 was written with get 4 before put 2, and the engine's list has put first, so
        // the third and fourth numbers read 2, 4.
        QCOMPARE(now, applied ? (QList<int>{5, 4, 2, 4, 3, 6, 1}) : (QList<int>{9, 9, 3, 5, 6, 3, 0}));
        // schemes stay as they were either way, and the next opening shows the game's setup
        QCOMPARE(storedNames(*m_env->store), (QStringList{"A", "Small"}));
        // The same form is shown again, with scheme 1 still loaded from before. After Cancel it
        // must return to width 9 and scheme 0 instead of keeping those values.
        f.show();
        QCOMPARE(f.widthBox()->value(), e.state().BWidth);
        QCOMPARE(f.schemeList()->currentIndex(), e.state().SetupScheme);
    }

    // Each label's access key moves the focus to its box; Tab visits the
    // controls in reading order, passing over the arrows.
    void accessKeysAndTabOrder()
    {
        GameSetupDialog &f = openForm();
        QVERIFY(showActive(&f));
        // The key for colours is O. The letter C exists only in the edits that edit() understands.
        const QList<QPair<Qt::Key, QWidget *>> keys{{Qt::Key_W, f.widthBox()}, {Qt::Key_H, f.heightBox()},
                                                   {Qt::Key_P, f.putBox()}, {Qt::Key_G, f.getBox()},
                                                   {Qt::Key_O, f.colorsBox()}, {Qt::Key_I, f.initialBox()}};
        for (const auto &k : keys) {
            // Sent to the form and not to a box, as the key must work wherever the focus is.
            QTest::keyClick(&f, k.first, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), k.second);
        }
        // The list of schemes stands at both ends, so the last step checks that Tab goes round
        // from Cancel to the start.
        const QList<QWidget *> order{f.schemeList(), f.saveAsButton(), f.deleteButton(), f.widthBox(), f.heightBox(), f.putBox(),
                                     f.getBox(),     f.colorsBox(),   f.initialBox(),   f.okButton(), f.cancelButton(), f.schemeList()};
        f.schemeList()->setFocus();
        for (int i = 1; i < order.size(); ++i) {
            // Sent to whatever has the focus now, so each step starts where the one before it
            // ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
    }

    // A failing store ends the handler with the error box; the dialog goes on.
    void storeFailureIsReported()
    {
        m_env->writeScheme(0, "A", 9, 9, 5, 3, 6, 3);
        testState(m_env->engine).SetupScheme = 0;
        GameSetupDialog &f = openForm();
        QStringList reported;
        // Two answers wait at the same time here, each taking only a window of its own type. This
        // one is for the error box that follows the save dialog.
        auto box = ModalAnswer::when<QMessageBox>([&](QMessageBox *b) {
            reported << b->text();
            b->accept();
        });
        // a folder where the store's file was: no write can reach it
        const QString path = m_env->dir.filePath("Quorvel.ini");
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        auto answer = ModalAnswer::when<SaveSchemeDialog>([&](SaveSchemeDialog *d) {
            d->setName("B");
            d->okButton()->click();
        });
        f.saveAsButton()->click();
        QVERIFY(answer->seen());
        // the file cannot be read, so no scheme is known: the new one would be the first
        QVERIFY(box->seen());
        QCOMPARE(reported, QStringList{QStringLiteral("Failed to create key Setup0 in %1: it is not a regular file.").arg(path)});
        // The failure must not close the form: the player's values are still there after the
        // message.
        QVERIFY(f.isVisible());
    }
};

QUORVEL_TEST_CLASS(GameSetupTest)
#include "EngineTestAccess.h"
#include "GameSetupTest.moc"
