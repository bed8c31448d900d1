// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a player drives it: clicks, keys and menu
// commands on the offscreen platform, with a store in a temporary folder.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "BestResultsDialog.h"
#include "BoardView.h"
#include "GameSetupDialog.h"
#include "HelpViewer.h"
#include "MainMenu.h"
#include "SettingsStore.h"
#include "StatusPanels.h"
#include "WindowZoom.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QMenu>
#include <QFileDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <limits>
#include <memory>


class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void geometryFollowsTheSetup_data();
    void geometryFollowsTheSetup();
    void currentCellComesInsideAShrunkBoard();
    void clicksSelectAndMove();
    void boardIgnoresClicksAndKeysDuringAMoveButKeepsTheFocus();
    void closedBeforeThePlayersOpenStoresTheOptionsAsAlways();
    void windowIconComesWithTheFirstFrame();
    void dragMovesTheBall();
    void moveWithoutPathKeepsTheSelection();
    void keysMoveTheCurrentCell_data();
    void keysMoveTheCurrentCell();
    void enterAndSpaceActOnTheCurrentCell();
    void boardKeepsTheKeyboardAfterEveryCommand();
    void pausedBoardIsDimmed();
    void musicStartsWithTheFirstGame();
    void symbolsShowOnTheBoardAndTheNextPanel();
    void zoomScalesTheWholeWindow_data();
    void zoomScalesTheWholeWindow();
    void menusOpenAtTheStoredSize();
    void zoomStepsAndIsKept();
    void firstStartPicksASizeForTheScreen();
    void windowOfAnySizeScalesTheLayout_data();
    void windowOfAnySizeScalesTheLayout();
    void sizeBetweenThePresetsIsKept();
    void panelsFollowTheGame();
    void setupPanelReplacesTheNextPanel();
    void bonusPeriod();
    void undoThroughMenuAndShortcut();
    void pauseAndActivation_data();
    void pauseAndActivation();
    void restartEndsThePause();
    void gameOverStoresTheName();
    void gameOverResetErasesTheTable();
    void gameOverClosedByTitleBarKeepsTheResult();
    void bestResultsChangesNothing();
    void commandsDuringAMoveAreHeld();
    void pauseDuringAMoveKeepsTheBoardOff();
    void closingDuringAMoveWaitsForIt();
    void closeWritesTheSettings();
    void storedPositionOffEveryScreenComesBack();
    void unreadableValueAtStartUpKeepsItsDefault();
    void lowColourDepthAnsweredNoWritesNothing();
    void errorTextGetsAFullStop();
    void missingSoundFileGreysSound();
};

void TestMainWindow::geometryFollowsTheSetup_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("view");
    QTest::addColumn<bool>("logo");
    QTest::newRow("9x9") << 9 << 9 << QSize(310, 219) << QRect(13, 13, 192, 192) << true;
    QTest::newRow("5x10") << 5 << 10 << QSize(215, 219) << QRect(8, 3, 108, 213) << true;
    QTest::newRow("10x3") << 10 << 3 << QSize(310, 124) << QRect(3, 29, 213, 66) << false;
    QTest::newRow("5x5") << 5 << 5 << QSize(215, 124) << QRect(8, 8, 108, 108) << false;
    QTest::newRow("3x3") << 3 << 3 << QSize(215, 124) << QRect(29, 29, 66, 66) << false;
    QTest::newRow("10x10") << 10 << 10 << QSize(310, 219) << QRect(3, 3, 213, 213) << true;
}

// The window, the board area and the view fit every setup.
void TestMainWindow::geometryFollowsTheSetup()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QSize, client);
    QFETCH(QRect, view);
    QFETCH(bool, logo);
    Rig rig;
    rig.start();
    rig.window->setZoom(1);
    testState(rig.e()).BWidth = w;
    testState(rig.e()).BHeight = h;
    testState(rig.e()).InitBalls = 3;
    rig.session->commands().restart();
    QCOMPARE(rig.window->clientArea()->size(), client);
    QCOMPARE(rig.window->boardArea()->geometry(), QRect(0, 0, client.width() - 91, client.height()));
    QCOMPARE(rig.window->board()->geometry(), view);
    QCOMPARE(rig.window->panels()->logoPanel()->isVisibleTo(rig.window.get()), logo);
    QCOMPARE(rig.window->panels()->geometry(), QRect(client.width() - 91, 0, 91, client.height()));
}

void TestMainWindow::currentCellComesInsideAShrunkBoard()
{
    Rig rig;
    rig.start();
    testState(rig.e()).BWidth = testState(rig.e()).BHeight = 10;
    rig.session->commands().restart();
    rig.window->board()->setCurrentCell(9, 9);
    testState(rig.e()).BWidth = testState(rig.e()).BHeight = 5;
    rig.session->commands().restart();
    QCOMPARE(rig.window->board()->currentCol(), 4);
    QCOMPARE(rig.window->board()->currentRow(), 4);
}

