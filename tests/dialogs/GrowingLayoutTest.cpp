// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTestKit.h"
#include "LongTexts.h"
#include "QtTestClasses.h"

#include "AboutBox.h"
#include "BestResultsDialog.h"
#include "EngineTestAccess.h"
#include "GameSetupDialog.h"
#include "Pictures.h"
#include "PreferencesDialog.h"
#include "ProgramStyle.h"
#include "SaveSchemeDialog.h"
#include "StatisticsDialog.h"
#include "WindowZoom.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

// Every dialog of the program, built in the application's language and
// layout direction as they stand, and filled as the game fills them.
struct Dialogs
{
    explicit Dialogs(Qt::LayoutDirection direction = QApplication::layoutDirection())
        : setup(*env.store, env.engine.state())
        , about(logoPicture(1.0))
        , bestResults(std::array<QPixmap, 3>{placePicture(0, 1.0), placePicture(1, 1.0), placePicture(2, 1.0)})
    {
        env.setSetup(10, 10, 5, 6, 8, 99);
        testState(env.engine).Score = 1234;
        testState(env.engine).Rank = 2;
        bestResults.prepareGameOver(env.engine.state());
        statistics.fill(QStringLiteral("10x10 / 8 colors, put 5, get 6"), SetupStatistics{});
        setup.saveSchemeDialog()->setSchemeNames({QStringLiteral("Classic")});
        for (DialogFrame *d : all())
            d->setLayoutDirection(direction);
    }

    QList<DialogFrame *> all()
    {
        return {&setup, setup.saveSchemeDialog(), &preferences, &about, &bestResults, &statistics};
    }

    StoreAndEngine env;
    GameSetupDialog setup;
    PreferencesDialog preferences;
    AboutBox about;
    BestResultsDialog bestResults;
    StatisticsDialog statistics;
};

// Controls that lie (partly) outside their window, as "name".
QStringList outsideTheWindow(QWidget *window)
{
    QStringList found;
    const QRect inside(QPoint(0, 0), window->size());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisibleTo(window) || w->parentWidget()->inherits("QAbstractScrollArea")
            || w->parentWidget()->inherits("QAbstractSpinBox") || w->parentWidget()->inherits("QComboBox"))
            continue;
        const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!inside.contains(at))
            found << w->objectName() + QStringLiteral(" at %1,%2 %3x%4 in %5x%6").arg(at.x()).arg(at.y())
                         .arg(at.width()).arg(at.height()).arg(window->width()).arg(window->height());
    }
    return found;
}

// Single-line labels narrower than their size hint, as "name".
QStringList labelsBelowTheirHint(QWidget *window)
{
    QStringList found;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->window() == window && label->isVisibleTo(window) && !label->wordWrap() && label->pixmap().isNull()
            && label->width() < label->sizeHint().width())
            found << label->objectName() + QStringLiteral(": ") + label->text();
    return found;
}

#define expectNone(list)                                                                                  \
    do {                                                                                                  \
        const QStringList found = (list);                                                                 \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));                            \
    } while (false)

// Where the row's OK stands against its Cancel in a real button box of
// this platform, shown in that direction: true when OK is on the left.
bool platformPutsOkFirst(Qt::LayoutDirection direction)
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    box.setLayoutDirection(direction);
    box.show();
    box.layout()->activate();
    return box.button(QDialogButtonBox::Ok)->x() < box.button(QDialogButtonBox::Cancel)->x();
}

