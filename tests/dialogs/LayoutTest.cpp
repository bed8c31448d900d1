// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTestKit.h"
#include "QtTestClasses.h"

#include "AboutBox.h"
#include "BestResultsDialog.h"
#include <QSpinBox>
#include "Pictures.h"
#include "GameSetupDialog.h"
#include "SaveSchemeDialog.h"
#include "StatisticsDialog.h"
#include "PreferencesDialog.h"
#include "ProgramStyle.h"
#include "WindowZoom.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QStyle>
#include <QTest>

namespace {
#define expectNone(list) \
    do { \
        const QStringList found = (list); \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; ")))); \
    } while (false)
}

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // the style the program runs with
        ProgramStyle::install();
        // in the language the environment asks for, as the program runs;
        // a run meant for a translation must really show it
        const QString language = loadProgramTranslations();
        const QString wanted = qEnvironmentVariable("QUORVEL_TEST_LANGUAGE");
        if (!wanted.isEmpty()) {
            QCOMPARE(language, wanted);
            if (wanted == QStringLiteral("de")) {
                PreferencesDialog preferences;
                QCOMPARE(preferences.windowTitle(), QStringLiteral("Einstellungen"));
            }
        }
    }

    // A group box's caption sits in its frame line, and the frame runs above
    // the box's first row of controls, never through one.
    void groupCaptionsSitInTheirFrames()
    {
        StoreAndEngine env;
        GameSetupDialog setup(*env.store, env.engine.state());
        PreferencesDialog preferences;
        for (QDialog *dialog : std::initializer_list<QDialog *>{&setup, &preferences}) {
            dialog->show();
            const QList<QGroupBox *> boxes = dialog->findChildren<QGroupBox *>();
            QVERIFY(!boxes.isEmpty());
            for (QGroupBox *box : boxes) {
                QStyleOptionGroupBox option;
                option.initFrom(box);
                option.text = box->title();
                option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxFrame, box);
                const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                   QStyle::SC_GroupBoxLabel, box);
                QVERIFY2(caption.top() < frame.top() && frame.top() < caption.bottom(), qPrintable(box->title()));
                for (QWidget *control : box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                    QVERIFY2(control->geometry().top() > frame.top() + 1,
                             qPrintable(box->title() + QStringLiteral(": ") + control->objectName()));
            }
            dialog->hide();
        }
    }

    // Message boxes open centred over their window, as the dialogs do.
    void messageBoxesAreCentred()
    {
        QWidget owner;
        owner.setGeometry(300, 200, 400, 300);
        owner.show();
        QRect shown;
        auto answer = ModalAnswer::when<QMessageBox>([&](QMessageBox *box) {
            shown = box->frameGeometry();
            box->accept();
        });
        DialogFrame::showErrorBox(&owner, QStringLiteral("Something went wrong"));
        QVERIFY(answer->seen());
        const QRect over = owner.frameGeometry();
        QVERIFY(qAbs(shown.center().x() - over.center().x()) <= 2);
        QVERIFY(qAbs(shown.center().y() - over.center().y()) <= 2);
    }

    // The dialogs' font is the real Liberation Sans at 11 pixels, not a fallback.
    void dialogFontIsInstalled()
    {
        PreferencesDialog f;
        const QFontInfo info(f.musicFileBox()->font());
        QCOMPARE(info.family(), QString("Liberation Sans"));
        QCOMPARE(info.pixelSize(), 11);
    }

    // Each dialog has its fixed client size and caption and opens centred on
    // the screen; in a translation it is as large at the least, and larger
    // where a text needs the room.
    void fixedSizeCentred()
    {
        const bool english = qEnvironmentVariable("QUORVEL_TEST_LANGUAGE").isEmpty();
        StoreAndEngine env;
        GameSetupDialog setup(*env.store, env.engine.state());
        PreferencesDialog preferences;
        const QList<std::tuple<QDialog *, QSize, QString>> dialogs{
            {&setup, QSize(281, 310), GameSetupDialog::tr("Game Setup")},
            // as wide as its caption needs, and 148 at the least
            {setup.saveSchemeDialog(),
             QSize(std::max(148, DialogFrame::captionWidth(SaveSchemeDialog::tr("Save setup scheme"))), 78),
             SaveSchemeDialog::tr("Save setup scheme")},
            {&preferences, QSize(357, 221), PreferencesDialog::tr("Preferences")}};
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (const auto &[dialog, size, caption] : dialogs) {
            dialog->show();
            if (english)
                QCOMPARE(dialog->size(), size);
            else
                QVERIFY2(dialog->width() >= size.width() && dialog->height() >= size.height(), qPrintable(caption));
            QCOMPARE(dialog->minimumSize(), dialog->size());
            QCOMPARE(dialog->maximumSize(), dialog->size());
            QCOMPARE(dialog->windowTitle(), caption);
            QVERIFY(dialog->isModal());
            QVERIFY(qAbs(dialog->geometry().center().x() - screen.center().x()) <= 1);
            QVERIFY(qAbs(dialog->geometry().center().y() - screen.center().y()) <= 1);
            dialog->hide();
        }
    }

    // The controls of the setup dialog stand where the layout puts them: each
    // spin box 52 x 21, its arrows within it.
    void setupControlsInPlace()
    {
        StoreAndEngine env;
        GameSetupDialog f(env.store.operator*(), env.engine.state());
        QCOMPARE(f.findChild<QGroupBox *>("schemeGroup")->geometry(), QRect(4, 4, 273, 45));
        QCOMPARE(f.schemeList()->geometry(), QRect(8, 16, 137, 21));
        QCOMPARE(f.findChild<QGroupBox *>("sizeGroup")->geometry(), QRect(4, 52, 273, 65));
        QCOMPARE(f.findChild<QGroupBox *>("ballsGroup")->geometry(), QRect(4, 120, 273, 153));
        QCOMPARE(f.okButton()->geometry(), QRect(124, 280, 75, 25));
        QCOMPARE(f.cancelButton()->geometry(), QRect(204, 280, 75, 25));
        const QList<QPair<QSpinBox *, QPoint>> boxes{{f.widthBox(), {44, 32}}, {f.heightBox(), {176, 32}},
                                                     {f.putBox(), {44, 60}}, {f.getBox(), {176, 60}},
                                                     {f.colorsBox(), {44, 124}}, {f.initialBox(), {176, 124}}};
        for (const auto &[box, place] : boxes) {
            QCOMPARE(box->geometry(), QRect(place, QSize(52, 21)));
            QVERIFY(!box->wrapping());
            QCOMPARE(box->correctionMode(), QAbstractSpinBox::CorrectToPreviousValue);
        }
        QVERIFY(f.okButton()->isDefault());
        QVERIFY(!f.schemeList()->isEditable());
        QVERIFY(f.saveSchemeDialog()->nameBox()->isEditable());
        QVERIFY(f.saveSchemeDialog()->okButton()->isDefault());
    }

    // No caption is cut off by its control or runs into another, also with the
    // widest counts shown.
    void textsFit()
    {
        StoreAndEngine env;
        env.setSetup(10, 10, 5, 6, 8, 99);
        GameSetupDialog setup(*env.store, env.engine.state());
        setup.show();
        QCOMPARE(setup.initialMaxLabel()->text(), GameSetupDialog::tr("of %1").arg(QLocale().toString(100)));
        PreferencesDialog preferences;
        AboutBox about(logoPicture(1.0));
        about.show();
        BestResultsDialog bestResults(std::array<QPixmap, 3>{placePicture(0, 1.0), placePicture(1, 1.0), placePicture(2, 1.0)});
        bestResults.show();
        StatisticsDialog statistics;
        statistics.fill(QStringLiteral("10x10 / 8 colors, put 5, get 6"), SetupStatistics{});
        statistics.show();
        // each laid out as it opens
        setup.saveSchemeDialog()->show();
        preferences.show();
        const std::initializer_list<QWidget *> dialogs{&setup, setup.saveSchemeDialog(), &preferences, &about,
                                                       &bestResults, &statistics};
        for (QWidget *d : dialogs)
            expectNone(clippedTexts(d));
        for (QWidget *d : dialogs) {
            nameControls(d);
            expectNone(overlaps(d));
        }
    }

    // At the program's size every dialog is that many times as large: its
    // client area, its controls, its fonts and its bevels; and no text is cut
    // off or runs into another there either. Closed and opened at x1 again,
    // it is exactly as before.
    void dialogsFollowTheProgramSize()
    {
        StoreAndEngine env;
        env.setSetup(10, 10, 5, 6, 8, 99);
        GameSetupDialog setup(*env.store, env.engine.state());
        PreferencesDialog preferences;
        AboutBox about(logoPicture(1.0));
        BestResultsDialog bestResults(std::array<QPixmap, 3>{placePicture(0, 1.0), placePicture(1, 1.0), placePicture(2, 1.0)});
        StatisticsDialog statistics;
        const std::initializer_list<DialogFrame *> dialogs{&setup, setup.saveSchemeDialog(), &preferences, &about,
                                                           &bestResults, &statistics};
        QMap<DialogFrame *, QSize> ownSize;
        QMap<DialogFrame *, QRect> okPlace;
        for (DialogFrame *d : dialogs) {
            d->show();
            ownSize[d] = d->size();
            okPlace[d] = d->findChild<QPushButton *>()->geometry();
            d->hide();
        }
        for (qreal zoom : {1.5, 2.0, 3.0}) {
            WindowZoom::setProgram(zoom);
            for (DialogFrame *d : dialogs) {
                d->show();
                const QString name = d->windowTitle() + QStringLiteral(" at x%1").arg(zoom);
                QCOMPARE(d->zoom(), zoom);
                QVERIFY2(d->size() == QSize(qRound(ownSize[d].width() * zoom), qRound(ownSize[d].height() * zoom)),
                         qPrintable(name));
                QCOMPARE(QFontInfo(d->font()).pixelSize(), WindowZoom::fontPixels(11, zoom));
                // right to left the button's place is scaled from the left-hand
                // edge as it is left to right, then mirrored in the larger dialog
                const Qt::LayoutDirection direction = d->layoutDirection();
                const QRect okLeftToRight = QStyle::visualRect(direction, QRect(QPoint(0, 0), ownSize[d]), okPlace[d]);
                QCOMPARE(d->findChild<QPushButton *>()->geometry(),
                         QStyle::visualRect(direction, d->rect(), WindowZoom::scaled(okLeftToRight, zoom)));
                nameControls(d);
                const QStringList clipped = clippedTexts(d, zoom) + overlaps(d, zoom);
                QVERIFY2(clipped.isEmpty(), qPrintable(name + QStringLiteral(": ") + clipped.join(QStringLiteral("; "))));
                d->hide();
            }
            // the pictures drawn at the size shown, the captions' fonts with them
            bestResults.show();
            const QPixmap place = bestResults.findChild<QLabel *>(QStringLiteral("placePicture1"))->pixmap();
            QCOMPARE(place.deviceIndependentSize().toSize(), QSize(qRound(82 * zoom), qRound(36 * zoom)));
            QCOMPARE(QFontInfo(bestResults.scoreLabel(1)->font()).pixelSize(), WindowZoom::fontPixels(16, zoom));
            bestResults.hide();
        }
        WindowZoom::setProgram(1);
        for (DialogFrame *d : dialogs) {
            d->show();
            QCOMPARE(d->size(), ownSize[d]);
            QCOMPARE(d->findChild<QPushButton *>()->geometry(), okPlace[d]);
            QCOMPARE(QFontInfo(d->font()).pixelSize(), 11);
            d->hide();
        }
    }

    // The Save scheme dialog's caption fits a title bar at every size.
    void saveSchemeCaptionFits()
    {
        for (qreal zoom : {1.0, 1.5, 2.0, 3.0}) {
            WindowZoom::setProgram(zoom);
            SaveSchemeDialog dialog;
            dialog.show();
            QVERIFY(DialogFrame::captionWidth(dialog.windowTitle()) <= dialog.width());
            // the buttons stay at the trailing edge (the right-hand one left to right)
            const QRect cancel = QStyle::visualRect(dialog.layoutDirection(), dialog.rect(),
                                                    dialog.cancelButton()->geometry());
            QVERIFY(dialog.width() - cancel.right() <= qCeil(9 * zoom));
            dialog.hide();
        }
        WindowZoom::setProgram(1);
    }

    // Message boxes follow the program's size too: their text, and their icon.
    void messageBoxesFollowTheProgramSize()
    {
        QSize iconAtOne;
        int pixelsAtOne = 0;
        bool textInside = false;
        for (qreal zoom : {1.0, 3.0}) {
            WindowZoom::setProgram(zoom);
            auto answer = ModalAnswer::when<QMessageBox>([&](QMessageBox *box) {
                const int pixels = QFontInfo(box->font()).pixelSize();
                const QSize icon = box->iconPixmap().deviceIndependentSize().toSize();
                if (zoom == 1) {
                    pixelsAtOne = pixels;
                    iconAtOne = icon;
                } else {
                    QCOMPARE(pixels, WindowZoom::fontPixels(pixelsAtOne, zoom));
                    QCOMPARE(icon, iconAtOne * 3);
                }
                // the whole text inside the box
                auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                textInside = label && label->geometry().right() < box->width()
                             && label->heightForWidth(label->width()) <= label->height();
                box->accept();
            });
            DialogFrame::showErrorBox(nullptr, QStringLiteral("'not a saved game' is not a valid integer value"));
            QVERIFY(answer->seen());
            QVERIFY2(textInside, qPrintable(QStringLiteral("x%1").arg(zoom)));
        }
        WindowZoom::setProgram(1);
        QVERIFY(pixelsAtOne > 0);
    }

    // Within each dialog no two controls share an access key, in any language.
    void accessKeysUnique()
    {
        StoreAndEngine env;
        GameSetupDialog setup(*env.store, env.engine.state());
        PreferencesDialog preferences;
        BestResultsDialog bestResults(std::array<QPixmap, 3>{placePicture(0, 1.0), placePicture(1, 1.0), placePicture(2, 1.0)});
        for (QWidget *d : std::initializer_list<QWidget *>{&setup, setup.saveSchemeDialog(), &preferences, &bestResults}) {
            QStringList texts;
            for (QLabel *label : d->findChildren<QLabel *>())
                texts << label->text();
            for (QAbstractButton *button : d->findChildren<QAbstractButton *>())
                texts << button->text();
            QMap<QChar, QString> keys;
            for (const QString &text : texts) {
                const qsizetype amp = text.indexOf(QLatin1Char('&'));
                if (amp < 0 || amp + 1 >= text.size())
                    continue;
                const QChar key = text.at(amp + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(keys.value(key) + QStringLiteral(" / ") + text));
                keys.insert(key, text);
            }
        }
    }

    // The error box adds a full stop only after a character that sorts after it.
    void errorTextFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // the full stop is the language's own ("。" in Japanese)
        const QString stop = QCoreApplication::translate("DialogFrame", ".");
        QTest::newRow("digit") << "Failed to create key Setup3" << "Failed to create key Setup3" + stop;
        QTest::newRow("letter") << "Cannot open file game" << "Cannot open file game" + stop;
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
        QCOMPARE(text, "Cannot open file <b>x</b>" + QCoreApplication::translate("DialogFrame", "."));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(icon, QMessageBox::Critical);
    }

    // F1 asks the main window for the dialog's help topic.
    void f1AsksForHelpTopic()
    {
        PreferencesDialog f;
        QVERIFY(showActive(&f));
        int asked = 0;
        connect(&f, &DialogFrame::helpRequested, this, [&](int context) { asked = context; });
        QTest::keyClick(&f, Qt::Key_F1);
        QCOMPARE(asked, 47);
    }
};

QUORVEL_TEST_CLASS(LayoutTest)
#include "LayoutTest.moc"
