// SPDX-License-Identifier: GPL-3.0-or-later
// What moves on the board, driven by the engine's own hooks as a move, a
// scoring move and the puts call them, on a clock of the test's own.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "BoardView.h"
#include "FreePath.h"
#include "MainMenu.h"

#include <QAction>

#include "BoardMotion.h"
#include "BoardText.h"
#include "EngineTestAccess.h"
#include "IdleHooks.h"

#include <QTest>

#include <vector>

namespace {

using Kind = BoardMotion::Kind;

// Carries the hooks to the motion as the board view does, and looks at what
// moves at every pause.
struct MotionHookRecorder : IdleHooks
{
    BoardMotion motion;
    GameEngine *engine = nullptr;
    qint64 clock = 0;
    struct Seen
    {
        int32_t ms;
        std::vector<BoardMotion::Movement> movements;
    };
    std::vector<Seen> pauses;

    MotionHookRecorder() { motion.setClock([this] { return clock; }); }
    const GameState &state() const { return engine->state(); }
    void RedrawCell(int col, int row) override { motion.cellRedrawn(col, row, state().Board[col][row], state().AnimSpeed); }
    void RedrawBoard() override { motion.reset(state()); }
    void PlayEffect(Effect e) override { motion.effectPlayed(e, state().AnimSpeed); }
    void ShowScore(int32_t score) override { motion.scoreShown(score, state().AnimSpeed); }
    void PaceDelay(int32_t ms) override
    {
        // the view paints at the start of every pause
        motion.settle(state().AnimSpeed);
        pauses.push_back({ms, motion.movements()});
        clock += ms;
        motion.advance();
    }
};

struct MotionRig
{
    MotionHookRecorder hooks;
    MersenneGenerator random{11};
    SystemSeedClock seeds;
    GameEngine engine{hooks, random, seeds};
    MotionRig(int speed)
    {
        hooks.engine = &engine;
        testState(engine).AnimSpeed = speed;
        for (int k = 1; k <= 3; ++k)
            testState(engine).NextBalls[k] = 3;
    }
};

} // namespace

