// SPDX-License-Identifier: GPL-3.0-or-later
#include "LongTexts.h"
#include "QtTestClasses.h"
#include "WindowRig.h"

#include "BevelPanel.h"
#include "MainMenu.h"

#include <QAction>

#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Labels of the column whose text passes their box, as "name: text".
QStringList clippedTexts(StatusPanels *panels)
{
    QStringList clipped;
    for (QLabel *label : panels->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label->isHidden())
            continue;
        const QRect inColumn(label->mapTo(panels, QPoint(0, 0)), label->size());
        if (QFontMetrics(label->font()).horizontalAdvance(label->text()) > label->width()
            || !QRect(QPoint(0, 0), panels->size()).contains(inColumn))
            clipped << label->objectName() + QStringLiteral(": ") + label->text();
    }
    return clipped;
}

} // namespace

// The main window right to left and in a language that needs room: the
// status column stands on the board's other side, mirrored inside, while
// the board keeps its columns (A on the left, as the cells' names say); a
// longer text widens the column and the window instead of being cut off.
class TestMirroredWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void panelsStandLeftOfTheBoardRightToLeft()
    {
        Rig leftToRight;
        leftToRight.start();
        Rig rightToLeft;
        rightToLeft.start();
        MainWindow *ltr = leftToRight.window.get();
        MainWindow *rtl = rightToLeft.window.get();
        rtl->setLayoutDirection(Qt::RightToLeft);
        QApplication::processEvents();
        QCOMPARE(rtl->centralWidget()->size(), ltr->centralWidget()->size());

        // the column left of the board area, each at the size it has left to right
        StatusPanels *panels = rtl->panels();
        QCOMPARE(panels->geometry().right() + 1, rtl->boardArea()->x());
        QCOMPARE(panels->size(), ltr->panels()->size());
        QCOMPARE(rtl->boardArea()->size(), ltr->boardArea()->size());
        QCOMPARE(ltr->panels()->x(), ltr->boardArea()->geometry().right() + 1);

        // inside the column every part stands at its mirrored place
        const QList<QWidget *> from = ltr->panels()->findChildren<QWidget *>();
        const QList<QWidget *> to = panels->findChildren<QWidget *>();
        QCOMPARE(to.size(), from.size());
        for (int i = 0; i < from.size(); ++i) {
            // what has no place of its own (the announcer) stays out
            if (from[i]->size().isEmpty())
                continue;
            const QRect l = from[i]->geometry();
            const QRect r = to[i]->geometry();
            const int width = from[i]->parentWidget()->width();
            QVERIFY2(r.size() == l.size() && r.y() == l.y() && r.x() == width - l.x() - l.width(),
                     qPrintable(from[i]->objectName() + QStringLiteral(" %1,%2 %3x%4 / %5,%6 %7x%8 in %9").arg(l.x()).arg(l.y()).arg(l.width()).arg(l.height()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(width)));
        }

        // the board's column A stays on the left, the last column on the right
        BoardView *board = rtl->board();
        QCOMPARE(board->cellRect(0, 0), ltr->board()->cellRect(0, 0));
        QVERIFY(board->cellRect(0, 0).x() < board->cellRect(board->colCount() - 1, 0).x());
        int col = -1;
        int row = -1;
        QVERIFY(board->cellAt(board->cellRect(0, 4).center(), col, row));
        QCOMPARE(col, 0);
    }

    // Every text of the column twice as long: the column widens as much as
    // its longest text needs, the board area keeps its size, and nothing is
    // cut off, also in the setup panel at its widest and under a bonus;
    // right to left as well.
    void longTextsWidenTheColumn_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void longTextsWidenTheColumn()
    {
        QFETCH(Qt::LayoutDirection, direction);
        Rig english;
        english.start();
        QCOMPARE(english.window->panels()->extraWidth(), 0);

        m_translator = std::make_unique<LongTextTranslator>();
        QCoreApplication::installTranslator(m_translator.get());
        Rig rig;
        rig.start();
        rig.window->setLayoutDirection(direction);
        for (Rig *r : {&english, &rig})
            atOwnSize(r->window.get());
        StatusPanels *panels = rig.window->panels();
        QVERIFY(panels->extraWidth() > 0);
        QCOMPARE(panels->width(), StatusPanels::ColumnWidth + panels->extraWidth());
        QCOMPARE(rig.window->centralWidget()->width(),
                 english.window->centralWidget()->width() + panels->extraWidth());
        QCOMPARE(rig.window->boardArea()->size(), english.window->boardArea()->size());

        panels->showSetup(10, 10, 8, 5, 7);
        panels->showNextPanel(false);
        QStringList clipped = clippedTexts(panels);
        panels->showNextPanel(true);
        panels->ShowBonus(9999);
        clipped << clippedTexts(panels);
        panels->endBonus(99999);
        clipped << clippedTexts(panels);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        // the pictures keep their size in the middle of their panels
        const QLabel *logo = panels->findChild<QLabel *>(QStringLiteral("logo"));
        const QWidget *logoPanel = panels->logoPanel();
        QCOMPARE(logo->size(), english.window->panels()->findChild<QLabel *>(QStringLiteral("logo"))->size());
        QVERIFY(qAbs(logoPanel->geometry().center().x() - panels->width() / 2) <= 1);
    }

private:
    // The window at x1, the layout's own size.
    static void atOwnSize(MainWindow *window)
    {
        for (QAction *size : std::as_const(window->menu()->sizeActions))
            if (size->data().toReal() == 1)
                size->trigger();
        QApplication::processEvents();
    }

    std::unique_ptr<LongTextTranslator> m_translator;
};

QUORVEL_TEST_CLASS(TestMirroredWindow)
#include "MirroredWindowTest.moc"
