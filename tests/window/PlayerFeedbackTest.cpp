// SPDX-License-Identifier: GPL-3.0-or-later
// What the board shows the player beyond the sound: the keyboard cursor's
// frame, the mark of a move that found no path, the paused board's word, and
// a selection put down again. The offscreen platform, a store in a temporary
// folder, and no sound files: the game is silent, as with Sound off.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "BoardView.h"
#include "MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

class TestPlayerFeedback : public QObject
{
    Q_OBJECT

private slots:
    void cursorFrameShowsWhileTheKeysPlay();
    void blockedMoveMarksItsCell();
    void selectionIsPutDown_data();
    void selectionIsPutDown();
    void pressOnAnotherBallDragsThatBall();
    void pausedBoardSaysSo();
};

namespace {

const std::initializer_list<const char *> kOneBall{"1........", ".........", ".........", ".........", ".........",
                                                   ".........", ".........", ".........", "........2"};

// The board as it is on the screen now, in device pixels.
QImage shown(BoardView *board)
{
    QCoreApplication::processEvents();
    return board->grab().toImage();
}

// Whether the frame is drawn around a cell: the middle of its left edge has
// the frame's colour.
bool framed(BoardView *board, int col, int row)
{
    const QRect cell = board->cellRect(col, row);
    const QPoint edge(cell.left(), cell.center().y());
    return shown(board).pixelColor(edge * board->devicePixelRatioF()) == BoardView::cursorColor();
}

// Pixels of the colour within a cell.
int pixelsOf(BoardView *board, int col, int row, const QColor &colour)
{
    const QImage image = shown(board);
    const qreal ratio = board->devicePixelRatioF();
    const QRect cell = board->cellRect(col, row);
    int count = 0;
    for (int y = qRound(cell.top() * ratio); y < qRound((cell.bottom() + 1) * ratio); ++y)
        for (int x = qRound(cell.left() * ratio); x < qRound((cell.right() + 1) * ratio); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

} // namespace

// The frame marks the cursor while the keys play, also right after a move
// made with Enter or Space; a click hides it, and the first key that moves the
// cursor shows it at once, whichever way it goes (up and left too), also at
// an edge where the cursor cannot move.
void TestPlayerFeedback::cursorFrameShowsWhileTheKeysPlay()
{
    Rig rig;
    rig.start();
    rig.setBoard(kOneBall);
    BoardView *board = rig.window->board();
    board->setFocus();
    board->setCurrentCell(0, 0);
    QTest::keyClick(board, Qt::Key_Return); // the ball jumps: no frame on it
    QTest::keyClick(board, Qt::Key_Right);
    QVERIFY(framed(board, 1, 0));
    QTest::keyClick(board, Qt::Key_Space);
    QCOMPARE(rig.e().state().Board[1][0], 1);
    QVERIFY(!rig.e().state().Selected);
    QVERIFY(framed(board, 1, 0));
    QTest::qWait(200); // the jump timer and any late painting
    QVERIFY(framed(board, 1, 0));

    // a move by mouse hides the frame, the first key up shows it at once
    // (the board drawn again: the balls put after a move land anywhere)
    rig.setBoard({".1.......", ".........", ".........", ".........", ".........",
                  ".........", ".........", ".........", "........2"});
    rig.click(1, 0);
    rig.click(1, 5);
    QCOMPARE(rig.e().state().Board[1][5], 1);
    QVERIFY(!framed(board, 1, 5));
    QTest::keyClick(board, Qt::Key_Up);
    QVERIFY(framed(board, 1, 4));

    // at the left edge Home moves nothing, and still shows the frame
    rig.setBoard({".........", ".........", ".........", ".........", ".........",
                  ".1.......", ".........", ".........", "........2"});
    rig.click(1, 5);
    rig.click(0, 5);
    QVERIFY(!framed(board, 0, 5));
    QTest::keyClick(board, Qt::Key_Home);
    QCOMPARE(board->currentCol(), 0);
    QVERIFY(framed(board, 0, 5));
}

// A move without a path marks the cell it aimed at in red, to be seen with
// the sound off; the mark goes by itself, and at once with the next action.
void TestPlayerFeedback::blockedMoveMarksItsCell()
{
    Rig rig;
    rig.start();
    QVERIFY(!rig.window->menu()->soundAction->isChecked());
    rig.setBoard({"12.......", "2........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........3"});
    BoardView *board = rig.window->board();
    rig.click(0, 0);
    QCOMPARE(pixelsOf(board, 5, 5, BoardView::blockedColor()), 0);
    rig.click(5, 5);
    QVERIFY(rig.e().state().Selected);
    QVERIFY(board->blockedShown());
    QCOMPARE(board->blockedCell(), QPoint(5, 5));
    QVERIFY(pixelsOf(board, 5, 5, BoardView::blockedColor()) > 10);
    QTRY_VERIFY_WITH_TIMEOUT(!board->blockedShown(), BoardView::BlockedMarkMs + 2000);
    QCOMPARE(pixelsOf(board, 5, 5, BoardView::blockedColor()), 0);

    // by the keyboard the same; the next action takes the mark away
    board->setFocus();
    board->setCurrentCell(4, 4);
    QTest::keyClick(board, Qt::Key_Return);
    QVERIFY(board->blockedShown());
    QVERIFY(framed(board, 4, 4));
    QTest::keyClick(board, Qt::Key_Escape);
    QVERIFY(!board->blockedShown());
    QCOMPARE(pixelsOf(board, 4, 4, BoardView::blockedColor()), 0);

    // a move that finds its way leaves no mark
    rig.setBoard(kOneBall);
    rig.click(0, 0);
    rig.click(3, 3);
    QCOMPARE(rig.e().state().Board[3][3], 1);
    QVERIFY(!board->blockedShown());
}

void TestPlayerFeedback::selectionIsPutDown_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Esc") << true;
    QTest::newRow("right click") << false;
}

// Esc and a right click put the selected ball down: it rests, stops jumping,
// and a click on an empty cell then moves nothing.
void TestPlayerFeedback::selectionIsPutDown()
{
    QFETCH(bool, byKey);
    Rig rig;
    rig.start();
    rig.setBoard(kOneBall);
    BoardView *board = rig.window->board();
    rig.click(0, 0);
    QVERIFY(rig.e().state().Selected);
    QVERIFY(rig.jumpTimer()->isActive());
    if (byKey)
        QTest::keyClick(board, Qt::Key_Escape);
    else
        QTest::mouseClick(board, Qt::RightButton, {}, rig.cell(6, 6));
    QVERIFY(!rig.e().state().Selected);
    QVERIFY(!rig.jumpTimer()->isActive());
    QCOMPARE(int(rig.e().state().JumpPhase), 1);
    rig.click(4, 4);
    QCOMPARE(rig.e().state().Board[0][0], 1);
    QCOMPARE(rig.e().state().Board[4][4], 0);
    QVERIFY(!rig.e().state().Selected);
    // with nothing selected they do nothing at all
    QTest::keyClick(board, Qt::Key_Escape);
    QTest::mouseClick(board, Qt::RightButton, {}, rig.cell(0, 0));
    QVERIFY(!rig.e().state().Selected);
    QCOMPARE(ballsOn(rig.e()), 2);
}

// With one ball selected, pressing on another and dragging it to an empty
// cell moves the ball pressed on, as the help says.
void TestPlayerFeedback::pressOnAnotherBallDragsThatBall()
{
    Rig rig;
    rig.start();
    rig.setBoard(kOneBall);
    BoardView *board = rig.window->board();
    rig.click(8, 8);
    QCOMPARE(int(rig.e().state().SelCol), 8);
    QTest::mousePress(board, Qt::LeftButton, {}, rig.cell(0, 0));
    QVERIFY(rig.e().state().Selected);
    QCOMPARE(QPoint(rig.e().state().SelCol, rig.e().state().SelRow), QPoint(0, 0));
    QMouseEvent move(QEvent::MouseMove, rig.cell(2, 1), board->mapToGlobal(rig.cell(2, 1)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &move);
    QTest::mouseRelease(board, Qt::LeftButton, {}, rig.cell(2, 1));
    QCOMPARE(rig.e().state().Board[2][1], 1);
    QCOMPARE(rig.e().state().Board[8][8], 2);
    QVERIFY(!rig.e().state().Selected);
}

// The paused board says "Paused" in the middle, in the window's text colour,
// over balls as over empty cells, and the word fits the smallest board.
void TestPlayerFeedback::pausedBoardSaysSo()
{
    Rig rig;
    rig.start();
    BoardView *board = rig.window->board();
    const QColor text = board->palette().color(QPalette::Active, QPalette::WindowText);
    for (const bool small : {false, true}) {
        if (small)
            rig.setBoard({"123", "4.5", "678"});
        else
            rig.setBoard(kOneBall);
        const QImage running = shown(board);
        rig.window->menu()->pauseAction->trigger();
        QVERIFY(rig.e().state().Paused);
        const QImage paused = shown(board);
        // the pixels of the word: those of the text's colour that were not
        // before, all within the cells, clear of the border
        const int border = qRound(BoardView::Border * board->devicePixelRatioF());
        int written = 0;
        for (int y = 0; y < paused.height(); ++y) {
            for (int x = 0; x < paused.width(); ++x) {
                if (paused.pixelColor(x, y) != text || running.pixelColor(x, y) == text)
                    continue;
                ++written;
                QVERIFY(x >= border && x < paused.width() - border);
                QVERIFY(y >= border && y < paused.height() - border);
            }
        }
        QVERIFY2(written > 20, qPrintable(QString::number(written)));
        rig.window->menu()->pauseAction->trigger();
        QVERIFY(!rig.e().state().Paused);
        QCOMPARE(shown(board), running);
    }
}

QUORVEL_TEST_CLASS(TestPlayerFeedback)
#include "PlayerFeedbackTest.moc"
