// SPDX-License-Identifier: GPL-3.0-or-later
// The game as assistive technology meets it: the board is a table of named
// cells whose press is a click, the panels name what their pictures show,
// the game's events are reported and announced, and every control of every
// dialog has a name. The board's reports are caught on their way to the
// accessibility bus.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "AboutBox.h"
#include "Announcer.h"
#include "Assistive.h"
#include "BoardAccessible.h"
#include "BoardView.h"
#include "HelpViewer.h"
#include "LineEditAccessible.h"
#include "ResultsTable.h"
#include "SaveSchemeDialog.h"
#include "SpokenNames.h"
#include "StatisticsDialog.h"
#include "StatusPanels.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTest>

#include <vector>

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void boardReadsAsATable();
    void keyStepsNameWhatChanged();
    void cellsKnowTheirPlaceAndState();
    void pressIsAClick();
    void changesAreReported();
    void turnsAreAnnounced_data();
    void turnsAreAnnounced();
    void gameOverIsAnnounced();
    void eachAnnouncementAppears();
    void announcementsSitInTheStatusBar();
    void panelsNameTheirPictures();
    void everyDialogControlHasAName();
    void lineEditTextRunsWhole();
    void wordsAndSentencesAtEveryOffset();
    void bestResultsReadAsATable();
    void musicFileIsChosenWithTheKeyboard();
};

namespace {

struct Heard
{
    QAccessible::Event type;
    QObject *object;
    int child;
    QString name; // of the object (or the child) when it was reported
};

std::vector<Heard> g_heard;

void record(QAccessibleEvent *event)
{
    QString name;
    if (QAccessibleInterface *iface = event->accessibleInterface())
        name = iface->text(QAccessible::Name);
    g_heard.push_back({event->type(), event->object(), event->child(), name});
}

int countHeard(QAccessible::Event type, QObject *object, int child)
{
    int n = 0;
    for (const Heard &h : g_heard)
        n += h.type == type && h.object == object && h.child == child ? 1 : 0;
    return n;
}

QAccessibleInterface *cell(BoardView *board, int col, int row)
{
    return QAccessible::queryAccessibleInterface(board)->tableInterface()->cellAt(row, col);
}

void press(BoardView *board, int col, int row)
{
    cell(board, col, row)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // the press is carried out once the caller has its answer
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Counts the show events of the object it watches.
struct ShowCounter : QObject
{
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
};

QString announced(Rig &rig)
{
    return rig.window->panels()->announcer()->accessibleName();
}

} // namespace

void TestAccessibility::initTestCase()
{
    installAccessibleFactory();
    Assistive::sinkForTests = record;
}

void TestAccessibility::init()
{
    g_heard.clear();
}

void TestAccessibility::boardReadsAsATable()
{
    // A table of BHeight rows and BWidth columns, one cell per board cell
    // named by its ball and its place, row by row among the children, with the cursor's
    // cell focused while the board has the focus. Beside the cursor in its
    // row the balls are named by their column alone and the free cells not at
    // all, so that a row read out whole says its number once; a move to another row renames both rows
    // and tells it before the focus.
    Rig rig;
    rig.start();
    rig.setBoard({"5....", "..2..", ".....", "....8"});
    BoardView *board = rig.window->board();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(board);
    QCOMPARE(table->role(), QAccessible::Table);
    QVERIFY(!table->text(QAccessible::Name).isEmpty());
    QAccessibleTableInterface *t = table->tableInterface();
    QVERIFY(t);
    QCOMPARE(t->rowCount(), 4);
    QCOMPARE(t->columnCount(), 5);
    QCOMPARE(table->childCount(), 20);

    const struct
    {
        int col, row;
        const char *name;
    } cells[] = {{0, 0, "red A1"}, {2, 1, "blue C2"}, {4, 3, "orange E4"}, {1, 0, ""}, {4, 2, "E3"}};
    for (const auto &c : cells) {
        QAccessibleInterface *iface = cell(board, c.col, c.row);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromLatin1(c.name));
        QCOMPARE(iface->role(), QAccessible::Cell);
        QCOMPARE(iface->tableCellInterface()->columnIndex(), c.col);
        QCOMPARE(iface->tableCellInterface()->rowIndex(), c.row);
        QCOMPARE(t->columnDescription(c.col), QString(QChar('A' + c.col)));
        QCOMPARE(t->rowDescription(c.row), QString::number(c.row + 1));
        const int index = c.row * 5 + c.col;
        QCOMPARE(table->child(index), iface);
        QCOMPARE(table->indexOfChild(iface), index);
        QCOMPARE(iface->parent(), table);
    }

