// SPDX-License-Identifier: GPL-3.0-or-later
// The game session's rules on its own, with a store, a sound and a clock
// that are fakes: held commands, the pause, a failure in the middle of an
// operation, the bonus period, game over and the options off for this run.
#include "BestResultsDialog.h"
#include "BoardText.h"
#include "BoardView.h"
#include "CueTones.h"
#include "EngineTestAccess.h"
#include "FakeGameSound.h"
#include "FakeGameStore.h"
#include "FakeSessionClock.h"
#include "GameCommands.h"
#include "GameOptions.h"
#include "GameSession.h"
#include "MainMenu.h"
#include "Pictures.h"
#include "ProgramSettings.h"
#include "QtTestClasses.h"
#include "SettingsStore.h"
#include "StatusPanels.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

using Option = GameOptions::Option;

// A session with its view, as the main window gives it one, on the fakes.
struct SessionRig
{
    FakeGameStore store;
    FakeGameSound sound;
    FakeSessionClock clock;
    PictureLists pictures;
    GameOptions options;
    QWidget window;
    std::unique_ptr<GameSession> session = std::make_unique<GameSession>(store, sound, clock);
    MainMenu *menu = new MainMenu(new QMenuBar(&window));
    BoardView *board = new BoardView(session->engine().state(), pictures, &window);
    StatusPanels *panels = new StatusPanels(pictures, &window);
    BestResultsDialog *results = nullptr;

    SessionRig()
    {
        options.bindMarks(*menu);
        results = new BestResultsDialog({panels->placePicture(0), panels->placePicture(1), panels->placePicture(2)},
                                        &window);
        session->attach({&window, board, panels, menu, &options, [this] { return results; }, {}, {}, {}});
        session->startFirstGame();
        // each wait goes to the clock
        window.show();
    }
    ~SessionRig() { session.reset(); }

    GameEngine &e() { return writableEngine(session->engine()); }
    FakeSessionClock::Timer *bonusTimer() const { return clock.named("bonusTimer"); }

    void click(int col, int row)
    {
        board->setCurrentCell(col, row);
        session->clickCell();
    }
};

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void bonusPeriodEndsByItsTimer_data();
    void bonusPeriodEndsByItsTimer();
    void failureInAMoveLeavesTheBoardTakingInput();
    void boardCommandsDuringAMoveAreHeldAndRunOnce();
    void pauseDuringAMoveKeepsTheBoardOffUntilResumed();
    void gameOverEntersTheTableAsStoredNow();
    void optionOffForThisRunKeepsThePlayersChoice_data();
    void optionOffForThisRunKeepsThePlayersChoice();
    void tonesFollowTheKeysAndTheLines();
};

// The bonus shows for one bonus interval (AnimSpeed x 50 ms, but long
// enough to be read at every speed) and then gives way to the best result.
void TestSession::bonusPeriodEndsByItsTimer_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("lasts"); // ms
    QTest::newRow("speed 40") << 40 << 2000;
    QTest::newRow("speed 10") << 10 << GameSession::ShortestBonusMs;
    QTest::newRow("speed 0") << 0 << GameSession::ShortestBonusMs;
}

void TestSession::bonusPeriodEndsByItsTimer()
{
    QFETCH(int, speed);
    QFETCH(int, lasts);
    SessionRig rig;
    rig.session->setAnimSpeed(speed);
    testState(rig.e()).BestResult = 77;
    rig.session->ShowBonus(20);
    QCOMPARE(rig.panels->bestLabel()->text(), QStringLiteral("20"));
    QVERIFY(rig.bonusTimer()->isActive());
    rig.clock.advance(lasts - 1);
    QCOMPARE(rig.panels->bestLabel()->text(), QStringLiteral("20"));
    rig.clock.advance(1);
    QCOMPARE(rig.panels->bestLabel()->text(), QStringLiteral("77"));
    QVERIFY(!rig.bonusTimer()->isActive());
}

