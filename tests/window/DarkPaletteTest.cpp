// SPDX-License-Identifier: GPL-3.0-or-later
// On a dark desktop (a dark palette, set here in code as a desktop sets it;
// the end-to-end case dark_desktop takes it from a real desktop's
// configuration) every text of the main window, its dialogs and its help
// stays readable: a contrast of at least 4.5:1 against what lies behind it.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "AboutBox.h"
#include "HelpViewer.h"
#include "Look.h"
#include "MainMenu.h"

#include <QAction>

#include <QLabel>
#include <QPalette>
#include <QTextBlock>
#include <QTextBrowser>

#include <cmath>

class TestDarkPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowTextsAreReadable();
    void dialogTextsAreReadable();
    void helpHeadingsAreReadable();
    void panelsFollowThePalette();
};

namespace {

double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Each label with a text, as "name: contrast" when its ink stands out less
// than 4.5:1 from what lies behind it: the window drawn with the label and
// without it, pixel by pixel, the strongest difference counting (the
// glyphs' cores, where the ink covers the whole pixel).
QStringList faintTexts(QWidget *window)
{
    QStringList faint;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window) || label->window() != window)
            continue;
        const QImage with = window->grab().toImage();
        label->hide();
        const QImage without = window->grab().toImage();
        label->show();
        const qreal ratio = with.devicePixelRatio();
        const QRect box = QRect(label->mapTo(window, QPoint(0, 0)) * ratio, label->size() * ratio)
                              .intersected(with.rect());
        double best = 1;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                best = std::max(best, contrast(with.pixelColor(x, y), without.pixelColor(x, y)));
        if (best < 4.5)
            faint << QStringLiteral("%1 '%2': %3").arg(label->objectName(), label->text()).arg(best, 0, 'f', 2);
    }
    return faint;
}

} // namespace

void TestDarkPalette::initTestCase()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    dark.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
    dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(dark);
    QVERIFY(Look::darkDesktop());
}

void TestDarkPalette::mainWindowTextsAreReadable()
{
    Rig rig;
    rig.start();
    QStringList faint = faintTexts(rig.window.get());
    rig.window->menu()->showNextAction->trigger(); // the setup panel instead of "Next:"
    faint += faintTexts(rig.window.get());
    rig.session->ShowBonus(12);
    faint += faintTexts(rig.window.get());
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    // for a person to look at: QUORVEL_SNAPSHOT_DIR names a folder
    const QString snapshots = qEnvironmentVariable("QUORVEL_SNAPSHOT_DIR");
    if (!snapshots.isEmpty()) {
        rig.window->menu()->showNextAction->trigger();
        rig.window->menu()->symbolsAction->trigger();
        for (int size = 0; size < 4; ++size) {
            rig.window->menu()->sizeActions.at(size)->trigger();
            rig.window->grab().save(QStringLiteral("%1/dark-%2.png").arg(snapshots).arg(size));
        }
    }
}

void TestDarkPalette::dialogTextsAreReadable()
{
    Rig rig;
    rig.start();
    QStringList faint;
    rig.window->bestResultsDialog()->prepareBestResults(rig.e().state());
    // at the window's own size and at its largest
    for (int size : {0, 3}) {
        rig.window->menu()->sizeActions.at(size)->trigger();
        for (QDialog *dialog : std::initializer_list<QDialog *>{rig.window->gameSetupDialog(), rig.window->preferencesDialog(),
                                                               rig.window->bestResultsDialog(), rig.window->aboutBox()}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            faint += faintTexts(dialog);
            dialog->hide();
        }
    }
    rig.window->menu()->sizeActions.at(0)->trigger();
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

void TestDarkPalette::helpHeadingsAreReadable()
{
    HelpViewer viewer(QStringLiteral(QUORVEL_RUNTIME_DIR "/Quorv.html"));
    viewer.showContents();
    auto *browser = viewer.findChild<QTextBrowser *>();
    QVERIFY(browser);
    const QColor page = browser->palette().color(QPalette::Base);
    int headings = 0;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text().isEmpty())
            continue;
        ++headings;
        // the heading's own colour, or the page's text colour when it sets none
        const QBrush brush = block.begin().fragment().charFormat().foreground();
        const QColor ink = brush.style() == Qt::NoBrush ? browser->palette().color(QPalette::Text) : brush.color();
        QVERIFY2(contrast(ink, page) >= 4.5, qPrintable(block.text() + QStringLiteral(" ") + ink.name() + QStringLiteral(" on ") + page.name()));
    }
    QVERIFY(headings > 0);
}

// The faces and bevels of the main window come from the palette.
void TestDarkPalette::panelsFollowThePalette()
{
    Rig rig;
    rig.start();
    const QImage image = rig.window->grab().toImage();
    const QPoint inArea = rig.window->boardArea()->mapTo(rig.window.get(), QPoint(4, 4)) * image.devicePixelRatio();
    QCOMPARE(image.pixelColor(inArea), QApplication::palette().color(QPalette::Window));
}

QUORVEL_TEST_CLASS(TestDarkPalette)
#include "DarkPaletteTest.moc"