    board->setFocus();
    QTRY_VERIFY(board->hasFocus());
    g_heard.clear();
    board->setCurrentCell(3, 2);
    QVERIFY(cell(board, 3, 2)->state().focused);
    QVERIFY(!cell(board, 0, 0)->state().focused);
    QCOMPARE(table->focusChild(), cell(board, 3, 2));
    const struct
    {
        int col, row;
        const char *name;
    } moved[] = {{0, 0, "red A1"}, {1, 0, "B1"}, {3, 2, "D3"}, {4, 2, ""}, {2, 1, "blue C2"}};
    for (const auto &c : moved)
        QCOMPARE(cell(board, c.col, c.row)->text(QAccessible::Name), QString::fromLatin1(c.name));
    for (int col = 0; col < 5; ++col) {
        QCOMPARE(countHeard(QAccessible::NameChanged, board, col), 1);
        QCOMPARE(countHeard(QAccessible::NameChanged, board, 2 * 5 + col), 1);
        QCOMPARE(countHeard(QAccessible::NameChanged, board, 5 + col), 0);
    }
    QCOMPARE(g_heard.back().type, QAccessible::Focus);
    // along the row only the two cells the cursor left and reached change
    g_heard.clear();
    board->setCurrentCell(4, 2);
    QCOMPARE(cell(board, 3, 2)->text(QAccessible::Name), QString());
    QCOMPARE(cell(board, 4, 2)->text(QAccessible::Name), QStringLiteral("E3"));
    QCOMPARE(countHeard(QAccessible::NameChanged, board, 2 * 5 + 3), 1);
    QCOMPARE(countHeard(QAccessible::NameChanged, board, 2 * 5 + 4), 1);
    QCOMPARE(countHeard(QAccessible::NameChanged, board, 2 * 5 + 0), 0);

    // a smaller board: the table follows, and a cell beyond it is gone
    QAccessibleInterface *far = cell(board, 4, 3);
    rig.setBoard({"...", "...", "..."});
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->columnCount(), 3);
    QVERIFY(!far->isValid());
    QCOMPARE(cell(board, 4, 3), nullptr);
}

void TestAccessibility::keyStepsNameWhatChanged()
{
    // A key that moves the cursor along its row names the cell it reaches by
    // its column alone, one along its column by its row alone; every other
    // way there (a jump, Ctrl+Home, the focus coming back) names it in full,
    // and the new name is told before the focus.
    Rig rig;
    rig.start();
    rig.setBoard({"5....", "..2..", ".....", "....8"});
    BoardView *board = rig.window->board();
    board->setFocus();
    QTRY_VERIFY(board->hasFocus());
    board->setCurrentCell(4, 2);
    QCOMPARE(cell(board, 4, 2)->text(QAccessible::Name), QStringLiteral("E3"));
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int col, row;
        const char *name;
    } steps[] = {
        {Qt::Key_Down, Qt::NoModifier, 4, 3, "orange 4"}, {Qt::Key_Left, Qt::NoModifier, 3, 3, "D"},
        {Qt::Key_Up, Qt::NoModifier, 3, 2, "3"},          {Qt::Key_PageUp, Qt::NoModifier, 3, 0, "1"},
        {Qt::Key_Home, Qt::NoModifier, 0, 0, "red A"},    {Qt::Key_End, Qt::ControlModifier, 4, 3, "orange E4"},
        {Qt::Key_Home, Qt::ControlModifier, 0, 0, "red A1"}, {Qt::Key_Right, Qt::NoModifier, 1, 0, "B"},
    };
    for (const auto &s : steps) {
        g_heard.clear();
        QTest::keyClick(board, s.key, s.modifiers);
        QCOMPARE(board->currentCol(), s.col);
        QCOMPARE(board->currentRow(), s.row);
        QCOMPARE(cell(board, s.col, s.row)->text(QAccessible::Name), QString::fromLatin1(s.name));
        QVERIFY(!g_heard.empty());
        QCOMPARE(g_heard.back().type, QAccessible::Focus);
        QCOMPARE(g_heard.back().name, QString::fromLatin1(s.name));
    }
    // the cell beside the cursor in its row still names its ball by the column
    QCOMPARE(cell(board, 0, 0)->text(QAccessible::Name), QStringLiteral("red A"));

    // away and back: the whole name again, told as a change
    QLineEdit elsewhere(rig.window.get());
    elsewhere.show();
    elsewhere.setFocus();
    QTRY_VERIFY(!board->hasFocus());
    g_heard.clear();
    board->setFocus();
    QTRY_VERIFY(board->hasFocus());
    QCOMPARE(cell(board, 1, 0)->text(QAccessible::Name), QStringLiteral("B1"));
    QCOMPARE(countHeard(QAccessible::NameChanged, board, 1), 1);
}