class TestBoardMotion : public QObject
{
    Q_OBJECT

private slots:
    // Every step glides from the cell left to the cell entered, over its own
    // pause and no longer; the puts that follow grow in.
    void eachStepGlidesOverItsPause()
    {
        MotionRig rig(50);
        setBoard(rig.engine, {"1....", ".....", ".....", ".....", "....2"});
        rig.hooks.RedrawBoard();
        QVERIFY(rig.engine.MoveBall(0, 0, 3, 2));
        const auto &pauses = rig.hooks.pauses;
        // 5 steps, then 3 puts
        QCOMPARE(int(pauses.size()), 8);
        int col = 0;
        int row = 0;
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(pauses[i].ms, 30);
            QCOMPARE(int(pauses[i].movements.size()), 1);
            const BoardMotion::Movement &m = pauses[i].movements.front();
            QCOMPARE(m.kind, Kind::Glide);
            QCOMPARE(m.code, 1);
            QCOMPARE(QPoint(m.fromCol, m.fromRow), QPoint(col, row));
            QCOMPARE(std::abs(m.col - col) + std::abs(m.row - row), 1);
            QCOMPARE(m.duration, pauses[i].ms);
            col = m.col;
            row = m.row;
        }
        QCOMPARE(QPoint(col, row), QPoint(3, 2));
        for (int i = 5; i < 8; ++i) {
            const BoardMotion::Movement &last = pauses[i].movements.back();
            QCOMPARE(last.kind, Kind::Grow);
            QCOMPARE(last.code, 3);
            QCOMPARE(rig.engine.state().Board[last.col][last.row], 3);
        }
        // all over two put pauses after the last put
        rig.hooks.clock += 100;
        rig.hooks.motion.advance();
        QVERIFY(!rig.hooks.motion.active());
        QVERIFY(!rig.hooks.motion.framesRunning());
    }

    // A scoring move: each removed ball fades from its cell, and the points
    // rise from the middle of the line; the glides of the move bring none.
    void removedBallsFadeAndThePointsRise()
    {
        MotionRig rig(50);
        setBoard(rig.engine, {".....", "1111.", ".....", "....1", "....2"});
        rig.hooks.RedrawBoard();
        QVERIFY(rig.engine.MoveBall(4, 3, 4, 1));
        std::vector<QPoint> faded;
        for (const auto &pause : rig.hooks.pauses)
            for (const BoardMotion::Movement &m : pause.movements)
                if (m.kind == Kind::Fade && std::find(faded.begin(), faded.end(), QPoint(m.col, m.row)) == faded.end())
                    faded.push_back(QPoint(m.col, m.row));
        // the first four fade during the pauses of the later ones; the last
        // one fades after the move
        rig.hooks.motion.settle(50);
        for (const BoardMotion::Movement &m : rig.hooks.motion.movements())
            if (m.kind == Kind::Fade && std::find(faded.begin(), faded.end(), QPoint(m.col, m.row)) == faded.end())
                faded.push_back(QPoint(m.col, m.row));
        QCOMPARE(int(faded.size()), 5);
        for (const QPoint &p : faded)
            QCOMPARE(p.y(), 1);
        QCOMPARE(int(rig.hooks.motion.points().size()), 1);
        const BoardMotion::Points &points = rig.hooks.motion.points().front();
        QCOMPARE(points.value, rig.engine.state().Score); // the line across the board brings a bonus point
        QCOMPARE(points.col, 2.5);
        QCOMPARE(points.row, 1.5);
        QCOMPARE(points.duration, BoardMotion::pointsMs(50));
    }

    // At the fastest speed nothing moves, and no redraw waits; the points
    // still rise, holding nothing up. A new board ends what belonged to the
    // old one.
    void fastestSpeedMovesNothing()
    {
        MotionRig rig(0);
        setBoard(rig.engine, {".....", "1111.", ".....", "....1", "....2"});
        rig.hooks.RedrawBoard();
        QVERIFY(!rig.hooks.motion.cellRedrawn(0, 0, 4, 0));
        QVERIFY(rig.engine.MoveBall(4, 3, 4, 1));
        for (const auto &pause : rig.hooks.pauses)
            QVERIFY(pause.movements.empty());
        QVERIFY(rig.hooks.motion.movements().empty());
        QCOMPARE(int(rig.hooks.motion.points().size()), 1);

        MotionRig slow(50);
        setBoard(slow.engine, {"1....", ".....", "....2"});
        slow.hooks.RedrawBoard();
        QVERIFY(slow.hooks.motion.cellRedrawn(2, 2, 3, 50));
        slow.hooks.motion.settle(50);
        QCOMPARE(int(slow.hooks.motion.movements().size()), 1);
        slow.hooks.RedrawBoard(); // (2, 2) is empty on the board shown now
        QVERIFY(slow.hooks.motion.movements().empty());
    }

    // While a ball is selected, the keyboard cursor's empty cell shows the
    // way the move would take, or the blocked mark; a ball's cell, no
    // selection or the option off show nothing.
    void wayShownToTheCursorsCell()
    {
        Rig rig;
        rig.start();
        rig.setBoard({"12...", "2....", ".....", "....3"});
        BoardView *board = rig.window->board();
        rig.click(4, 3);
        QVERIFY(rig.e().state().Selected);
        board->showCursorFrame(true);
        board->setCurrentCell(0, 3);
        QCOMPARE(board->previewPath(), freePath(rig.e().state(), 4, 3, 0, 3));
        QCOMPARE(int(board->previewPath().size()), 4);
        QVERIFY(!board->previewBlocked());
        board->setCurrentCell(1, 0); // a ball
        QVERIFY(board->previewPath().empty());
        QCOMPARE(board->previewTarget(), QPoint(-1, -1));

        // the walled-in ball has no way anywhere
        rig.click(0, 0);
        QCOMPARE(int(rig.e().state().SelCol), 0);
        board->showCursorFrame(true);
        board->setCurrentCell(2, 2);
        QVERIFY(board->previewBlocked());
        QCOMPARE(board->previewTarget(), QPoint(2, 2));

        rig.window->menu()->showPathAction->trigger();
        QVERIFY(!rig.window->menu()->showPathAction->isChecked());
        QCOMPARE(board->previewTarget(), QPoint(-1, -1));
        QVERIFY(!board->previewBlocked());
    }
};

QUORVEL_TEST_CLASS(TestBoardMotion)
#include "BoardMotionTest.moc"