// A move that fails half-way (its sound's device gone) is reported, and the
// board takes the player's clicks again: it is not left switched off.
void TestSession::failureInAMoveLeavesTheBoardTakingInput()
{
    SessionRig rig;
    rig.session->setAnimSpeed(10);
    setBoard(rig.e(), {"1....", ".....", ".....", ".....", "....."});
    rig.sound.failingEffect = Effect::Move;
    rig.click(0, 0);
    QVERIFY(rig.e().state().Selected);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, rig.click(4, 0));
    QVERIFY(!rig.session->busy());
    QVERIFY(rig.board->takesInput());
}

// Restart, Undo and the close that come while a move runs are held, each
// once, and carried out when the move has returned, in their order.
void TestSession::boardCommandsDuringAMoveAreHeldAndRunOnce()
{
    SessionRig rig;
    rig.session->setAnimSpeed(10);
    setBoard(rig.e(), {"1....", ".....", ".....", ".....", "....."});
    bool closed = false;
    bool boardTookInput = true;
    rig.clock.duringWait = [&] {
        boardTookInput = rig.board->takesInput();
        rig.session->commands().restart();
        rig.session->commands().restart();
        rig.session->whenIdle([&] { closed = true; });
        // nothing of it yet: the move's ball is on its way
        QVERIFY(rig.store.games.empty());
        QVERIFY(!closed);
    };
    rig.click(0, 0);
    rig.click(4, 0);
    QVERIFY(!rig.clock.waits.empty());
    QVERIFY(!boardTookInput);
    QCOMPARE(rig.e().state().Board[4][0], 1);
    QTRY_VERIFY(closed);
    // the game with its move made was given up once, and a new one stands
    QCOMPARE(rig.store.games.size(), std::size_t(1));
    QCOMPARE(rig.e().movesMade(), 0);
}

// A pause that comes while a move runs keeps the board off when the move
// returns, until the game resumes.
void TestSession::pauseDuringAMoveKeepsTheBoardOffUntilResumed()
{
    SessionRig rig;
    rig.session->setAnimSpeed(10);
    setBoard(rig.e(), {"1....", ".....", ".....", ".....", "....."});
    rig.clock.duringWait = [&] { rig.session->commands().togglePause(); };
    rig.click(0, 0);
    rig.click(4, 0);
    QVERIFY(rig.e().state().Paused);
    QVERIFY(!rig.board->takesInput());
    QCOMPARE(rig.menu->pauseAction->text(), GameSession::tr("Resume &play"));
    rig.session->commands().togglePause();
    QVERIFY(rig.board->takesInput());
}

// At game over the table is read again: another copy of the program may have
// entered results since this game began, and the result takes its place
// among those.
void TestSession::gameOverEntersTheTableAsStoredNow()
{
    SessionRig rig;
    // this game began on an empty table; then another copy entered three
    const char *names[] = {"Ann", "Bob", "Cy"};
    for (int place = 1; place <= 3; ++place) {
        rig.store.table.scores[place] = 400 - 100 * place;
        rig.store.table.names[place] = names[place - 1];
    }
    testState(rig.e()).Score = 150;
    QString shownFirst;
    int rankShown = 0;
    QTimer::singleShot(0, rig.results, [&] {
        shownFirst = rig.results->scoreLabel(1)->text();
        rankShown = rig.e().state().Rank;
        rig.results->accept();
    });
    rig.session->GameOver();
    QCOMPARE(shownFirst, QStringLiteral("300"));
    QCOMPARE(rankShown, 3);
    QCOMPARE(rig.store.table.scores[1], 300);
    QCOMPARE(rig.store.table.scores[3], 150);
    QCOMPARE(rig.store.games.size(), std::size_t(1));
}