void TestAccessibility::cellsKnowTheirPlaceAndState()
{
    // On the largest board every cell is a cell of its own that knows its
    // column and row, and the headers count from the first; nothing lies
    // beyond the board. The cursor's cell is focused only while the board has the focus,
    // the cells of a paused board are disabled, and a cell that a smaller
    // board leaves out is gone, also one below the columns that remain.
    Rig rig;
    rig.start();
    const char *ten = "..........";
    rig.setBoard({ten, ten, ten, ten, ten, ten, ten, ten, ten, ten});
    BoardView *board = rig.window->board();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(board);
    QAccessibleTableInterface *t = table->tableInterface();
    QSet<QAccessibleInterface *> cells;
    for (int col = 0; col < 10; ++col) {
        for (int row = 0; row < 10; ++row) {
            QAccessibleInterface *iface = cell(board, col, row);
            QVERIFY(iface);
            cells.insert(iface);
            QCOMPARE(iface->tableCellInterface()->columnIndex(), col);
            QCOMPARE(iface->tableCellInterface()->rowIndex(), row);
        }
    }
    QCOMPARE(cells.size(), 100);
    // the headers count from the first column and row, one of their own
    // each, and read as the cells' places do
    const QRegularExpression number(QStringLiteral("(\\d+)\\D*$"));
    QSet<QString> columns;
    for (int i = 0; i < 10; ++i) {
        columns.insert(t->columnDescription(i));
        QCOMPARE(number.match(t->rowDescription(i)).captured(1).toInt(), i + 1);
    }
    QCOMPARE(columns.size(), 10);
    QVERIFY2(t->columnDescription(0) == QStringLiteral("A") || t->columnDescription(0) == QStringLiteral("1"),
             qPrintable(t->columnDescription(0)));
    for (int col = 0; col < 10; ++col) {
        const QString place = cell(board, col, 9)->text(QAccessible::Name);
        QVERIFY2(place.contains(t->columnDescription(col)) && place.contains(t->rowDescription(9)), qPrintable(place));
    }
    for (const QPoint &beyond : {QPoint(10, 0), QPoint(0, 10), QPoint(10, 10), QPoint(-1, 0), QPoint(0, -1)})
        QCOMPARE(t->cellAt(beyond.y(), beyond.x()), nullptr);

    board->setFocus();
    QTRY_VERIFY(board->hasFocus());
    board->setCurrentCell(6, 3);
    QVERIFY(cell(board, 6, 3)->state().focused);
    board->clearFocus();
    QTRY_VERIFY(!board->hasFocus());
    QVERIFY(!cell(board, 6, 3)->state().focused);
    QCOMPARE(table->focusChild(), nullptr);

    QVERIFY(!cell(board, 6, 3)->state().disabled);
    rig.session->commands().togglePause();
    QVERIFY(cell(board, 6, 3)->state().disabled);
    QVERIFY(cell(board, 0, 0)->state().disabled);
    rig.session->commands().togglePause();
    QVERIFY(!cell(board, 6, 3)->state().disabled);

    QAccessibleInterface *belowTheBoard = cell(board, 0, 9);
    QAccessibleInterface *beyondTheRight = cell(board, 9, 0);
    rig.setBoard({"........."});
    QVERIFY(!belowTheBoard->isValid());
    QVERIFY(!beyondTheRight->isValid());
    QVERIFY(belowTheBoard->text(QAccessible::Name).isEmpty());
    QVERIFY(cell(board, 0, 0)->isValid());
}

