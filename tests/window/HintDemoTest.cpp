// SPDX-License-Identifier: GPL-3.0-or-later
// Game > Hint and Game > Demo in the window: the hint is marked, spoken and
// played with the keys, a game played with hints stays out of the best
// results, and the demo plays until a key stops it and stores nothing.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "Announcer.h"
#include "Assistive.h"
#include "DemoPlayer.h"
#include "HintCommands.h"
#include "HintMarks.h"
#include "MainMenu.h"
#include "SpokenNames.h"
#include "Statistics.h"

#include <QAction>
#include <QMessageBox>
#include <QSettings>

class TestHintDemo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hintIsMarkedSpokenAndPlayedWithTheKeys();
    void gamePlayedWithHintsStaysOutOfTheBestResults();
    void demoPlaysUntilAKeyAndStoresNothing();
};

namespace {

void listen(QAccessibleEvent *) {}

// Red (5) one ball short of a row, and a red ball that can reach the gap.
const std::vector<const char *> OpenLine = {
    "5555.....", ".........", "..2......", ".........", ".........",
    ".........", ".........", ".........", ".......35"};

QStringList sections(Rig &rig)
{
    return QSettings(rig.storeFile(), QSettings::IniFormat).childGroups();
}

} // namespace

void TestHintDemo::init()
{
    Assistive::sinkForTests = listen;
}

void TestHintDemo::cleanup()
{
    Assistive::sinkForTests = nullptr;
}

// H marks the ball and its cell and puts the cursor on the ball; a screen
// reader hears the move; Enter, the cursor keys and Enter play it.
void TestHintDemo::hintIsMarkedSpokenAndPlayedWithTheKeys()
{
    Rig rig;
    rig.start();
    rig.setBoard(OpenLine);
    BoardView *board = rig.window->board();
    board->setFocus();

    QTest::keyClick(board, Qt::Key_H);
    HintMarks *marks = rig.window->hints()->marks();
    QVERIFY(marks->shown());
    QCOMPARE(board->currentCol(), 8);
    QCOMPARE(board->currentRow(), 8);
    QVERIFY(rig.session->hintUsed());
    const HintMove expected{8, 8, 4, 0};
    QCOMPARE(rig.window->panels()->announcer()->accessibleName(), HintCommands::spoken(5, expected));
    QVERIFY(rig.window->panels()->announcer()->accessibleName().startsWith(QStringLiteral("Hint: ")));

    // both cells carry the mark's colour on the screen
    const QImage shot = rig.window->grab().toImage();
    for (const QPoint cell : {QPoint(8, 8), QPoint(4, 0)}) {
        const QRect r = board->cellRect(cell.x(), cell.y()).translated(board->mapTo(rig.window.get(), QPoint()));
        const qreal ratio = shot.devicePixelRatio();
        QCOMPARE(shot.pixelColor(int((r.left() + 1) * ratio), int(r.center().y() * ratio)), HintMarks::markColor());
    }

    QTest::keyClick(board, Qt::Key_Return);
    QVERIFY(rig.e().state().Selected);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(board, Qt::Key_Left);
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(board, Qt::Key_Up);
    QTest::keyClick(board, Qt::Key_Return);
    QCOMPARE(rig.e().state().Score, 5);
    QCOMPARE(rig.e().state().Board[4][0], 0);

    // the marks go after their moment
    QTRY_VERIFY_WITH_TIMEOUT(!marks->shown(), HintMarks::ShownMs + 2000);
}

// The end of a game in which a hint was shown tells the score and enters
// it in the statistics of games with hints, never in the best results; the
// next game is unaided again.
void TestHintDemo::gamePlayedWithHintsStaysOutOfTheBestResults()
{
    Rig rig;
    rig.start();
    GameEngine &e = rig.e();
    rig.setBoard(OpenLine);
    rig.window->menu()->hintAction->trigger();
    QVERIFY(rig.session->hintUsed());
    testState(e).Score = 321;

    QString told;
    whenShown<QMessageBox>([&told](QMessageBox *box) {
        told = box->text();
        box->accept();
    });
    rig.session->GameOver();
    QVERIFY2(told.contains(QStringLiteral("321")), qPrintable(told));
    QVERIFY(!rig.session->hintUsed());
    QCOMPARE(e.state().Score, 0);

    SettingsStore store(rig.storeFile());
    const SetupStatistics hinted = readStatistics(store, e, true);
    QCOMPARE(hinted.games, 1);
    QCOMPARE(hinted.best, 321);
    QCOMPARE(readStatistics(store, e).games, 0);
    for (const QString &section : sections(rig))
        QVERIFY2(!section.startsWith(QStringLiteral("HS")), qPrintable(section));

    // an unaided game that ends enters the table as before
    testState(e).Score = 50;
    whenShown<BestResultsDialog>([](BestResultsDialog *d) { d->okButton()->click(); });
    rig.session->GameOver();
    QCOMPARE(readStatistics(store, e).games, 1);
    QVERIFY(sections(rig).contains(QStringLiteral("HS99356")));
}

// The demo plays a game of its own with the hint; a key stops it, the
// player's game comes back as it was, and nothing of the demo is stored,
// not even a game that ended in it.
void TestHintDemo::demoPlaysUntilAKeyAndStoresNothing()
{
    Rig rig;
    rig.start();
    GameEngine &e = rig.e();
    rig.setBoard(OpenLine);
    testState(e).Score = 40;
    const std::string before = boardText(e);
    const auto queue = e.state().NextBalls;
    const QStringList sectionsBefore = sections(rig);

    rig.window->menu()->demoAction->trigger();
    DemoPlayer *demo = rig.window->demo();
    QVERIFY(demo->running());
    QVERIFY(rig.session->demo());
    QTRY_VERIFY_WITH_TIMEOUT(demo->movesPlayed() >= 3, 10000);
    // a demo game that ends starts the next one at once
    rig.session->GameOver();
    QVERIFY(demo->running());
    QTRY_VERIFY_WITH_TIMEOUT(demo->movesPlayed() >= 4, 10000);

    QTest::keyClick(rig.window->board(), Qt::Key_Space);
    QTRY_VERIFY(!rig.session->demo());
    QVERIFY(!demo->running());
    QCOMPARE(boardText(e), before);
    QCOMPARE(e.state().Score, 40);
    QVERIFY(e.state().NextBalls == queue);

    // and it plays no more
    const std::string after = boardText(e);
    QTest::qWait(600);
    QCOMPARE(boardText(e), after);
    QCOMPARE(sections(rig), sectionsBefore);
}

QUORVEL_TEST_CLASS(TestHintDemo)
#include "HintDemoTest.moc"
