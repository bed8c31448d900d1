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
#include "StatusPanels.h"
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
    void gamePlayedWithHintsTakesNoPlaceOnThePanel();
    void demoPlaysUntilAKeyAndStoresNothing();
    void playersGameComesBackWithWhatShowedOfIt();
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

// The score panel shows the place a game would take in the best results
// and the best result beside it. A game played with hints takes none: from
// the hint on, the panel shows no place and the table's best, whatever the
// score reaches; the demo's games likewise. The player's place comes back
// with the player's game, and the next game takes places again.
void TestHintDemo::gamePlayedWithHintsTakesNoPlaceOnThePanel()
{
    for (const bool hinted : {false, true}) {
        Rig rig;
        rig.start();
        GameEngine &e = rig.e();
        StatusPanels *panels = rig.window->panels();
        rig.setBoard(OpenLine);
        Slots<int32_t, 4> scores;
        scores.fill(0);
        scores[1] = 4;
        scores[2] = 3;
        scores[3] = 2;
        Slots<std::string, 4> names;
        names.fill("Ann");
        e.setBestResults(scores, names);
        testState(e).Score = 3;
        e.RankFromTable();
        QCOMPARE(panels->shownRank(), 3);
        QCOMPARE(panels->bestLabel()->text(), QStringLiteral("4"));

        if (hinted) {
            rig.window->menu()->hintAction->trigger();
            QCOMPARE(panels->shownRank(), 4);
            QCOMPARE(panels->bestLabel()->text(), QStringLiteral("4"));
        }
        // red to the gap: 5 points, past the first place
        rig.click(8, 8);
        rig.click(4, 0);
        QCOMPARE(e.state().Score, 8);
        QCOMPARE(panels->shownRank(), hinted ? 4 : 1);
        QCOMPARE(panels->bestLabel()->text(), hinted ? QStringLiteral("4") : QStringLiteral("8"));
        // S on the board says what the panel shows
        QTest::keyClick(rig.window->board(), Qt::Key_S);
        QCOMPARE(panels->announcer()->lastMessage(),
                 hinted ? QStringLiteral("Score 8, best result 4, no place.")
                        : QStringLiteral("Score 8, best result 8, place 1."));

        // the demo's games take no place either; the player's comes back
        rig.window->menu()->demoAction->trigger();
        QVERIFY(rig.session->demo());
        QCOMPARE(panels->shownRank(), 4);
        QTest::keyClick(rig.window->board(), Qt::Key_Space);
        QTRY_VERIFY(!rig.session->demo());
        QCOMPARE(e.state().Score, 8);
        QCOMPARE(panels->shownRank(), hinted ? 4 : 1);

        // a new game takes places again: the first, in the store's empty
        // table
        rig.window->menu()->restartAction->trigger();
        QVERIFY(!rig.session->hintUsed());
        QCOMPARE(e.state().Score, 0);
        QCOMPARE(panels->shownRank(), 4);
        testState(e).Score = 3;
        e.placeScoreInTable();
        rig.session->showPlace();
        QCOMPARE(panels->shownRank(), 1);
    }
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

// Nothing of the demo stays on the player's game, and nothing of the
// player's game is lost to it: the bonus period the demo earned ends with
// the demo, the player's own goes on for the time it had left; the selected
// ball jumps again, the last move can still be taken back, a paused game is
// paused again, the cursor and the hint's marks are where they were.
void TestHintDemo::playersGameComesBackWithWhatShowedOfIt()
{
    struct Case
    {
        const char *name;
        bool inBonus;
        bool paused;
    };
    for (const Case &c : {Case{"no bonus", false, false}, Case{"in its bonus, hinted", true, false},
                          Case{"paused", false, true}}) {
        Rig rig;
        rig.start();
        GameEngine &e = rig.e();
        StatusPanels *panels = rig.window->panels();
        BoardView *board = rig.window->board();
        rig.session->setBonusInterval(60000);
        rig.setBoard(OpenLine);
        rig.click(2, 2);
        rig.click(2, 4); // a move that takes no line: it can be taken back
        QVERIFY2(e.state().UndoAvailable, c.name);
        rig.setBoard(OpenLine); // the balls it put out of the way of the line
        const int32_t ball = e.state().Board[8][8];
        QVERIFY(ball != 0);
        rig.click(8, 8);
        QVERIFY(e.state().Selected && rig.jumpTimer()->isActive());
        if (c.inBonus) {
            rig.session->ShowBonus(9);
            QTest::keyClick(board, Qt::Key_H);
            QVERIFY(rig.window->hints()->marks()->shown());
        }
        if (c.paused)
            rig.window->menu()->pauseAction->trigger();
        board->setCurrentCell(3, 6);
        const std::string before = boardText(e);

        rig.window->menu()->demoAction->trigger();
        QVERIFY2(rig.session->demo(), c.name);
        // the player's bonus and marks went aside with the game
        QCOMPARE(panels->bestCaption()->text(), QStringLiteral("Best result:"));
        QVERIFY(!rig.window->hints()->marks()->shown());
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->demo()->movesPlayed() >= 2, 10000);
        // the demo's move takes a line: its bonus period begins
        rig.session->ShowBonus(12);
        QTest::keyClick(board, Qt::Key_Space);
        QTRY_VERIFY(!rig.session->demo());

        QCOMPARE(boardText(e), before);
        QVERIFY2(!board->motion().active(), c.name);
        QVERIFY2(e.state().Selected && e.state().SelCol == 8 && e.state().SelRow == 8, c.name);
        QVERIFY(e.state().UndoAvailable);
        QVERIFY(rig.window->menu()->undoAction->isEnabled());
        QCOMPARE(e.state().Paused, c.paused);
        QCOMPARE(rig.jumpTimer()->isActive(), !c.paused);
        QCOMPARE(board->currentCol(), 3);
        QCOMPARE(board->currentRow(), 6);
        QCOMPARE(rig.window->hints()->marks()->shown(), c.inBonus);
        if (c.inBonus) {
            QCOMPARE(panels->bestCaption()->text(), QStringLiteral("Bonus"));
            QCOMPARE(panels->bestLabel()->text(), QStringLiteral("9"));
            QVERIFY(rig.bonusTimer()->isActive());
            // for the time it had left, not a whole period again
            QVERIFY(rig.bonusTimer()->interval() > 0 && rig.bonusTimer()->interval() < 60000);
        } else {
            QCOMPARE(panels->bestCaption()->text(), QStringLiteral("Best result:"));
            QCOMPARE(panels->bestLabel()->text(), QString::number(e.state().BestResult));
            QVERIFY(!rig.bonusTimer()->isActive());
        }
        // the game plays on from there: the selected ball goes where it is sent
        if (c.paused)
            rig.window->menu()->pauseAction->trigger();
        rig.click(4, 0);
        QCOMPARE(e.state().Board[4][0], 0); // the line it took is gone
        QVERIFY2(e.state().Score > 0, c.name);
    }
}

QUORVEL_TEST_CLASS(TestHintDemo)
#include "HintDemoTest.moc"