void TestAccessibility::pressIsAClick()
{
    // The press of a ball selects it, the press of a free cell sends it
    // there, the press of another ball picks that one; a paused board takes
    // no press, as it takes no click.
    Rig rig;
    rig.start();
    rig.setBoard({"5.2......", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........."});
    BoardView *board = rig.window->board();
    press(board, 0, 0);
    QVERIFY(rig.e().state().Selected);
    QVERIFY(cell(board, 0, 0)->state().selected);
    QCOMPARE(announced(rig), QStringLiteral("Selected."));
    QCOMPARE(cell(board, 0, 0)->text(QAccessible::Name), QStringLiteral("red A1 selected"));
    QCOMPARE(QAccessible::queryAccessibleInterface(board)->tableInterface()->selectedCells().value(0),
             cell(board, 0, 0));

    press(board, 2, 0);
    QVERIFY(rig.e().state().Selected);
    QCOMPARE(int(rig.e().state().SelCol), 2);
    QVERIFY(!cell(board, 0, 0)->state().selected);
    QVERIFY(cell(board, 2, 0)->state().selected);

    press(board, 2, 4);
    QTRY_COMPARE(rig.e().state().Board[2][4], 2);
    QVERIFY(!rig.e().state().Selected);
    QCOMPARE(cell(board, 2, 4)->text(QAccessible::Name), QStringLiteral("blue C5"));
    QCOMPARE(board->currentCol(), 2);
    QCOMPARE(board->currentRow(), 4);

    rig.session->commands().togglePause();
    press(board, 2, 4);
    QVERIFY(!rig.e().state().Selected);
    rig.session->commands().togglePause();
    press(board, 2, 4);
    QVERIFY(rig.e().state().Selected);
}

void TestAccessibility::changesAreReported()
{
    // The cursor's cell takes the focus; a cell whose ball comes or goes, or
    // is selected, is reported once; the jump of a selected ball is no
    // change; the score object's name follows the score.
    Rig rig;
    rig.start();
    // the ball in the middle stays, so that the line leaves no empty board
    // for the queue to fill at random
    rig.setBoard({"55.55....", ".........", ".........", ".........", "....1....", ".........", ".........",
                  ".........", "........5"});
    BoardView *board = rig.window->board();
    board->setFocus();
    QTRY_VERIFY(board->hasFocus());
    board->setCurrentCell(0, 0);
    g_heard.clear();
    QTest::keyClick(board, Qt::Key_Right);
    QCOMPARE(board->currentCol(), 1);
    QCOMPARE(countHeard(QAccessible::Focus, board, 1), 1);

    press(board, 8, 8);
    QCOMPARE(countHeard(QAccessible::StateChanged, board, 8 * 9 + 8), 1);
    g_heard.clear();
    for (int i = 0; i < 6; ++i)
        rig.session->advanceJump();
    QCOMPARE(countHeard(QAccessible::NameChanged, board, 8 * 9 + 8), 0);
    QCOMPARE(countHeard(QAccessible::StateChanged, board, 8 * 9 + 8), 0);

    press(board, 2, 0);
    QTRY_VERIFY(rig.e().state().Score > 0);
    // the ball left its cell, arrived and went with its line
    QVERIFY(countHeard(QAccessible::NameChanged, board, 8 * 9 + 8) >= 1);
    QVERIFY(countHeard(QAccessible::NameChanged, board, 0) >= 1);
    // the cursor went with the press to C1: the free A1 is beside it
    QCOMPARE(cell(board, 0, 0)->text(QAccessible::Name), QString());
    QCOMPARE(cell(board, 8, 8)->text(QAccessible::Name), QStringLiteral("I9"));
    // Qt itself reports the change of a widget's name
    QLabel *score = rig.window->panels()->scoreLabel();
    QCOMPARE(QAccessible::queryAccessibleInterface(score)->text(QAccessible::Name),
             QStringLiteral("Score: %1").arg(rig.e().state().Score));
}

void TestAccessibility::turnsAreAnnounced_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("said"); // %1: the points scored, %2: the next balls
    // a walled cell, a line, two lines at once, and a move after which
    // balls come (said with their places, checked against the board); a
    // turn ends with the next balls
    QTest::newRow("no path") << QStringList{".1.......", "1........", ".........", ".........", ".........",
                                            ".........", ".........", ".........", "........3"}
                             << QPoint(8, 8) << QPoint(0, 0) << QStringLiteral("No free path to A1.");
    QTest::newRow("one line") << QStringList{"5555.....", ".........", ".........", ".........", ".........",
                                             ".........", ".........", ".........", "........5"}
                              << QPoint(8, 8) << QPoint(4, 0) << QStringLiteral("%1 points, red line A1 to E1. %2");
    QTest::newRow("two lines") << QStringList{"3333.....", "....3....", "....3....", "....3....", "....3....",
                                              ".........", ".........", ".........", "........3"}
                               << QPoint(8, 8) << QPoint(4, 0)
                               << QStringLiteral("%1 points, green lines A1 to E1 and E1 to E5. %2");
    QTest::newRow("new balls") << QStringList{"2........", ".........", ".........", ".........", ".........",
                                              ".........", ".........", ".........", "........."}
                               << QPoint(0, 0) << QPoint(5, 5) << QStringLiteral("New ");
}

void TestAccessibility::turnsAreAnnounced()
{
    QFETCH(QStringList, rows);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, said);
    Rig rig;
    rig.start();
    std::vector<QByteArray> lines;
    for (const QString &r : rows)
        lines.push_back(r.toLatin1());
    std::vector<const char *> drawn;
    for (const QByteArray &line : lines)
        drawn.push_back(line.constData());
    rig.setBoard(drawn);
    BoardView *board = rig.window->board();
    press(board, from.x(), from.y());
    QVERIFY(rig.e().state().Selected);
    press(board, to.x(), to.y());
    QTRY_VERIFY(!announced(rig).isEmpty());
    const GameState &state = rig.e().state();
    const QString next = QStringLiteral("Next %1 %2 %3.")
                             .arg(SpokenNames::colour(state.NextBalls[1]), SpokenNames::colour(state.NextBalls[2]),
                                  SpokenNames::colour(state.NextBalls[3]));
    if (!said.startsWith(QStringLiteral("New"))) {
        QCOMPARE(announced(rig), said.contains(QStringLiteral("%1")) ? said.arg(state.Score).arg(next) : said);
        return;
    }
    // every ball named is on the board where it is said to be, and as many
    // as a move puts
    const QString message = announced(rig);
    QVERIFY2(message.startsWith(said) && message.endsWith(QLatin1Char(' ') + next), qPrintable(message));
    const QStringList balls = message.mid(said.size()).chopped(next.size() + 2).split(QStringLiteral(", "));
    QCOMPARE(balls.size(), int(state.NPut));
    for (const QString &ball : balls) {
        // "<colour> <cell>": that colour is on that cell (whose own name
        // leaves the row out when it lies in the cursor's row)
        const QStringList words = ball.split(QLatin1Char(' '));
        QCOMPARE(words.size(), 2);
        int col = 0;
        int row = 0;
        QVERIFY(SpokenNames::parsePlace(words[1], 9, 9, col, row));
        QCOMPARE(SpokenNames::colour(state.Board[col][row]), words[0]);
        QVERIFY(cell(board, col, row)->text(QAccessible::Name).startsWith(words[0] + QLatin1Char(' ')));
    }
}