// A translation of the program's own texts into Han characters, one for
// each letter, with the access key after the word in brackets ("&Width" as
// five characters and "(&W)"), as Chinese and Japanese write them: every
// text drawn by a fallback CJK face, taller than the dialogs' own font and
// wider. Placeholders and line breaks stay as they are; Qt's own texts stay
// English.
class HanTextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        const QString from = QString::fromUtf8(context);
        if (from.size() > 1 && from.at(0) == QLatin1Char('Q') && from.at(1).isUpper())
            return QString();
        static const QString han = QStringLiteral("盘面宽高色球线行列分设置游戏");
        const QString text = QString::fromUtf8(sourceText);
        QString out;
        QString key;
        auto endWord = [&] {
            if (!key.isEmpty())
                out += QStringLiteral("(&") + key + QLatin1Char(')');
            key.clear();
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
            if (const qsizetype length = placeholderLength(text, i)) {
                endWord();
                out += text.mid(i, length);
                i += length - 1;
                continue;
            }
            if (c == QLatin1Char('&') && next.isLetter()) {
                key = next.toUpper();
                continue;
            }
            if (c.isLetter()) {
                out += han.at(c.toLower().unicode() % han.size());
                continue;
            }
            endWord();
            out += c;
        }
        endWord();
        return out;
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// The dialogs in a language that needs twice the room, and right to left:
// texts grow their boxes and their windows instead of being cut off, and a
// right-to-left layout mirrors labels, boxes and buttons.
class GrowingLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ProgramStyle::install();
        // in the language the environment asks for, under the long texts;
        // a run meant for a translation must really show it
        const QString language = loadProgramTranslations();
        const QString wanted = qEnvironmentVariable("QUORVEL_TEST_LANGUAGE");
        if (!wanted.isEmpty())
            QCOMPARE(language, wanted);
    }

    void cleanup()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        WindowZoom::setProgram(1);
    }

    // With every text twice as long, no label, button or box is cut off, no
    // control runs into another or leaves its window, and the windows grew
    // to hold them; at x1 and x2, in both directions.
    void longTextsFit_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("left to right") << Qt::LeftToRight << 1.0;
        QTest::newRow("right to left") << Qt::RightToLeft << 1.0;
        QTest::newRow("right to left at x2") << Qt::RightToLeft << 2.0;
    }
    void longTextsFit()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(qreal, zoom);
        Dialogs english;
        QMap<QString, QSize> englishSize;
        for (DialogFrame *d : english.all()) {
            d->show();
            englishSize[d->objectName().isEmpty() ? d->metaObject()->className() : d->objectName()] = d->size();
            d->hide();
        }
        useLongTexts();
        QApplication::setLayoutDirection(direction);
        WindowZoom::setProgram(zoom);
        Dialogs dialogs;
        QCOMPARE(dialogs.setup.windowTitle(), LongTextTranslator::lengthened(QStringLiteral("Game Setup")));
        // each laid out once, the one inside another too
        for (DialogFrame *d : dialogs.all()) {
            d->show();
            d->hide();
        }
        for (DialogFrame *d : dialogs.all()) {
            d->show();
            const QString name = d->objectName().isEmpty() ? d->metaObject()->className() : d->objectName();
            nameControls(d);
            QCOMPARE(d->layoutDirection(), direction);
            expectNone(clippedTexts(d, zoom));
            expectNone(overlaps(d, zoom));
            expectNone(outsideTheWindow(d));
            expectNone(labelsBelowTheirHint(d));
            QVERIFY2(d->width() >= englishSize[name].width() * zoom && d->height() >= englishSize[name].height() * zoom,
                     qPrintable(name));
            d->hide();
        }
        // the longer texts took room: the windows with a row of labels beside their boxes grew
        for (DialogFrame *d : std::initializer_list<DialogFrame *>{&dialogs.setup, &dialogs.preferences})
            QVERIFY2(d->width() > qRound(englishSize[d->metaObject()->className()].width() * zoom),
                     d->metaObject()->className());
    }

    // Written in Han characters, drawn by a CJK face taller than the dialogs'
    // own font, no text is cut off at its foot or its end, none touches the
    // box beside it, and every line is as tall as it is laid out; at x1 and x2.
    void hanTextsFit_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("x1") << 1.0;
        QTest::newRow("x2") << 2.0;
    }
    void hanTextsFit()
    {
        QFETCH(qreal, zoom);
        // taken away again in cleanup(), also after a failure
        m_translator = std::make_unique<HanTextTranslator>();
        QCoreApplication::installTranslator(m_translator.get());
        WindowZoom::setProgram(zoom);
        {
            Dialogs dialogs;
            const QLabel *widthLabel = dialogs.setup.findChild<QLabel *>(QStringLiteral("widthLabel"));
            QVERIFY2(widthLabel->text().endsWith(QStringLiteral("(&W)")), qPrintable(widthLabel->text()));
            // a fallback face really draws it, taller than the font's own line
            QVERIFY(widthLabel->sizeHint().height() > QFontMetrics(widthLabel->font()).height());
            for (DialogFrame *d : dialogs.all()) {
                d->show();
                d->hide();
            }
            for (DialogFrame *d : dialogs.all()) {
                d->show();
                nameControls(d);
                expectNone(clippedTexts(d, zoom));
                expectNone(overlaps(d, zoom));
                expectNone(outsideTheWindow(d));
                expectNone(labelsBelowTheirHint(d));
                d->hide();
            }
        }
    }

    // Right to left every control stands at the mirror of its place left to
    // right, at the same size, and the windows keep their sizes; in English
    // and with the long texts.
    void rightToLeftMirrors_data()
    {
        QTest::addColumn<bool>("longTexts");
        QTest::newRow("English") << false;
        QTest::newRow("long texts") << true;
    }
    void rightToLeftMirrors()
    {
        QFETCH(bool, longTexts);
        if (longTexts)
            useLongTexts();
        Dialogs leftToRight(Qt::LeftToRight);
        Dialogs rightToLeft(Qt::RightToLeft);
        const QList<DialogFrame *> ltr = leftToRight.all();
        const QList<DialogFrame *> rtl = rightToLeft.all();
        for (int k = 0; k < ltr.size(); ++k) {
            ltr[k]->show();
            rtl[k]->show();
            const QString name = ltr[k]->metaObject()->className();
            QCOMPARE(rtl[k]->size(), ltr[k]->size());
            const QList<QWidget *> from = ltr[k]->findChildren<QWidget *>();
            const QList<QWidget *> to = rtl[k]->findChildren<QWidget *>();
            QCOMPARE(to.size(), from.size());
            for (int i = 0; i < from.size(); ++i) {
                // the parts of a box lay themselves out, mirrored by Qt
                const QWidget *parent = from[i]->parentWidget();
                if (from[i]->window() != ltr[k]
                    || !(parent->inherits("QDialog") || parent->inherits("QGroupBox") || parent->inherits("BevelPanel")))
                    continue;
                const QRect l = from[i]->geometry();
                const QRect r = to[i]->geometry();
                const int width = from[i]->parentWidget()->width();
                QVERIFY2(r.size() == l.size() && r.y() == l.y() && r.x() == width - l.x() - l.width(),
                         qPrintable(name + QStringLiteral(": ") + from[i]->metaObject()->className() + QLatin1Char(' ')
                                    + from[i]->objectName() + QStringLiteral(" %1,%2 %3x%4 / %5,%6 %7x%8 in %9")
                                    .arg(l.x()).arg(l.y()).arg(l.width()).arg(l.height())
                                    .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(width)));
            }
            ltr[k]->hide();
            rtl[k]->hide();
        }
        // a label stands right of its box
        const QLabel *widthLabel = rightToLeft.setup.findChild<QLabel *>(QStringLiteral("widthLabel"));
        QVERIFY(widthLabel->x() >= rightToLeft.setup.widthBox()->x() + rightToLeft.setup.widthBox()->width());
    }

    // The row of buttons at a dialog's foot stands in the order that a
    // button box of this platform gives OK and Cancel, in both directions,
    // at the far edge of the dialog.
    void buttonRowFollowsPlatform()
    {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QApplication::setLayoutDirection(direction);
            Dialogs dialogs;
            const bool okFirst = platformPutsOkFirst(direction);
            const QList<std::pair<DialogFrame *, std::pair<QPushButton *, QPushButton *>>> pairs{
                {&dialogs.setup, {dialogs.setup.okButton(), dialogs.setup.cancelButton()}},
                {dialogs.setup.saveSchemeDialog(),
                 {dialogs.setup.saveSchemeDialog()->okButton(), dialogs.setup.saveSchemeDialog()->cancelButton()}},
                {&dialogs.preferences, {dialogs.preferences.okButton(), dialogs.preferences.cancelButton()}}};
            for (const auto &[dialog, buttons] : pairs) {
                dialog->show();
                const auto [ok, cancel] = buttons;
                QCOMPARE(ok->x() < cancel->x(), okFirst);
                // the row keeps to the dialog's far edge: its right, or its left right to left
                const int outer = direction == Qt::LeftToRight
                                      ? dialog->width() - std::max(ok->geometry().right(), cancel->geometry().right())
                                      : std::min(ok->x(), cancel->x());
                QVERIFY2(outer <= 11, qPrintable(dialog->windowTitle()));
                dialog->hide();
            }
        }
    }

private:
    void useLongTexts()
    {
        m_translator = std::make_unique<LongTextTranslator>();
        QCoreApplication::installTranslator(m_translator.get());
    }

    std::unique_ptr<QTranslator> m_translator;
};

QUORVEL_TEST_CLASS(GrowingLayoutTest)
#include "GrowingLayoutTest.moc"