// Sound and Music whose players cannot play are off for this run: their
// marks are cleared and greyed, the game follows them as off, and the
// player's own choice is what is stored and what comes back.
void TestSession::optionOffForThisRunKeepsThePlayersChoice_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("music on") << int(Option::Music) << true;
    QTest::newRow("music off") << int(Option::Music) << false;
    QTest::newRow("sound on") << int(Option::Sound) << true;
    QTest::newRow("sound off") << int(Option::Sound) << false;
}

void TestSession::optionOffForThisRunKeepsThePlayersChoice()
{
    QFETCH(int, option);
    QFETCH(bool, chosen);
    const auto which = static_cast<Option>(option);
    SessionRig rig;
    QAction *mark = which == Option::Music ? rig.menu->musicAction : rig.menu->soundAction;
    rig.options.set(which, chosen);
    QCOMPARE(mark->isChecked(), chosen);
    if (which == Option::Music)
        rig.session->musicUnavailable();
    else
        rig.options.setOffForRun(which);
    // twice, as when the players open again at close
    rig.options.setOffForRun(which);
    QVERIFY(!mark->isChecked());
    QVERIFY(!mark->isEnabled());
    QVERIFY(!rig.options.isOn(which));
    // the players open: neither the start's effect nor the music is heard
    rig.sound.effects.clear();
    rig.session->playersOpened();
    if (which == Option::Sound)
        QVERIFY(rig.sound.effects.empty());
    else
        QCOMPARE(rig.sound.musicPlays, 0);

    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("Quorvel.ini")));
    ProgramSettings settings(store);
    rig.options.write(settings);
    QCOMPARE(settings.option(which), chosen);

    rig.options.setAvailable(which);
    QVERIFY(mark->isEnabled());
    QCOMPARE(mark->isChecked(), chosen);
}

// With Tones and Sound on, each step of the keys' cursor plays the tone of
// the cell it reaches, and a line that vanishes one glide however many balls
// go; the mouse's cursor, and either option off, stay silent.
void TestSession::tonesFollowTheKeysAndTheLines()
{
    SessionRig rig;
    rig.session->setAnimSpeed(0);
    // the blue ball stays, so that the line leaves no empty board for the
    // queue to fill at random
    setBoard(rig.e(), {"11.11", "1....", ".....", ".....", "....2"});
    rig.board->setBoardSize(5, 5);
    rig.board->setCurrentCell(0, 0);
    rig.options.set(Option::Tones, true);
    rig.board->setFocus();
    QTRY_VERIFY(rig.board->hasFocus());
    rig.sound.cues.clear();

    QTest::keyClick(rig.board, Qt::Key_Right);
    QTest::keyClick(rig.board, Qt::Key_End);
    QCOMPARE(rig.sound.cues.size(), size_t(2));
    QCOMPARE(rig.sound.cues[0], CueTones::cursorStep(1, 5, 0, 5));
    QCOMPARE(rig.sound.cues[1], CueTones::cursorStep(4, 5, 0, 5));
    // at the edge the cursor does not move, and nothing sounds
    QTest::keyClick(rig.board, Qt::Key_Right);
    QCOMPARE(rig.sound.cues.size(), size_t(2));

    for (Option off : {Option::Tones, Option::Sound}) {
        rig.options.set(off, false);
        QTest::keyClick(rig.board, Qt::Key_Down);
        QCOMPARE(rig.sound.cues.size(), size_t(2));
        rig.options.set(off, true);
    }

    // the mouse hides the frame: its cursor makes no tone, nor the clicks
    rig.board->showCursorFrame(false);
    rig.sound.cues.clear();
    rig.sound.effects.clear();
    rig.click(0, 1);
    rig.click(2, 0);
    QCOMPARE(rig.e().state().Board[0][0], 0);
    QCOMPARE(std::count(rig.sound.effects.begin(), rig.sound.effects.end(), Effect::Get), 5);
    QCOMPARE(rig.sound.cues.size(), size_t(1));
    QCOMPARE(rig.sound.cues[0], CueTones::lineVanished());
}

QUORVEL_TEST_CLASS(TestSession)
#include "SessionTest.moc"