void TestAccessibility::gameOverIsAnnounced()
{
    // The move that fills the board ends the game; that is said with the
    // final score and its place, once, before the table asks for a name.
    Rig rig;
    rig.start();
    testState(rig.e()).NPut = 3;
    rig.setBoard({"12.", "34.", "56."});
    QString heardBeforeDialog;
    whenShown<BestResultsDialog>([&](BestResultsDialog *dialog) {
        heardBeforeDialog = announced(rig);
        dialog->accept();
    });
    BoardView *board = rig.window->board();
    press(board, 1, 0);
    press(board, 2, 0);
    QTRY_VERIFY(!heardBeforeDialog.isEmpty());
    QCOMPARE(heardBeforeDialog, QStringLiteral("Game over. Score 0, no place."));
}

void TestAccessibility::eachAnnouncementAppears()
{
    // A screen reader reads a notification out as it appears: every
    // announcement makes it appear anew, also the same text twice in a row.
    // (Qt tells the bus of a widget that appears as the widget takes its
    // show event; the offscreen platform has no bus, so the show events are
    // counted.)
    Rig rig;
    rig.start();
    Announcer *announcer = rig.window->panels()->announcer();
    ShowCounter shows;
    announcer->installEventFilter(&shows);
    const QString said[] = {QStringLiteral("No free path to column 1, row 1."),
                            QStringLiteral("No free path to column 1, row 1."), QStringLiteral("Game over. Score: 0.")};
    for (const QString &message : said)
        announcer->announce(message);
    QCOMPARE(shows.count, 3);
    QVERIFY(announcer->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name), said[2]);
}

