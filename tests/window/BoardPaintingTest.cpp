// SPDX-License-Identifier: GPL-3.0-or-later
// The board view at the pixel ratio of the screen it runs on (CTest runs
// this test at 1, 1.25, 1.5, 2 and 3): painted completely, with grid lines
// of one width, and no trace of an old cursor frame after the cursor moved.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include <QImage>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <set>

class TestBoardPainting : public QObject
{
    Q_OBJECT

private slots:
    void paintedCompletelyWithEvenLines();
    void movedCursorLeavesNoTrail();
    void turnAtSpeedZeroIsPaintedOnceAndRight();
};

namespace {

const QColor Unpainted(255, 0, 255);

// The whole board rendered afresh, in device pixels.
QImage rendered(BoardView *board)
{
    const qreal ratio = board->devicePixelRatioF();
    QImage image(QSize(int(std::ceil(board->width() * ratio)), int(std::ceil(board->height() * ratio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Unpainted);
    board->render(&image);
    return image;
}

// How many pixels of what the screen shows differ from the board painted
// afresh.
int pixelsDifferingFromAFreshPainting(BoardView *board, const QImage &screen)
{
    const QImage fresh = rendered(board);
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            differing += screen.pixelColor(x, y).rgb() != fresh.pixelColor(x, y).rgb();
    return differing;
}

// The lengths of the runs of grid-line silver along one row of device pixels.
std::set<int> lineWidths(const QImage &image, int y)
{
    std::set<int> widths;
    int run = 0;
    bool seenWhite = false;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c == QColor(Qt::white)) {
            if (seenWhite && run > 0)
                widths.insert(run);
            seenWhite = true;
            run = 0;
        } else if (c == QColor(0xc0, 0xc0, 0xc0)) {
            ++run;
        } else {
            run = 0;
        }
    }
    return widths;
}

} // namespace

void TestBoardPainting::paintedCompletelyWithEvenLines()
{
    Rig rig;
    rig.start();
    BoardView *board = rig.window->board();
    for (const QSize size : {QSize(9, 9), QSize(10, 3), QSize(3, 10), QSize(7, 5)}) {
        testState(rig.e()).BWidth = size.width();
        testState(rig.e()).BHeight = size.height();
        rig.session->commands().restart();
        const QImage image = rendered(board);
        // every device pixel that lies wholly within the view (one it shares
        // at a fractional ratio is its neighbour's as well)
        const qreal ratio = board->devicePixelRatioF();
        const int width = int(std::floor(board->width() * ratio));
        const int height = int(std::floor(board->height() * ratio));
        int unpainted = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                unpainted += image.pixelColor(x, y) == Unpainted;
        QCOMPARE(unpainted, 0);

        // through the middle of the first row and of the first column
        const QRect cell = board->cellRect(0, 0);
        const int y = int(cell.center().y() * board->devicePixelRatioF());
        const std::set<int> across = lineWidths(image, y);
        QVERIFY2(across.size() <= 1, qPrintable(QStringLiteral("%1 line widths across").arg(across.size())));
        const int x = int(cell.center().x() * board->devicePixelRatioF());
        const std::set<int> down = lineWidths(image.transformed(QTransform().rotate(90)), image.width() - 1 - x);
        QVERIFY2(down.size() <= 1, qPrintable(QStringLiteral("%1 line widths down").arg(down.size())));
        if (!across.empty() && !down.empty())
            QCOMPARE(*across.begin(), *down.begin());
    }
}

namespace {

// Keeps the regions of the view that were painted, as the window's backing
// store takes them.
class PaintRecorder : public QObject
{
public:
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

} // namespace

void TestBoardPainting::movedCursorLeavesNoTrail()
{
    Rig rig;
    rig.start();
    BoardView *board = rig.window->board();
    rig.setBoard({".........", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........2"});
    board->setFocus();
    QImage screen = rendered(board);

    // the cursor walks; each partial painting lands on the picture so far,
    // clipped to its region at this pixel ratio, as on the screen
    PaintRecorder recorder;
    board->installEventFilter(&recorder);
    rig.session->RedrawCell(8, 8); // the cursor frame shows once a cell was painted
    for (const auto key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        QTest::keyClick(board, key);
        QCoreApplication::processEvents();
    }
    board->removeEventFilter(&recorder);
    QVERIFY(recorder.regions.size() >= 2);
    for (const QRegion &region : std::as_const(recorder.regions))
        board->render(&screen, region.boundingRect().topLeft(), region, QWidget::RenderFlags());

    QCOMPARE(pixelsDifferingFromAFreshPainting(board, screen), 0);
}

// At AnimSpeed 0 nobody could see a step on its own: the move, the removed
// or put balls and the score reach the screen in one paint after the click,
// and that paint leaves the board as a fresh painting of it would.
void TestBoardPainting::turnAtSpeedZeroIsPaintedOnceAndRight()
{
    Rig rig;
    rig.start();
    QCOMPARE(rig.e().state().AnimSpeed, 0);
    BoardView *board = rig.window->board();
    // the points of the scoring turn rise on a clock that stands still, so
    // that the paint after the turn and the fresh painting a moment later
    // show them at the same place, however busy the machine
    board->motion().setClock([] { return qint64(0); });
    board->motion().setFrameInterval(24 * 3600 * 1000);
    for (const bool scoring : {false, true}) {
        // a ball walks from the corner; on the second round it completes a
        // line of five, which vanishes
        rig.setBoard({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
                      ".........", scoring ? ".11112..." : "........2"});
        board->setFocus();
        QCoreApplication::processEvents();
        QImage screen = rendered(board);

        PaintRecorder recorder;
        board->installEventFilter(&recorder);
        rig.click(0, 0);
        QCoreApplication::processEvents();
        recorder.regions.clear(); // the selection and the cursor, before the move
        rig.click(0, 8);
        QVERIFY(!rig.e().state().Selected);
        QVERIFY(recorder.regions.isEmpty()); // nothing while the turn ran
        QCoreApplication::processEvents();
        board->removeEventFilter(&recorder);
        QCOMPARE(recorder.regions.size(), 1);
        // the corner is left empty only by a scoring turn: a turn that
        // scores nothing puts new balls, and one of them may land there
        if (scoring) {
            QCOMPARE(rig.e().state().Board[0][0], 0);
            QCOMPARE(rig.e().state().Board[1][8], 0);
        } else {
            QCOMPARE(rig.e().state().Board[0][8], 1);
        }

        board->render(&screen, recorder.regions[0].boundingRect().topLeft(), recorder.regions[0],
                      QWidget::RenderFlags());
        QCOMPARE(pixelsDifferingFromAFreshPainting(board, screen), 0);
    }
}

QUORVEL_TEST_CLASS(TestBoardPainting)
#include "BoardPaintingTest.moc"
#include "EngineTestAccess.h"