// A click on a ball selects it and starts the jump; a click on an empty cell
// moves it there and ends the selection.
void TestMainWindow::clicksSelectAndMove()
{
    Rig rig;
    rig.start();
    // the moved ball completes a line, so no new ball can land on the cell
    // it left and the board after the move is known
    rig.setBoard({"1....1111", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........2"});
    rig.click(4, 4); // nothing selected, an empty cell: nothing happens
    QVERIFY(!rig.e().state().Selected);
    rig.click(0, 0);
    QVERIFY(rig.e().state().Selected);
    QCOMPARE(int(rig.e().state().SelCol), 0);
    QVERIFY(rig.jumpTimer()->isActive());
    rig.click(8, 8); // another ball takes the selection
    QCOMPARE(int(rig.e().state().SelCol), 8);
    rig.click(0, 0);
    rig.click(4, 0);
    QVERIFY(!rig.e().state().Selected);
    QVERIFY(!rig.jumpTimer()->isActive());
    QCOMPARE(rig.e().state().Score, 5);
    for (int c = 0; c < 9; ++c)
        QCOMPARE(rig.e().state().Board[c][0], 0);
    QVERIFY(rig.window->board()->isEnabled());
    QVERIFY(rig.noMarks());
}

// Press on a ball, drag, release over an empty cell: the ball goes there.
void TestMainWindow::dragMovesTheBall()
{
    Rig rig;
    rig.start();
    rig.setBoard({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........2"});
    BoardView *grid = rig.window->board();
    QTest::mousePress(grid, Qt::LeftButton, {}, rig.cell(0, 0));
    QVERIFY(rig.e().state().Selected);
    QMouseEvent move(QEvent::MouseMove, rig.cell(2, 1), grid->mapToGlobal(rig.cell(2, 1)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    QCOMPARE(grid->currentCol(), 2);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, rig.cell(2, 1));
    QCOMPARE(rig.e().state().Board[2][1], 1);
    QVERIFY(!rig.e().state().Selected);
}

// A move without a path keeps the ball where it is, selected and jumping.
void TestMainWindow::moveWithoutPathKeepsTheSelection()
{
    Rig rig;
    rig.start();
    rig.setBoard({"12.......", "2........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........3"});
    rig.click(0, 0);
    rig.click(5, 5);
    QVERIFY(rig.e().state().Selected);
    QCOMPARE(rig.e().state().Board[0][0], 1);
    QVERIFY(rig.jumpTimer()->isActive());
    QVERIFY(rig.noMarks());
}

void TestMainWindow::keysMoveTheCurrentCell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << QPoint(3, 3) << QPoint(4, 3);
    QTest::newRow("left at edge") << int(Qt::Key_Left) << 0 << QPoint(0, 3) << QPoint(0, 3);
    QTest::newRow("right at edge") << int(Qt::Key_Right) << 0 << QPoint(8, 3) << QPoint(8, 3);
    QTest::newRow("up at edge") << int(Qt::Key_Up) << 0 << QPoint(3, 0) << QPoint(3, 0);
    QTest::newRow("down at edge") << int(Qt::Key_Down) << 0 << QPoint(3, 8) << QPoint(3, 8);
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << QPoint(3, 3) << QPoint(3, 2);
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << QPoint(5, 6) << QPoint(0, 6);
    QTest::newRow("end") << int(Qt::Key_End) << 0 << QPoint(5, 6) << QPoint(8, 6);
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << QPoint(5, 6) << QPoint(5, 0);
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << QPoint(5, 6) << QPoint(5, 8);
    QTest::newRow("ctrl home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << QPoint(5, 6) << QPoint(0, 0);
    QTest::newRow("ctrl end") << int(Qt::Key_End) << int(Qt::ControlModifier) << QPoint(5, 6) << QPoint(8, 8);
}

void TestMainWindow::keysMoveTheCurrentCell()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    Rig rig;
    rig.start();
    BoardView *grid = rig.window->board();
    grid->setCurrentCell(from.x(), from.y());
    QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QPoint(grid->currentCol(), grid->currentRow()), to);
}

void TestMainWindow::enterAndSpaceActOnTheCurrentCell()
{
    Rig rig;
    rig.start();
    rig.setBoard({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........2"});
    BoardView *grid = rig.window->board();
    grid->setCurrentCell(0, 0);
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(rig.e().state().Selected);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(rig.e().state().Board[1][0], 1);
    QVERIFY(!rig.e().state().Selected);
}

// The keys play on the board at start and after every command that runs the
// engine or opens a dialog: the board holds the keyboard focus throughout.
void TestMainWindow::boardKeepsTheKeyboardAfterEveryCommand()
{
    Rig rig;
    rig.start();
    QApplication::setActiveWindow(rig.window.get());
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    BoardView *board = rig.window->board();
    QTRY_VERIFY(board->hasFocus());

    MainMenu *menu = rig.window->menu();
    auto afterCommand = [&](const char *what, const std::function<void()> &command) {
        command();
        QTRY_VERIFY2(board->hasFocus(), what);
    };
    afterCommand("restart", [&] { menu->restartAction->trigger(); });
    afterCommand("a move", [&] {
        rig.setBoard({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
                      ".........", "........2"});
        rig.click(0, 0);
        rig.click(4, 4);
    });
    afterCommand("undo", [&] { menu->undoAction->trigger(); });
    afterCommand("pause and resume", [&] {
        menu->pauseAction->trigger();
        menu->pauseAction->trigger();
    });
    afterCommand("game setup", [&] {
        whenShown<GameSetupDialog>([](GameSetupDialog *d) { d->okButton()->click(); });
        menu->gameSetupAction->trigger();
    });
    afterCommand("a failed load", [&] {
        const QString path = rig.store.filePath(QStringLiteral("bad.qvs"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x\r\n");
        f.close();
        whenShown<QFileDialog>([path](QFileDialog *d) {
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog *>(d)->accept();
        });
        whenShown<QMessageBox>([](QMessageBox *box) { box->accept(); });
        menu->loadAction->trigger();
    });

    // Tab and Shift+Tab come back to the board from anywhere in the window
    board->clearFocus();
    QTest::keyClick(rig.window.get(), Qt::Key_Tab);
    QVERIFY(board->hasFocus());
    board->clearFocus();
    QTest::keyClick(rig.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(board->hasFocus());

    // the keys then play: select the ball under the cursor and move it
    rig.setBoard({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........2"});
    board->setCurrentCell(0, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(rig.e().state().Board[0][1], 1);
}

// A paused game shows a dimmed board, so that the player sees why clicks do
// nothing; resuming shows it as before.
void TestMainWindow::pausedBoardIsDimmed()
{
    Rig rig;
    rig.start();
    rig.setBoard({".........", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........2"});
    BoardView *board = rig.window->board();
    const QPoint empty = rig.cell(4, 4);
    auto colourAt = [&] { return board->grab().toImage().pixelColor(empty * board->devicePixelRatioF()); };
    QCOMPARE(colourAt(), QColor(Qt::white));
    rig.window->menu()->pauseAction->trigger();
    QVERIFY(colourAt().lightness() < 240);
    rig.window->menu()->pauseAction->trigger();
    QCOMPARE(colourAt(), QColor(Qt::white));
}

// With "Music" on, the music starts with the first game, once the window
// shows, without the player touching anything.
void TestMainWindow::musicStartsWithTheFirstGame()
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    Rig rig;
    const QDir built(QStringLiteral(QUORVEL_RUNTIME_DIR));
    QVERIFY(QFile::copy(built.filePath(QStringLiteral("Clouds.mid")), rig.program.filePath(QStringLiteral("Clouds.mid"))));
    rig.start();
    if (!rig.window->menu()->musicAction->isEnabled())
        QSKIP("no audio output or sound font here for the music player");
    QVERIFY(rig.window->menu()->musicAction->isChecked());
    QTRY_COMPARE(rig.sound->music.mode(), MediaPlayer::Mode::Playing);
}

// "Symbols on balls" marks every ball at once, on the board and in the
// "Next:" panel, and off takes the marks away again.
void TestMainWindow::symbolsShowOnTheBoardAndTheNextPanel()
{
    Rig rig;
    rig.start();
    rig.setBoard({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........2"});
    BoardView *board = rig.window->board();
    auto boardBall = [&] { return board->grab(rig.window->board()->cellRect(0, 0)).toImage(); };
    auto nextBall = [&] {
        return rig.window->panels()->findChild<QLabel *>(QStringLiteral("nextBall1"))->pixmap().toImage();
    };
    const QImage plainBoard = boardBall();
    const QImage plainNext = nextBall();
    QAction *symbols = rig.window->menu()->symbolsAction;
    QVERIFY(!symbols->isChecked());
    symbols->trigger();
    QVERIFY(boardBall() != plainBoard);
    QVERIFY(nextBall() != plainNext);
    symbols->trigger();
    QCOMPARE(boardBall(), plainBoard);
    QCOMPARE(nextBall(), plainNext);
}

void TestMainWindow::zoomScalesTheWholeWindow_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("x1") << 0;
    QTest::newRow("x1.5") << 1;
    QTest::newRow("x2") << 2;
    QTest::newRow("x3") << 3;
    QTest::newRow("x4") << 4;
}

// Every part of the main window scales together: the client area, the board
// with its cells, the status column with its panels, fonts and pictures.
void TestMainWindow::zoomScalesTheWholeWindow()
{
    QFETCH(int, size);
    Rig rig;
    rig.start();
    rig.window->menu()->sizeActions.at(size)->trigger();
    const qreal z = Zooms.at(size);
    QCOMPARE(rig.window->zoom(), z);
    QCOMPARE(rig.window->clientArea()->size(), QSize(qRound(310 * z), qRound(219 * z)));
    QCOMPARE(rig.window->board()->size(), QSize(qRound(192 * z), qRound(192 * z)));
    QCOMPARE(rig.window->panels()->width(), qRound(91 * z));
    // the cells share the board evenly: a cell and its line are 21 pixels at x1
    const QRect first = rig.window->board()->cellRect(0, 0);
    const QRect last = rig.window->board()->cellRect(8, 8);
    QVERIFY(qAbs((last.left() - first.left()) / 8.0 - 21 * z) <= 0.5);
    const StatusPanels *panels = rig.window->panels();
    QCOMPARE(panels->scoreLabel()->font().pixelSize(), qRound(16 * z));
    QCOMPARE(panels->findChild<QWidget *>(QStringLiteral("scorePanel"))->geometry(),
             QRect(qRound(3 * z), qRound(3 * z), qRound(87 * z) - qRound(3 * z), qRound(41 * z) - qRound(3 * z)));
    // the pictures are drawn at the size shown, not stretched
    const QPixmap ball = panels->findChild<QLabel *>(QStringLiteral("nextBall1"))->pixmap();
    QCOMPARE(ball.deviceIndependentSize().toSize(), QSize(qRound(16 * z), qRound(16 * z)));
    QCOMPARE(ball.width(), qRound(16 * z * ball.devicePixelRatio()));
    // the other windows follow: the drop-down menus at once, the help as it
    // stands, the dialogs as they open
    QCOMPARE(WindowZoom::program(), z);
    const int menuFont = QFontInfo(QApplication::font(rig.window->menu()->gameMenu)).pixelSize();
    for (QMenu *menu : {rig.window->menu()->gameMenu, rig.window->menu()->sizeMenu}) {
        QCOMPARE(WindowZoom::of(menu), z);
        QCOMPARE(QFontInfo(menu->font()).pixelSize(), WindowZoom::fontPixels(menuFont, z));
    }
    HelpViewer *help = rig.window->helpViewer();
    QCOMPARE(WindowZoom::of(help), z);
    QCOMPARE(help->size(), QSize(qRound(600 * z), qRound(520 * z)));
    GameSetupDialog *setup = rig.window->gameSetupDialog();
    setup->show();
    QCOMPARE(setup->size(), QSize(qRound(281 * z), qRound(310 * z)));
    setup->hide();
}

// A window that opens at a stored size spends nothing before its first frame
// on the drop-down menus, which that frame does not show; each opens at the
// window's size all the same, whether it is opened before the first frame or
// after it.
void TestMainWindow::menusOpenAtTheStoredSize()
{
    for (const bool painted : {false, true}) {
        Rig rig;
        SettingsStore(rig.storeFile()).WriteInteger(QString(), QStringLiteral("Size"), 200);
        if (painted) {
            rig.start();
        } else {
            rig.create();
            QCOMPARE(WindowZoom::of(rig.window->menu()->gameMenu), 1.0);
            rig.window->menu()->optionsMenu->popup(QPoint(0, 0));
            rig.window->menu()->optionsMenu->close();
        }
        QCOMPARE(rig.window->zoom(), 2.0);
        const MainMenu *menu = rig.window->menu();
        const int menuFont = QFontInfo(QApplication::font(menu->gameMenu)).pixelSize();
        for (QMenu *shown : {menu->gameMenu, menu->optionsMenu, menu->sizeMenu, menu->helpMenu}) {
            QCOMPARE(WindowZoom::of(shown), 2.0);
            QCOMPARE(QFontInfo(shown->font()).pixelSize(), WindowZoom::fontPixels(menuFont, 2.0));
        }
    }
}

// Ctrl++ and Ctrl+- step through the sizes and stop at the ends; the size is
// kept for the next start.
void TestMainWindow::zoomStepsAndIsKept()
{
    Rig rig;
    rig.start();
    QApplication::setActiveWindow(rig.window.get());
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    rig.window->setZoom(1);
    QTest::keyClick(rig.window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(rig.window->zoom(), 1.5);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(rig.window.get(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(rig.window->zoom(), 4.0);
    QTest::keyClick(rig.window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(rig.window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(rig.window->zoom(), 2.0);
    QVERIFY(rig.window->menu()->sizeActions.at(2)->isChecked());
    rig.window->close();

    Rig again;
    QFile::remove(again.storeFile());
    QVERIFY(QFile::copy(rig.storeFile(), again.storeFile()));
    again.create();
    QCOMPARE(again.window->zoom(), 2.0);
}

// At the first start the window takes the largest preset whose window fills
// at most 60 % of the screen's height, never more than fits.
void TestMainWindow::firstStartPicksASizeForTheScreen()
{
    QCOMPARE(MainWindow::firstZoom(QSize(640, 480)), 1.0);
    QCOMPARE(MainWindow::firstZoom(QSize(800, 600)), 1.5);
    QCOMPARE(MainWindow::firstZoom(QSize(1366, 740)), 1.5);
    QCOMPARE(MainWindow::firstZoom(QSize(1920, 1050)), 2.0);
    QCOMPARE(MainWindow::firstZoom(QSize(1920, 1080)), 2.0);
    QCOMPARE(MainWindow::firstZoom(QSize(2560, 1400)), 3.0);
    QCOMPARE(MainWindow::firstZoom(QSize(3840, 2100)), 4.0);
    QCOMPARE(MainWindow::firstZoom(QSize(3840, 2160)), 4.0);
    QCOMPARE(MainWindow::firstZoom(QSize(500, 2160)), 1.5); // a tall, narrow screen
}

void TestMainWindow::windowOfAnySizeScalesTheLayout_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<qreal>("zoom");
    // wider than the layout: the height sets the zoom; taller: the width
    QTest::newRow("wide") << QSize(900, 438) << 2.0;
    QTest::newRow("tall") << QSize(465, 700) << 1.5;
    QTest::newRow("between") << QSize(700, 500) << 2.258;
    QTest::newRow("below x1") << QSize(200, 100) << 1.0;
}

// A window of any size shows the layout at the largest zoom that fits its
// client area, never below x1, centred; the board, the panels and their
// proportions follow.
void TestMainWindow::windowOfAnySizeScalesTheLayout()
{
    QFETCH(QSize, client);
    QFETCH(qreal, zoom);
    Rig rig;
    rig.start();
    rig.window->setZoom(1);
    rig.window->resize(rig.window->size() + client - rig.window->clientArea()->size());
    QTRY_COMPARE(rig.window->clientArea()->size(), client.expandedTo(QSize(310, 219)));
    QVERIFY2(qAbs(rig.window->zoom() - zoom) < 0.001, qPrintable(QString::number(rig.window->zoom())));
    const QSize shown = rig.window->clientArea()->size();
    const QRect board = rig.window->boardArea()->geometry();
    const QRect column = rig.window->panels()->geometry();
    // one block, centred, the column at its side
    QCOMPARE(column.left(), board.right() + 1);
    QCOMPARE(column.width(), qRound(91 * zoom));
    QVERIFY(qAbs(board.left() - (shown.width() - column.right() - 1)) <= 1);
    QVERIFY(qAbs(board.top() - (shown.height() - board.bottom() - 1)) <= 1);
    QCOMPARE(board.height(), qRound(219 * zoom));
    QCOMPARE(rig.window->board()->size(), QSize(qRound(192 * zoom), qRound(192 * zoom)));
    // no preset is checked between them
    int checked = 0;
    for (QAction *size : std::as_const(rig.window->menu()->sizeActions))
        checked += size->isChecked() ? 1 : 0;
    QCOMPARE(checked, zoom == 2.0 || zoom == 1.5 || zoom == 1.0 ? 1 : 0);
}

// A size between the presets is stored as it is and comes back so; the
// steps go to the presets on either side of it. The menu bar's font follows
// the size, and the zoom settles with it.
void TestMainWindow::sizeBetweenThePresetsIsKept()
{
    Rig rig;
    rig.start();
    rig.window->setZoom(1);
    rig.window->resize(rig.window->size() + QSize(775, 548) - rig.window->clientArea()->size());
    QTRY_VERIFY(rig.window->zoom() > 2.3 && rig.window->zoom() < 2.6);
    QTest::qWait(600);
    const qreal z = rig.window->zoom();
    QVERIFY(z > 2.3 && z < 2.6);
    // the other windows follow the size between the presets too
    QCOMPARE(WindowZoom::program(), z);
    QCOMPARE(WindowZoom::of(rig.window->menu()->gameMenu), z);
    GameSetupDialog *setup = rig.window->gameSetupDialog();
    setup->show();
    QCOMPARE(setup->size(), QSize(qRound(281 * z), qRound(310 * z)));
    setup->hide();
    rig.window->close();
    const int stored = SettingsStore(rig.storeFile()).ReadInteger(QString(), QStringLiteral("Size"), 0);
    QCOMPARE(stored, qRound(z * 100));

    Rig again;
    QFile::remove(again.storeFile());
    QVERIFY(QFile::copy(rig.storeFile(), again.storeFile()));
    again.create();
    QCOMPARE(again.window->zoom(), stored / 100.0);
    QCOMPARE(again.window->clientArea()->size(), QSize(qRound(310 * stored / 100.0), qRound(219 * stored / 100.0)));
    again.window->menu()->smallerAction->trigger();
    QCOMPARE(again.window->zoom(), 2.0);
    again.window->menu()->largerAction->trigger();
    again.window->menu()->largerAction->trigger();
    QCOMPARE(again.window->zoom(), 4.0);
}

// The score, the place picture, the best result and the next balls follow
// the game.
void TestMainWindow::panelsFollowTheGame()
{
    Rig rig;
    rig.start();
    StatusPanels *panels = rig.window->panels();
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(panels->nextBallShown(k), rig.e().state().NextBalls[k]);
    QCOMPARE(panels->shownRank(), 4);

    rig.setBoard({".........", ".........", ".........", ".........", "1111.....", ".........", ".........",
                  "....1....", "........2"});
    rig.click(4, 7);
    rig.click(4, 4);
    QCOMPARE(rig.e().state().Score, 5);
    QCOMPARE(panels->scoreLabel()->text(), QStringLiteral("5"));
    QCOMPARE(panels->shownRank(), 1); // no stored table: every place passed
    QCOMPARE(panels->bestLabel()->text(), QStringLiteral("5"));

    testState(rig.e()).NPut = 2;
    rig.session->commands().restart();
    QCOMPARE(panels->nextBallShown(3), 0);
    QCOMPARE(panels->nextBallShown(5), 0);
    QVERIFY(panels->nextBallShown(2) >= 1);
    QCOMPARE(panels->scoreLabel()->text(), QStringLiteral("0"));
    QCOMPARE(panels->shownRank(), 4); // a score of 0 passes no place
}

void TestMainWindow::setupPanelReplacesTheNextPanel()
{
    Rig rig;
    rig.start();
    StatusPanels *panels = rig.window->panels();
    QVERIFY(panels->nextPanel()->isVisibleTo(rig.window.get()));
    rig.window->menu()->showNextAction->trigger();
    QVERIFY(!panels->nextPanel()->isVisibleTo(rig.window.get()));
    QVERIFY(panels->setupPanel()->isVisibleTo(rig.window.get()));
    QCOMPARE(panels->setupSizeLabel()->text(), QStringLiteral("9x9 / 6 colors"));
    QCOMPARE(panels->setupPutGetLabel()->text(), QStringLiteral("Put: 3 / Get: 5"));
    rig.window->menu()->showNextAction->trigger();
    QVERIFY(panels->nextPanel()->isVisibleTo(rig.window.get()));
}

// A bonus shows in bold under "Bonus" for AnimSpeed x 50 ms, then the panel
// shows "Best result:" again, with its colon, and the best result; an interval
// of 0 keeps it. At speed 0 it still ends, after the shortest bonus period.
void TestMainWindow::bonusPeriod()
{
    Rig rig;
    rig.start();
    StatusPanels *panels = rig.window->panels();
    testState(rig.e()).BestResult = 77;
    rig.session->setBonusInterval(0);
    rig.session->ShowBonus(12);
    QCOMPARE(panels->bestCaption()->text(), QStringLiteral("Bonus"));
    QVERIFY(panels->bestLabel()->font().bold());
    QCOMPARE(panels->bestLabel()->text(), QStringLiteral("12"));
    QTest::qWait(100);
    QCOMPARE(panels->bestCaption()->text(), QStringLiteral("Bonus"));

    rig.session->setBonusInterval(30);
    QTRY_COMPARE(panels->bestCaption()->text(), QStringLiteral("Best result:"));
    QVERIFY(!panels->bestLabel()->font().bold());
    QCOMPARE(panels->bestLabel()->text(), QStringLiteral("77"));

    testState(rig.e()).AnimSpeed = 0;
    rig.session->applyTimers();
    QCOMPARE(rig.bonusTimer()->interval(), GameSession::ShortestBonusMs);
    rig.session->ShowBonus(5);
    QCOMPARE(panels->bestCaption()->text(), QStringLiteral("Bonus"));
    QTRY_COMPARE_WITH_TIMEOUT(panels->bestCaption()->text(), QStringLiteral("Best result:"), 5000);
}

// Undo is enabled exactly while there is a move to take back; Ctrl+Z acts
// only then.
void TestMainWindow::undoThroughMenuAndShortcut()
{
    Rig rig;
    rig.start();
    QApplication::setActiveWindow(rig.window.get());
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    QAction *undo = rig.window->menu()->undoAction;
    QVERIFY(!undo->isEnabled());

    rig.setBoard({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........2"});
    const auto before = rig.e().state().Board;
    QTest::keyClick(rig.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rig.e().state().Board, before);

    rig.click(0, 0);
    rig.click(0, 3);
    QVERIFY(undo->isEnabled());
    QTest::keyClick(rig.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rig.e().state().Board[0][0], 1);
    QCOMPARE(rig.e().state().Board[0][3], 0);
    QVERIFY(!undo->isEnabled());
    const auto restored = rig.e().state().Board;
    QTest::keyClick(rig.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rig.e().state().Board, restored);
}

void TestMainWindow::pauseAndActivation_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("paused");
    // p: the Pause command, d: another program becomes active, a: this one again
    QTest::newRow("pause") << "p" << true;
    QTest::newRow("pause, resume") << "pp" << false;
    QTest::newRow("switch away") << "d" << true;
    QTest::newRow("switch away and back") << "da" << false;
    QTest::newRow("pause, away, back") << "pda" << true;
    QTest::newRow("away, resume by hand, back") << "dpa" << false;
    QTest::newRow("paused, away, resumed, back") << "pdpa" << true;
}

// Pausing stops the jump and switches the board off; a pause that came from
// switching away ends on switching back, one chosen by the player does not.
void TestMainWindow::pauseAndActivation()
{
    QFETCH(QString, steps);
    QFETCH(bool, paused);
    Rig rig;
    rig.start();
    rig.setBoard({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........2"});
    rig.click(0, 0);
    for (QChar s : steps) {
        if (s == QLatin1Char('p'))
            rig.window->menu()->pauseAction->trigger();
        else if (s == QLatin1Char('d'))
            rig.session->commands().applicationDeactivated();
        else
            rig.session->commands().applicationActivated();
    }
    QCOMPARE(rig.e().state().Paused, paused);
    QCOMPARE(rig.window->board()->isEnabled(), !paused);
    QCOMPARE(rig.jumpTimer()->isActive(), !paused);
    QCOMPARE(rig.window->menu()->pauseAction->text(), paused ? QStringLiteral("Resume &play") : QStringLiteral("&Pause"));
    QVERIFY(rig.e().state().Selected);
}

void TestMainWindow::restartEndsThePause()
{
    Rig rig;
    rig.start();
    rig.window->menu()->pauseAction->trigger();
    rig.window->menu()->restartAction->trigger();
    QVERIFY(!rig.e().state().Paused);
    QCOMPARE(rig.window->menu()->pauseAction->text(), QStringLiteral("&Pause"));
    QVERIFY(rig.window->board()->isEnabled());
}

namespace {

// A full board but for three cells; the ball at (1, 0) moves left into
// (0, 0), and the put of three fills the rest: the game is over.
void boardOneMoveFromTheEnd(Rig &rig)
{
    GameEngine &e = rig.e();
    testState(e).BWidth = testState(e).BHeight = 9;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
            testState(e).Board[c][r] = filler(c, r);
    testState(e).Board[0][0] = 0;
    testState(e).Board[5][5] = 0;
    testState(e).Board[7][2] = 0;
    rig.session->RedrawBoard();
}

} // namespace

// At game over the new entry takes the name typed; OK stores the table and a
// new game begins.
void TestMainWindow::gameOverStoresTheName()
{
    Rig rig;
    rig.start();
    boardOneMoveFromTheEnd(rig);
    testState(rig.e()).Score = 40;
    testState(rig.e()).Rank = 1;
    bool editable = false;
    whenModal([&](QWidget *w) {
        auto *d = qobject_cast<BestResultsDialog *>(w);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Game over"));
        // it says what the game came to, to a screen reader too: the
        // message's label is read as the dialog opens, the table's rows
        // from its description, which does not say the message again
        QCOMPARE(d->message(), QStringLiteral("Your score: 40. A new best result: place 1!"));
        QVERIFY(d->messageLabel()->isVisible());
        QVERIFY(d->accessibleDescription().startsWith(QStringLiteral("Place 1, Nobody, ")));
        QVERIFY(!d->accessibleDescription().contains(QStringLiteral("Your score")));
        editable = !d->nameBox(1)->isReadOnly() && d->nameBox(2)->isReadOnly();
        QCOMPARE(d->nameBox(1)->text(), QStringLiteral("Nobody"));
        // the name stands selected in the box that has the focus, to be typed over
        QCOMPARE(d->nameBox(1)->selectedText(), QStringLiteral("Nobody"));
        QCOMPARE(d->focusWidget(), d->nameBox(1));
        d->nameBox(1)->setText(QStringLiteral("Zed"));
        d->okButton()->click();
    });
    rig.click(1, 0);
    rig.click(0, 0);
    QVERIFY(editable);
    QCOMPARE(QString::fromStdString(rig.e().state().PlayerName), QStringLiteral("Zed"));
    QCOMPARE(rig.e().state().Score, 0);
    QCOMPARE(rig.e().state().Rank, 4);
    QCOMPARE(rig.e().state().HighScores[1], 40);
    SettingsStore store(rig.storeFile());
    QCOMPARE(store.ReadInteger(QStringLiteral("HS99356"), QStringLiteral("High Score0"), -1), 40);
    QCOMPARE(store.ReadText(QStringLiteral("HS99356"), QStringLiteral("HS Player0"), QString()), QStringLiteral("Zed"));
    QCOMPARE(store.ReadText(QStringLiteral("HS99356"), QStringLiteral("HS Player1"), QString()), QStringLiteral("Nobody"));
    QCOMPARE(rig.window->panels()->bestLabel()->text(), QStringLiteral("40"));
}

void TestMainWindow::gameOverResetErasesTheTable()
{
    Rig rig;
    rig.start();
    {
        SettingsStore store(rig.storeFile());
        store.WriteInteger(QStringLiteral("HS99356"), QStringLiteral("High Score0"), 90);
        store.WriteInteger(QStringLiteral("HS99357"), QStringLiteral("High Score0"), 70);
    }
    rig.session->commands().restart();
    boardOneMoveFromTheEnd(rig);
    testState(rig.e()).Score = 0;
    testState(rig.e()).Rank = 4;
    // Reset asks first, No its default: a No (or Esc) leaves the table and
    // the dialog as they were; Yes erases the table
    QString message;
    QStringList asked;
    whenModal([&](QWidget *w) {
        auto *d = qobject_cast<BestResultsDialog *>(w);
        message = d->message();
        for (const char *answer : {"&No", "&Yes"}) {
            whenShown<QMessageBox>([&asked, answer](QMessageBox *box) {
                asked << box->text() + QLatin1Char('|') + box->defaultButton()->text();
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == QLatin1String(answer))
                        b->click();
            });
            d->resetButton()->click();
            if (QLatin1String(answer) == QLatin1String("&No")) {
                QVERIFY(d->isVisible());
                QCOMPARE(SettingsStore(rig.storeFile()).ReadInteger(QStringLiteral("HS99356"), QStringLiteral("High Score0"), 0), 90);
            }
        }
    });
    rig.click(1, 0);
    rig.click(0, 0);
    QCOMPARE(message, QStringLiteral("Your score: 0. It reached no place in the best results."));
    QCOMPARE(asked, QStringList(2, QStringLiteral("Erase the best results of this setup?|&No")));
    SettingsStore store(rig.storeFile());
    QVERIFY(!store.SectionExists(QStringLiteral("HS99356")));
    QVERIFY(store.SectionExists(QStringLiteral("HS99357")));
    QCOMPARE(rig.e().state().HighScores[1], 0);
    QCOMPARE(rig.window->panels()->bestLabel()->text(), QStringLiteral("0"));
}

// The Game over dialog has no Cancel: its title bar's close button and Esc
// close it as OK does, keeping the result and the name typed.
void TestMainWindow::gameOverClosedByTitleBarKeepsTheResult()
{
    for (const bool byEsc : {false, true}) {
        Rig rig;
        rig.start();
        boardOneMoveFromTheEnd(rig);
        testState(rig.e()).Score = 15;
        testState(rig.e()).Rank = 1;
        whenModal([byEsc](QWidget *w) {
            auto *d = qobject_cast<BestResultsDialog *>(w);
            d->nameBox(1)->setText(QStringLiteral("Esc"));
            if (byEsc)
                QTest::keyClick(d->nameBox(1), Qt::Key_Escape);
            else
                w->close();
        });
        rig.click(1, 0);
        rig.click(0, 0);
        QVERIFY(!QApplication::activeModalWidget());
        SettingsStore store(rig.storeFile());
        QCOMPARE(store.ReadInteger(QStringLiteral("HS99356"), QStringLiteral("High Score0"), -1), 15);
        QCOMPARE(store.ReadText(QStringLiteral("HS99356"), QStringLiteral("HS Player0"), QString()),
                 QStringLiteral("Esc"));
    }
}

void TestMainWindow::bestResultsChangesNothing()
{
    Rig rig;
    rig.start();
    const QByteArray before = [&] {
        QFile f(rig.storeFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    bool readOnly = false;
    whenModal([&](QWidget *w) {
        auto *d = qobject_cast<BestResultsDialog *>(w);
        readOnly = d->nameBox(1)->isReadOnly() && !d->resetButton()->isEnabled()
            && d->windowTitle() == QStringLiteral("Best results");
        w->close();
    });
    rig.window->menu()->bestResultsAction->trigger();
    QVERIFY(readOnly);
    QFile f(rig.storeFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

namespace {

// A slow move along row 8 from (0, 8) to (8, 8): eight steps of 60 ms.
void startSlowMove(Rig &rig)
{
    rig.setBoard({".....2...", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "1........"});
    testState(rig.e()).AnimSpeed = 100;
    rig.click(0, 8);
    rig.click(8, 8);
}

} // namespace

// The board takes no click or key while a ball moves, and keeps the keyboard
// focus all the same: nothing else is focused at every move.
void TestMainWindow::boardIgnoresClicksAndKeysDuringAMoveButKeepsTheFocus()
{
    Rig rig;
    rig.start();
    BoardView *board = rig.window->board();
    board->setFocus();
    bool focusKept = true;
    bool clickTaken = false;
    int curColMid = -1;
    QTimer::singleShot(150, [&] {
        focusKept = QApplication::focusWidget() == board;
        // the ball at (5, 0) would be picked, and the cursor would move
        const int before = board->currentCol();
        rig.click(5, 0);
        QTest::keyClick(board, Qt::Key_Left);
        QTest::keyClick(board, Qt::Key_Space);
        clickTaken = rig.e().state().SelCol == 5 && rig.e().state().SelRow == 0;
        curColMid = board->currentCol() - before;
    });
    startSlowMove(rig);
    QCOMPARE(rig.e().state().Board[8][8], 1);
    QVERIFY(focusKept);
    QVERIFY(!clickTaken);
    QCOMPARE(curColMid, 0);
    QVERIFY(!rig.e().state().Selected);
    QCOMPARE(QApplication::focusWidget(), board);
    // and takes them again once the move is over
    rig.click(5, 0);
    QVERIFY(rig.e().state().Selected);
}

// Restart, Undo and Game setup chosen during a move wait for it; the move
// ends as it began and the held Restart then starts a new game.
void TestMainWindow::commandsDuringAMoveAreHeld()
{
    Rig rig;
    rig.start();
    bool sawBusy = false;
    int ballsSeen = -1;
    QTimer::singleShot(150, [&] {
        sawBusy = rig.session->busy();
        rig.window->menu()->restartAction->trigger();
        rig.window->menu()->undoAction->trigger();
        rig.window->menu()->gameSetupAction->trigger();
        ballsSeen = rig.e().state().Board[5][0];
    });
    bool setupShown = false;
    whenModal([&](QWidget *w) {
        setupShown = qobject_cast<GameSetupDialog *>(w) != nullptr;
        static_cast<QDialog *>(w)->reject();
    });
    startSlowMove(rig);
    QVERIFY(sawBusy);
    QCOMPARE(ballsSeen, 2); // the board was not replaced under the move
    QVERIFY(rig.noMarks());
    QTRY_VERIFY(setupShown); // the held Game setup opens once the move is over
    // the held restart runs once the move has returned
    QTRY_COMPARE(rig.e().state().Score, 0);
    QTRY_VERIFY(rig.e().state().Board[8][8] == 0 || rig.e().state().Board[5][0] == 0 || rig.e().state().Board[0][0] != 0);
    QVERIFY(rig.window->board()->isEnabled());
    QVERIFY(!rig.session->busy());
}

// A pause chosen during a move keeps the board off after it, until the game
// resumes.
void TestMainWindow::pauseDuringAMoveKeepsTheBoardOff()
{
    Rig rig;
    rig.start();
    QTimer::singleShot(150, [&] { rig.window->menu()->pauseAction->trigger(); });
    startSlowMove(rig);
    QCOMPARE(rig.e().state().Board[8][8], 1);
    QVERIFY(rig.e().state().Paused);
    QVERIFY(!rig.window->board()->isEnabled());
    rig.window->menu()->pauseAction->trigger();
    QVERIFY(rig.window->board()->isEnabled());
}

void TestMainWindow::closingDuringAMoveWaitsForIt()
{
    Rig rig;
    rig.start();
    QTimer::singleShot(150, [&] { rig.window->close(); });
    startSlowMove(rig);
    QCOMPARE(rig.e().state().Board[8][8], 1);
    QTRY_VERIFY(!rig.window->isVisible());
    QSettings ini(rig.storeFile(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("BWidth")).toString(), QStringLiteral("9"));
}

// The window icon, with its drawn sizes, comes just after the first frame.
void TestMainWindow::windowIconComesWithTheFirstFrame()
{
    Rig rig;
    rig.start();
    QTRY_VERIFY(!rig.window->windowIcon().isNull());
    QVERIFY(rig.window->windowIcon().availableSizes().contains(QSize(256, 256)));
}

// The players open just after the window's first paint. A window closed
// before that still stores the options as a failed open leaves them: Sound
// and Music as the player set them (on, as nothing was stored), since a
// player that cannot open is off for the run only.
void TestMainWindow::closedBeforeThePlayersOpenStoresTheOptionsAsAlways()
{
    Rig rig;
    rig.create();
    QVERIFY(rig.window->start());
    QVERIFY(!rig.session->playersOpen());
    rig.window->show();
    rig.window->close();
    SettingsStore store(rig.storeFile());
    // no sound files in the program folder
    QCOMPARE(store.ReadText(QString(), QStringLiteral("Sound"), QString()), QStringLiteral("1"));
    QCOMPARE(store.ReadText(QString(), QStringLiteral("Music"), QString()), QStringLiteral("1"));
}

// Closing writes the twelve values of the window, options and setup.
void TestMainWindow::closeWritesTheSettings()
{
    Rig rig;
    rig.start();
    rig.window->menu()->showNextAction->trigger();
    rig.window->close();
    SettingsStore store(rig.storeFile());
    const char *names[] = {"Top", "Left", "Show Next", "Music", "Sound", "Setup Scheme",
                           "BHeight", "BWidth", "NPut", "NGet", "NColors", "InitBalls"};
    for (const char *name : names)
        QVERIFY2(store.ReadText(QString(), QString::fromLatin1(name), QStringLiteral("missing")) != QStringLiteral("missing"), name);
    QCOMPARE(store.ReadText(QString(), QStringLiteral("Show Next"), QString()), QStringLiteral("0"));
    // no sound files in the program folder: Sound and Music were off for
    // the run only, which leaves them as they were
    QCOMPARE(store.ReadText(QString(), QStringLiteral("Sound"), QString()), QStringLiteral("1"));
    QCOMPARE(store.ReadText(QString(), QStringLiteral("Music"), QString()), QStringLiteral("1"));
    QCOMPARE(store.ReadText(QString(), QStringLiteral("BWidth"), QString()), QStringLiteral("9"));
    QCOMPARE(store.ReadText(QString(), QStringLiteral("Setup Scheme"), QString()), QStringLiteral("-1"));
}

// A position stored while another monitor was attached, or any number at
// all, brings the whole window back onto the screen; one on screen is kept.
void TestMainWindow::storedPositionOffEveryScreenComesBack()
{
    for (const QPoint stored : {QPoint(-5000, 40), QPoint(30, 9000), QPoint(40, 50),
                                QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::min())}) {
        Rig rig;
        {
            SettingsStore store(rig.storeFile());
            store.WriteInteger(QString(), QStringLiteral("Left"), stored.x());
            store.WriteInteger(QString(), QStringLiteral("Top"), stored.y());
        }
        rig.create();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect window(rig.window->pos(), rig.window->frameGeometry().size());
        QVERIFY2(screen.contains(window), qPrintable(QStringLiteral("%1,%2").arg(stored.x()).arg(stored.y())));
        if (stored == QPoint(40, 50))
            QCOMPARE(rig.window->pos(), stored);
    }
}

// A value the store holds as anything but text is reported at start-up and
// keeps its default; the rest of the start goes on.
void TestMainWindow::unreadableValueAtStartUpKeepsItsDefault()
{
    Rig rig;
    {
        QFile ini(rig.storeFile());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nAnim%20Speed=@Rect(1 2 3 4)\nShow%20Next=0\n");
    }
    QString shown;
    whenShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        box->accept();
    });
    rig.create();
    QCOMPARE(shown, QStringLiteral("Invalid data type for 'Anim Speed' in %1.").arg(rig.storeFile()));
    QCOMPARE(rig.e().state().AnimSpeed, 50);
    QCOMPARE(rig.jumpTimer()->interval(), 150);
    QVERIFY(!rig.window->menu()->showNextAction->isChecked());
}

// Below 16 bits of colour the player is asked; No ends the program without
// a game and without writing anything.
void TestMainWindow::lowColourDepthAnsweredNoWritesNothing()
{
    Rig rig;
    rig.create();
    rig.window->setColourDepthSource([] { return 8; });
    QString text;
    whenModal([&](QWidget *w) {
        text = w->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QVERIFY(!rig.window->start());
    QVERIFY(text.startsWith(QStringLiteral("Your display preferences are set to less than 16 bit color.")));
    QVERIFY(text.endsWith(QStringLiteral("Do you really want to start Quorvel?")));
    QCOMPARE(rig.e().state().Score, 0);
    rig.window->close();
    SettingsStore store(rig.storeFile());
    QCOMPARE(store.ReadText(QString(), QStringLiteral("BWidth"), QStringLiteral("none")), QStringLiteral("none"));
}

void TestMainWindow::errorTextGetsAFullStop()
{
    QCOMPARE(DialogFrame::withFullStop(QStringLiteral("Cannot open file x")), QStringLiteral("Cannot open file x."));
    QCOMPARE(DialogFrame::withFullStop(QStringLiteral("Failed to create key 7")), QStringLiteral("Failed to create key 7."));
    QCOMPARE(DialogFrame::withFullStop(QStringLiteral("'' is not a valid integer value")),
             QStringLiteral("'' is not a valid integer value."));
    QCOMPARE(DialogFrame::withFullStop(QStringLiteral("Cannot open 'x'")), QStringLiteral("Cannot open 'x'"));
    QCOMPARE(DialogFrame::withFullStop(QStringLiteral("Done.")), QStringLiteral("Done."));
    QCOMPARE(DialogFrame::withFullStop(QStringLiteral("Odd (3)")), QStringLiteral("Odd (3)"));
}

// One missing effect file switches the whole Sound option off for the run
// and greys it, though the other six and the music are there; the stored
// option stays as the player set it, on or off.
void TestMainWindow::missingSoundFileGreysSound()
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    Rig rig;
    const QDir built(QStringLiteral(QUORVEL_RUNTIME_DIR));
    for (const char *name : {"SoundStart.wav", "SoundPut.wav", "SoundMove.wav", "SoundError.wav", "SoundGet.wav",
                             "SoundEnd.wav", "Clouds.mid"})
        QVERIFY(QFile::copy(built.filePath(QString::fromLatin1(name)), rig.program.filePath(QString::fromLatin1(name))));
    rig.start();
    QVERIFY(!rig.window->menu()->soundAction->isChecked());
    QVERIFY(!rig.window->menu()->soundAction->isEnabled());
    if (rig.window->menu()->musicAction->isEnabled()) {
        // with a sound font the music opens and plays
        QVERIFY(rig.window->menu()->musicAction->isChecked());
    }
    rig.window->close();
    SettingsStore store(rig.storeFile());
    QCOMPARE(store.ReadText(QString(), QStringLiteral("Sound"), QString()), QStringLiteral("1"));
    store.WriteBool(QString(), QStringLiteral("Sound"), false);

    Rig offRig;
    for (const char *name : {"SoundStart.wav", "Clouds.mid"})
        QVERIFY(QFile::copy(built.filePath(QString::fromLatin1(name)), offRig.program.filePath(QString::fromLatin1(name))));
    QVERIFY(QFile::copy(rig.storeFile(), offRig.storeFile()));
    offRig.start();
    QVERIFY(!offRig.window->menu()->soundAction->isEnabled());
    offRig.window->close();
    QCOMPARE(SettingsStore(offRig.storeFile()).ReadText(QString(), QStringLiteral("Sound"), QString()), QStringLiteral("0"));
}

QUORVEL_TEST_CLASS(TestMainWindow)
#include "EngineTestAccess.h"
#include "MainWindowTest.moc"