void TestAccessibility::announcementsSitInTheStatusBar()
{
    // The announcer is a notification inside the window's status bar (the
    // panels of the score, the best result, the place and the next balls):
    // a screen reader says a notification there without the word
    // "notification", and reads the panels with its status bar command.
    Rig rig;
    rig.start();
    QAccessibleInterface *announcer = QAccessible::queryAccessibleInterface(rig.window->panels()->announcer());
    QCOMPARE(announcer->role(), QAccessible::Notification);
    QAccessibleInterface *holder = announcer->parent();
    QVERIFY(holder);
    QCOMPARE(holder->role(), QAccessible::StatusBar);
    QCOMPARE(holder->object(), rig.window->panels());
    QAccessibleInterface *up = QAccessible::queryAccessibleInterface(rig.window->panels()->scoreLabel());
    while (up && up->object() != rig.window->panels())
        up = up->parent();
    QVERIFY(up);
}

void TestAccessibility::panelsNameTheirPictures()
{
    // The score, the best result, the place reached and the next balls are
    // named by what they show; they are named when assistive technology
    // starts to listen, and kept up from then on.
    Rig rig;
    rig.start();
    StatusPanels *panels = rig.window->panels();
    Assistive::sinkForTests = nullptr;
    panels->ShowScore(7);
    panels->ShowNextBalls({3, 0, 0, 0, 0});
    QVERIFY(!Assistive::listening());
    panels->accessibilityActiveChanged(true);
    QCOMPARE(panels->scoreLabel()->accessibleName(), QStringLiteral("Score: 7"));
    QCOMPARE(panels->findChild<QLabel *>(QStringLiteral("nextBall1"))->accessibleName(), QStringLiteral("green"));
    Assistive::sinkForTests = record;

    panels->ShowScore(42);
    panels->ShowRank(2);
    panels->ShowBestResult(950);
    panels->ShowNextBalls({5, 2, 0, 0, 0});
    QCOMPARE(panels->scoreLabel()->accessibleName(), QStringLiteral("Score: 42"));
    QCOMPARE(panels->bestLabel()->accessibleName(), QStringLiteral("Best result: 950"));
    QCOMPARE(panels->findChild<QLabel *>(QStringLiteral("scorePicture"))->accessibleName(), QStringLiteral("place 2"));
    QCOMPARE(panels->findChild<QLabel *>(QStringLiteral("nextBall1"))->accessibleName(), QStringLiteral("red"));
    QCOMPARE(panels->findChild<QLabel *>(QStringLiteral("nextBall2"))->accessibleName(), QStringLiteral("blue"));
    QCOMPARE(panels->findChild<QWidget *>(QStringLiteral("nextBalls"))->accessibleName(),
             QStringLiteral("Next: red, blue"));
    panels->ShowBonus(12);
    QCOMPARE(panels->bestLabel()->accessibleName(), QStringLiteral("Bonus: 12"));
    panels->endBonus(950);
    QCOMPARE(panels->bestLabel()->accessibleName(), QStringLiteral("Best result: 950"));
}

