// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a player who listens reads it: the overview keys say a row,
// a column, a diagonal, a colour, the score and the next balls in one short
// message each; the jump keys take the cursor to the next ball; a turn's
// message names every ball that came and every line that went; the
// commands say what they did; a message can be heard again.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "Announcer.h"
#include "Assistive.h"
#include "BoardAccessible.h"
#include "BoardOverview.h"
#include "CommandReports.h"
#include "MainMenu.h"
#include "SpokenNames.h"
#include "Translations.h"
#include "TurnReport.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSpokenBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void overviewTexts_data();
    void overviewTexts();
    void keysOnTheBoard_data();
    void keysOnTheBoard();
    void cellNamesAreRead();
    void aPutThatClosesALine();
    void undoSaysWhatCameBack();
    void commandsSayWhatTheyDid();
    void saveSaysItWrote();
    void lastMessageAgain();
};

namespace {

void dropSpoken(QAccessibleEvent *) {}

GameState craftedState(const std::vector<const char *> &rows)
{
    // rows from the top: '.' empty, '1'..'8' a ball
    GameState s;
    s.BHeight = static_cast<int32_t>(rows.size());
    s.BWidth = static_cast<int32_t>(strlen(rows[0]));
    for (int r = 0; r < s.BHeight; ++r)
        for (int c = 0; c < s.BWidth; ++c)
            s.Board[c][r] = rows[r][c] == '.' ? 0 : rows[r][c] - '0';
    return s;
}

QString spokenLast(Rig &rig)
{
    return rig.window->panels()->announcer()->lastMessage();
}

// "violet" balls etc. as the pictures number them: 1 black, 2 blue, 3 green,
// 4 violet, 5 red, 6 brown, 7 gray, 8 orange
const std::vector<const char *> CraftedRows = {
    "5....",
    ".2..3",
    "..5..",
    "...8.",
};

} // namespace

void TestSpokenBoard::initTestCase()
{
    installAccessibleFactory();
    Assistive::sinkForTests = dropSpoken;
    // English as the program speaks it, with its singular "1 ball"
    loadTranslations(QStringLiteral(QUORVEL_RUNTIME_DIR), {QStringLiteral("en")});
}

void TestSpokenBoard::overviewTexts_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("said");
    QTest::newRow("row") << "row" << QPoint(0, 1) << "Row 2, blue B, green E, 3 empty.";
    QTest::newRow("empty row") << "row" << QPoint(0, 4) << "";
    QTest::newRow("column") << "column" << QPoint(2, 0) << "Column C, red 3, 4 empty.";
    QTest::newRow("falling diagonal") << "falling" << QPoint(1, 1) << "Diagonal A1 to E5, red A1, blue B2, red C3, orange D4, 1 empty.";
    QTest::newRow("rising diagonal") << "rising" << QPoint(2, 2) << "Diagonal A5 to E1, red C3, 4 empty.";
    QTest::newRow("diagonal of one cell") << "rising" << QPoint(0, 0) << "Diagonal A1, red A1.";
    QTest::newRow("colour") << "colour" << QPoint(0, 0) << "Red, 2 balls, A1, C3.";
    QTest::newRow("colour of one ball") << "colour" << QPoint(4, 1) << "Green, 1 ball, E2.";
    QTest::newRow("every colour") << "colour" << QPoint(1, 0) << "Blue 1, green 1, red 2, orange 1, 20 empty.";
}

void TestSpokenBoard::overviewTexts()
{
    QFETCH(QString, what);
    QFETCH(QPoint, at);
    QFETCH(QString, said);
    // one row more, left empty
    std::vector<const char *> rows = CraftedRows;
    rows.push_back(".....");
    const GameState s = craftedState(rows);
    QString text;
    if (what == QLatin1String("row"))
        text = BoardOverview::row(s, at.y());
    else if (what == QLatin1String("column"))
        text = BoardOverview::column(s, at.x());
    else if (what == QLatin1String("falling"))
        text = BoardOverview::diagonal(s, at.x(), at.y(), true);
    else if (what == QLatin1String("rising"))
        text = BoardOverview::diagonal(s, at.x(), at.y(), false);
    else
        text = BoardOverview::colour(s, s.Board[at.x()][at.y()]);
    QCOMPARE(text, said.isEmpty() ? QStringLiteral("Row 5, empty.") : said);
}