void TestAccessibility::everyDialogControlHasAName()
{
    // Whatever takes the keyboard focus in a dialog has a name a screen
    // reader can say: its own text, its buddy label's or one of its own.
    Rig rig;
    rig.start();
    testState(rig.e()).Rank = 1;
    BestResultsDialog *bestResults = rig.window->bestResultsDialog();
    bestResults->prepareGameOver(rig.e().state()); // a name box is open for typing
    GameSetupDialog *setup = rig.window->gameSetupDialog();
    const std::vector<QWidget *> dialogs{setup, setup->saveSchemeDialog(), bestResults,
                                         rig.window->preferencesDialog(), rig.window->aboutBox(),
                                         rig.window->helpViewer(), rig.window->statisticsDialog()};
    for (QWidget *dialog : dialogs) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        int focusable = 0;
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(dialog) || !w->isEnabled())
                continue;
            ++focusable;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY(iface);
            QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(dialog->windowTitle() + QStringLiteral(": ") + w->metaObject()->className()
                                + QLatin1Char(' ') + w->objectName()));
        }
        QVERIFY2(focusable > 0, qPrintable(dialog->windowTitle()));
        dialog->hide();
    }
}

void TestAccessibility::lineEditTextRunsWhole()
{
    // A line edit's text is one run of attributes from its first character
    // to its last, wherever it is asked: a screen reader that joins the runs
    // reads the whole name, not "Nobod". Its text, selection and edits are
    // the line edit's own.
    QWidget dialog;
    QLineEdit name(QStringLiteral("Nobody"), &dialog);
    dialog.show();
    name.selectAll();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&name);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    for (int offset : {0, 3, 5, 6}) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 6);
    }
    QCOMPARE(text->characterCount(), 6);
    QCOMPARE(text->text(0, 6), QStringLiteral("Nobody"));
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 6);
    QCOMPARE(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end), QStringLiteral("Nobody"));
    // at the end, the last word and the last sentence (Qt's own search
    // there never returned)
    for (QAccessible::TextBoundaryType boundary : {QAccessible::WordBoundary, QAccessible::SentenceBoundary}) {
        QCOMPARE(text->textAtOffset(6, boundary, &start, &end), QStringLiteral("Nobody"));
        QCOMPARE(start, 0);
        QCOMPARE(end, 6);
    }
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Nobody"));
    QVERIFY(iface->state().editable);
    QVERIFY(iface->state().selectableText);

    iface->editableTextInterface()->replaceText(0, 6, QStringLiteral("Ann"));
    QCOMPARE(name.text(), QStringLiteral("Ann"));
    text->setSelection(0, 1, 3);
    QCOMPARE(name.selectedText(), QStringLiteral("nn"));
    name.setEchoMode(QLineEdit::Password);
    QCOMPARE(text->text(0, 3), QString());
    QVERIFY(iface->state().passwordEdit);
}

void TestAccessibility::wordsAndSentencesAtEveryOffset()
{
    // A screen reader asks for the word and the sentence at every place of a
    // text, the end included: each answer comes back and is the piece of the
    // text that holds the place (the last one at the end), from a line edit,
    // a spin box and the spin box's line edit alike.
    QWidget dialog;
    QLineEdit edit(&dialog);
    QSpinBox number(&dialog);
    number.setRange(0, 99);
    dialog.show();
    QAccessibleInterface *editIface = QAccessible::queryAccessibleInterface(&edit);
    QAccessibleInterface *spinIface = QAccessible::queryAccessibleInterface(&number);
    QCOMPARE(spinIface->role(), QAccessible::SpinBox);
    QAccessibleInterface *spinLine = QAccessible::queryAccessibleInterface(number.findChild<QLineEdit *>());
    struct Case {
        const char *text;
        const char *lastWord;
        const char *firstWord;
        const char *lastSentence;
    };
    const Case cases[] = {{"Nobody", "Nobody", "Nobody", "Nobody"},
                          {"/home/ann/Clouds.mid", "mid", "/", "/home/ann/Clouds.mid"},
                          {"Big board. Few colours", "colours", "Big", "Few colours"},
                          {" 9", "9", " ", " 9"},
                          {"9", "9", "9", "9"},
                          {"9 balls.", ".", "9", "9 balls."}};
    for (const Case &c : cases) {
        const QString whole = QString::fromLatin1(c.text);
        edit.setText(whole);
        number.setSuffix(whole.mid(1));
        number.setValue(whole.at(0).isDigit() ? whole.at(0).digitValue() : 0);
        const bool spinFits = number.text() == whole;
        for (QAccessibleInterface *iface : {editIface, spinIface, spinLine}) {
            if (iface != editIface && !spinFits)
                continue;
            QAccessibleTextInterface *text = iface->textInterface();
            QVERIFY(text);
            const int count = text->characterCount();
            QCOMPARE(count, int(whole.size()));
            for (QAccessible::TextBoundaryType boundary :
                 {QAccessible::WordBoundary, QAccessible::SentenceBoundary}) {
                for (int offset = 0; offset <= count; ++offset) {
                    int start = -1;
                    int end = -1;
                    const QString piece = text->textAtOffset(offset, boundary, &start, &end);
                    const int place = std::min(offset, count - 1);
                    QVERIFY2(start >= 0 && start <= place && place < end && end <= count,
                             qPrintable(QStringLiteral("%1 at %2: %3..%4").arg(whole).arg(offset).arg(start).arg(end)));
                    QCOMPARE(piece, whole.mid(start, end - start));
                }
            }
            int start = -1;
            int end = -1;
            QCOMPARE(text->textAtOffset(count, QAccessible::WordBoundary, &start, &end), QString::fromLatin1(c.lastWord));
            QCOMPARE(text->textAtOffset(-1, QAccessible::WordBoundary, &start, &end), QString::fromLatin1(c.lastWord));
            QCOMPARE(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), QString::fromLatin1(c.firstWord));
            QCOMPARE(text->textAtOffset(count, QAccessible::SentenceBoundary, &start, &end),
                     QString::fromLatin1(c.lastSentence));
        }
    }
    // the spin box's value and range, as Qt gives them
    number.setSuffix(QString());
    number.setValue(7);
    QCOMPARE(spinIface->text(QAccessible::Value), QStringLiteral("7"));
    QAccessibleValueInterface *value = spinIface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 7);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 99);
    spinIface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(number.value(), 8);
}

void TestAccessibility::bestResultsReadAsATable()
{
    // Three rows of place, name and score, as the dialog shows them.
    Rig rig;
    rig.start();
    testState(rig.e()).HighScores[1] = 950;
    testState(rig.e()).HighScoreNames[1] = "Ann";
    testState(rig.e()).HighScores[3] = 138;
    testState(rig.e()).HighScoreNames[3] = "Cy";
    BestResultsDialog *dialog = rig.window->bestResultsDialog();
    dialog->prepareBestResults(rig.e().state());
    auto *table = dialog->findChild<ResultsTable *>();
    QVERIFY(table);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(table);
    QCOMPARE(iface->role(), QAccessible::Table);
    QAccessibleTableInterface *t = iface->tableInterface();
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->columnCount(), 3);
    const char *expected[3][3] = {{"1.", "Ann", "950"}, {"2.", "Nobody", "0"}, {"3.", "Cy", "138"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface *c = t->cellAt(row, column);
            QCOMPARE(c->text(QAccessible::Name), QString::fromLatin1(expected[row][column]));
            QCOMPARE(iface->child(iface->indexOfChild(c)), c);
        }
    QCOMPARE(t->columnDescription(2), QStringLiteral("Score"));
}

void TestAccessibility::musicFileIsChosenWithTheKeyboard()
{
    // The "..." button takes no focus; Space in the file name box opens the
    // same choice.
    Rig rig;
    rig.start();
    PreferencesDialog *preferences = rig.window->preferencesDialog();
    preferences->show();
    QVERIFY(QTest::qWaitForWindowExposed(preferences));
    bool asked = false;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        asked = dialog->windowTitle() == PreferencesDialog::browseTitle();
        dialog->reject();
    });
    QTest::keyClick(preferences->musicFileBox(), Qt::Key_Space);
    QVERIFY(asked);
    preferences->hide();
}

QUORVEL_TEST_CLASS(TestAccessibility)
#include "AccessibilityTest.moc"