void TestSpokenBoard::keysOnTheBoard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");   // the cursor after the key
    QTest::addColumn<QString>("said"); // the message, or empty for none
    const QString none;
    QTest::newRow("R") << int(Qt::Key_R) << false << QPoint(1, 1) << QPoint(1, 1) << "Row 2, blue B, green E, 3 empty.";
    QTest::newRow("C") << int(Qt::Key_C) << false << QPoint(4, 0) << QPoint(4, 0) << "Column E, green 2, green 4, 2 empty.";
    QTest::newRow("D") << int(Qt::Key_D) << false << QPoint(3, 3) << QPoint(3, 3)
                       << "Diagonal A1 to D4, red A1, blue B2, red C3, orange D4.";
    QTest::newRow("U") << int(Qt::Key_U) << false << QPoint(3, 1) << QPoint(3, 1) << "Diagonal B4 to E1, red C3, 3 empty.";
    QTest::newRow("K") << int(Qt::Key_K) << false << QPoint(2, 2) << QPoint(2, 2) << "Red, 2 balls, A1, C3.";
    QTest::newRow("S") << int(Qt::Key_S) << false << QPoint(0, 0) << QPoint(0, 0) << "Score 0, best result 0, no place.";
    QTest::newRow("next ball") << int(Qt::Key_B) << false << QPoint(0, 0) << QPoint(1, 1) << none;
    QTest::newRow("next ball from the end wraps")
        << int(Qt::Key_B) << false << QPoint(4, 3) << QPoint(0, 0) << none;
    QTest::newRow("previous ball") << int(Qt::Key_B) << true << QPoint(0, 0) << QPoint(4, 3) << none;
    QTest::newRow("next of the colour") << int(Qt::Key_M) << false << QPoint(0, 0) << QPoint(2, 2) << none;
    QTest::newRow("previous of the colour") << int(Qt::Key_M) << true << QPoint(0, 0) << QPoint(2, 2) << none;
    QTest::newRow("the only one of its colour")
        << int(Qt::Key_M) << false << QPoint(1, 1) << QPoint(1, 1) << "No other blue ball.";
    QTest::newRow("no colour on an empty cell")
        << int(Qt::Key_M) << false << QPoint(1, 0) << QPoint(1, 0) << "No ball here.";
}

void TestSpokenBoard::keysOnTheBoard()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, said);
    Rig rig;
    rig.start();
    // one more column of which the lowest cell is green
    rig.setBoard({"5....", ".2..3", "..5..", "...83"});
    BoardView *board = rig.window->board();
    board->setFocus();
    QTRY_VERIFY(board->hasFocus());
    board->setCurrentCell(from.x(), from.y());
    rig.window->panels()->announcer()->announce(QStringLiteral("before"));
    QTest::keyClick(board, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QPoint(board->currentCol(), board->currentRow()), to);
    QCOMPARE(spokenLast(rig), said.isEmpty() ? QStringLiteral("before") : said);
}

void TestSpokenBoard::cellNamesAreRead()
{
    // G and a cell's name take the cursor there: the row ends once no
    // further digit could make a row of the board, or with Enter; a name
    // that is no cell of this board is said so, and the cursor stays; Esc
    // gives up. N says the next balls.
    Rig rig;
    rig.start();
    rig.setBoard({"5....", ".2..3", "..5..", "...83"});
    BoardView *board = rig.window->board();
    board->setFocus();
    QTRY_VERIFY(board->hasFocus());
    const struct
    {
        const char *typed;
        QPoint cursor;
        const char *said; // the last message, when the keys say one
    } cases[] = {
        {"gd3", QPoint(3, 2), "before"},
        {"gf1", QPoint(3, 2), "No cell F1 on this board."},
        {"gb\r", QPoint(3, 2), "No cell B on this board."},
        {"ge4", QPoint(4, 3), "before"},
        {"ga\x1b", QPoint(4, 3), "Go to cell given up."},
        {"ga1", QPoint(0, 0), "before"},
    };
    for (const auto &c : cases) {
        rig.window->panels()->announcer()->announce(QStringLiteral("before"));
        for (const char *k = c.typed; *k; ++k) {
            if (*k == '\r')
                QTest::keyClick(board, Qt::Key_Return);
            else if (*k == '\x1b')
                QTest::keyClick(board, Qt::Key_Escape);
            else
                QTest::keyClick(board, *k);
        }
        QCOMPARE(QPoint(board->currentCol(), board->currentRow()), c.cursor);
        QCOMPARE(spokenLast(rig), QString::fromLatin1(c.said));
    }
    // Enter after "gb" went nowhere and played no cell
    QVERIFY(!rig.e().state().Selected);

    // on a board of 10 rows "1" waits for a second digit
    rig.setBoard({"..........", "..........", "..........", "..........", "..........", "..........",
                  "..........", "..........", "..........", ".........."});
    for (const char *k = "gc1"; *k; ++k)
        QTest::keyClick(board, *k);
    QCOMPARE(QPoint(board->currentCol(), board->currentRow()), QPoint(0, 0));
    QTest::keyClick(board, '0');
    QCOMPARE(QPoint(board->currentCol(), board->currentRow()), QPoint(2, 9));

    const GameState &s = rig.e().state();
    QTest::keyClick(board, Qt::Key_N);
    QCOMPARE(spokenLast(rig), QStringLiteral("Next %1 %2 %3.")
                                  .arg(SpokenNames::colour(s.NextBalls[1]), SpokenNames::colour(s.NextBalls[2]),
                                       SpokenNames::colour(s.NextBalls[3])));
}

void TestSpokenBoard::aPutThatClosesALine()
{
    // The red ball goes from A1 to E5; green comes to A5, and black to F2,
    // which closes the black column F2 to F6 (lines of 5), taken away again
    // at once: the message names every ball put and the line that went, so
    // that a player who only listens knows the board.
    GameState before = craftedState({"5.....", "......", ".....1", ".....1", ".....1", ".....1"});
    before.NGet = 5;
    before.Selected = true;
    before.SelCol = 0;
    before.SelRow = 0;
    TurnReport report(before, 4, 4, 0);
    // the walk: A1 to E5 through the top row and down column E
    int c = 0;
    int r = 0;
    while (c < 4) {
        report.cellChanged(c, r, 0);
        report.cellChanged(++c, r, 5);
    }
    while (r < 4) {
        report.cellChanged(c, r, 0);
        report.cellChanged(c, ++r, 5);
    }
    report.cellChanged(4, 4, 5);
    // the puts, and the line the second one closed
    report.cellChanged(0, 4, 3);
    report.cellChanged(5, 1, 1);
    for (int row = 1; row <= 5; ++row)
        report.cellChanged(5, row, 0);
    GameState after = craftedState({"......", "......", "......", "......", "3...5.", "......"});
    after.NGet = 5;
    QCOMPARE(report.message(after, 0, QStringLiteral("Next blue.")),
             QStringLiteral("New green A5, black F2 closed line F2 to F6, removed, no points. Next blue."));
    // the game ended meanwhile: that is said on its own
    QCOMPARE(report.message(after, 1), QString());
}

void TestSpokenBoard::undoSaysWhatCameBack()
{
    const GameState undone = craftedState({"5..", "...", "..."});
    const GameState before = craftedState({"...", ".5.", "3.2"});
    QCOMPARE(TurnReport::undone(before.Board, undone),
             QStringLiteral("Undone. Back red A1. Gone red B2, green A3, blue C3. Score 0."));
}

void TestSpokenBoard::commandsSayWhatTheyDid()
{
    Rig rig;
    rig.start();
    MainMenu *menu = rig.window->findChild<MainMenu *>();
    QVERIFY(menu);
    menu->showNextAction->trigger();
    QTRY_COMPARE(spokenLast(rig), QStringLiteral("Next balls off."));
    menu->showNextAction->trigger();
    QTRY_COMPARE(spokenLast(rig), QStringLiteral("Next balls on."));
    menu->sizeActions.at(1)->trigger();
    QTRY_COMPARE(spokenLast(rig), QStringLiteral("Size 150 percent."));
    menu->pauseAction->trigger();
    QTRY_COMPARE(spokenLast(rig), QStringLiteral("Paused."));
    menu->pauseAction->trigger();
    QTRY_COMPARE(spokenLast(rig), QStringLiteral("Playing again."));
    menu->restartAction->trigger();
    QTRY_VERIFY2(spokenLast(rig).startsWith(QStringLiteral("New game. ")), qPrintable(spokenLast(rig)));
    QCOMPARE(spokenLast(rig), QStringLiteral("New game. %1. %2")
                                 .arg(BoardOverview::balls(rig.e().state()), BoardOverview::nextBalls(rig.e().state())));
}

void TestSpokenBoard::saveSaysItWrote()
{
    // Save says that the game was written, once the file is there; a save
    // that fails says nothing of the kind (its error box tells why).
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Rig rig;
    rig.start();
    Announcer *announcer = rig.window->panels()->announcer();
    announcer->announce(QStringLiteral("before"));
    answerFileDialog(folder.filePath(QStringLiteral("kept.qvs")));
    rig.window->menu()->saveAction->trigger();
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("kept.qvs"))));
    QTRY_COMPARE(spokenLast(rig), QStringLiteral("Game saved."));

    announcer->announce(QStringLiteral("before"));
    QString shown;
    answerFileDialog(folder.filePath(QStringLiteral("kept.qvs/inside.qvs")));
    answerErrorBox(&shown);
    rig.window->menu()->saveAction->trigger();
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(spokenLast(rig), QStringLiteral("before"));
}

void TestSpokenBoard::lastMessageAgain()
{
    // L says the last message again, even when nothing changed since, and
    // a message made while the focus goes back to the board waits for it.
    Rig rig;
    rig.start();
    Announcer *announcer = rig.window->panels()->announcer();
    announcer->announce(QStringLiteral("Row 1, empty."));
    BoardView *board = rig.window->board();
    board->setFocus();
    QTRY_VERIFY(board->hasFocus());
    int shown = 0;
    struct Counter : QObject
    {
        int *count;
        bool eventFilter(QObject *, QEvent *e) override
        {
            *count += e->type() == QEvent::Show;
            return false;
        }
    } counter;
    counter.count = &shown;
    announcer->installEventFilter(&counter);
    QTest::keyClick(board, Qt::Key_L);
    QCOMPARE(announcer->lastMessage(), QStringLiteral("Row 1, empty."));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(shown, 1);
#endif
    announcer->hold();
    announcer->announce(QStringLiteral("Game loaded."));
    QCOMPARE(shown, 1);
    announcer->release();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(shown, 2);
#endif
    QCOMPARE(announcer->accessibleName(), QStringLiteral("Game loaded."));
    announcer->removeEventFilter(&counter);
}

QUORVEL_TEST_CLASS(TestSpokenBoard)
#include "SpokenBoardTest.moc"
