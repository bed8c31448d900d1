// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that use the dialogs: saving and loading games, the game
// setup and the preferences, answered from timers on the offscreen platform.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "MainMenu.h"
#include <QSpinBox>
#include "SavedGameFile.h"
#include "SettingsStore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>

// Every test builds its own rig and triggers real menu actions. An action that opens a dialog
// returns only when the dialog is closed, so the answer is armed first: the helper fills in the
// dialog and presses a button from inside the trigger call. What follows is then checked in the
// engine's state, the widgets, and a settings store opened afresh on the rig's file. Tests that
// need a particular position write it straight into the engine state instead of playing up to it.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void saveThenLoad_data();
    void saveThenLoad();
    void failedLoadLeavesTheGame();
    void loadedBoardWithoutAMoveGoesOn();
    void setupDialogStartsANewGame();
    void setupDialogCancelChangesNothing();
    void preferencesApplyAndStore();
    void preferencesWithABadMusicFile();
    void volumesHeardAtOnceAndKeptOnOk();
    void savedGamesFolderAcrossRuns();
};

// Qt Test finds this function by its _data suffix and runs saveThenLoad once for each row. The
// rows pair the smallest and largest sides, 3 and 10, and include boards that are not square,
// where swapped columns and rows would show.
void TestCommands::saveThenLoad_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("3x3") << 3 << 3;
    QTest::newRow("5x10") << 5 << 10;
    QTest::newRow("10x3") << 10 << 3;
    QTest::newRow("10x10") << 10 << 10;
}

// A saved game comes back with its board, score, streak, setup and scheme;
// the loaded game ends the selection and the pause and takes a new queue.
void TestCommands::saveThenLoad()
{
    QFETCH(int, w);
    QFETCH(int, h);
    Rig rig;
    rig.start();
    GameEngine &e = rig.e();
    testState(e).BWidth = w;
    testState(e).BHeight = h;
    testState(e).NGet = 3;
    // Half the cells are filled, rounded down: 4 balls on 3x3, 25 on 5x10, 15 on 10x3 and 50 on
    // 10x10, so the saved board has plenty to compare.
    testState(e).InitBalls = w * h / 2;
    rig.session->commands().restart();
    // Set after the restart, so that starting the new game cannot overwrite the values that go
    // into the file.
    testState(e).Score = 123;
    testState(e).Streak = 2;
    testState(e).SetupScheme = 4;
    // A copy, not a reference: the restart below replaces the engine's board before the two are
    // compared.
    const BoardCodes saved = e.state().Board;
    const QString path = rig.store.filePath(QStringLiteral("game.qvs"));
    answerFileDialog(path);
    rig.window->menu()->saveAction->trigger();
    QVERIFY(QFile::exists(path));

    // No row of the table has a side of 9, and the line length differs as well, so the load has to
    // change all three to pass.
    testState(e).BWidth = testState(e).BHeight = 9;
    testState(e).NGet = 5;
    testState(e).InitBalls = 3;
    rig.session->commands().restart();
    rig.click(0, 0);
    // If the click on the corner already selected a ball, neither loop runs. Otherwise the cells
    // are tried column by column until a click on a ball selects it; both conditions test
    // Selected, so the search ends there and no second ball is clicked.
    for (int c = 0; c < 9 && !e.state().Selected; ++c)
        for (int r = 0; r < 9 && !e.state().Selected; ++r)
            if (e.state().Board[c][r] != 0) {
                rig.window->board()->setCurrentCell(c, r);
                rig.session->clickCell();
            }
    QVERIFY(e.state().Selected);
    // The pause comes after the selection, because the load below has to meet both at once.
    rig.window->menu()->pauseAction->trigger();

    answerFileDialog(path);
    rig.window->menu()->loadAction->trigger();
    QCOMPARE(e.state().BWidth, w);
    QCOMPARE(e.state().BHeight, h);
    QCOMPARE(int(e.state().NGet), 3);
    QCOMPARE(e.state().Score, 123);
    QCOMPARE(e.state().Streak, 2);
    QCOMPARE(e.state().SetupScheme, 4);
    // Only the w by h cells in play are compared; the board is indexed by column first, then row.
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r)
            QCOMPARE(e.state().Board[c][r], saved[c][r]);
    QVERIFY(!e.state().Selected);
    QVERIFY(!rig.jumpTimer()->isActive());
    QVERIFY(!e.state().Paused);
    // An undo step from the game before must not be applicable to the board just loaded.
    QVERIFY(!e.state().UndoAvailable);
    QCOMPARE(rig.window->board()->colCount(), w);
    QCOMPARE(rig.window->panels()->scoreLabel()->text(), QStringLiteral("123"));
    QCOMPARE(rig.window->panels()->shownRank(), 1); // beats the empty table
}

// A file that fails to load shows the error and leaves the game as it was.
void TestCommands::failedLoadLeavesTheGame()
{
    Rig rig;
    rig.start();
    GameEngine &e = rig.e();
    // A score no new game starts with, so a load that failed halfway and reset the game would be
    // noticed.
    testState(e).Score = 31;
    const BoardCodes before = e.state().Board;
    const QSize clientBefore = rig.window->clientArea()->size();

    struct Case { QByteArray bytes; QString message; };
    // The first two files have seven lines, indexes 0 to 6, so reading on fails at index 7. The
    // second also has 12 as its width, at index 4, and the expected message is the one about the
    // width: the range is checked before the missing line is reached. The other two fail on text
    // that is no number and on a file with no bytes.
    const Case cases[] = {
        {"10\r\n0\r\n-1\r\n5\r\n5\r\n653\r\n3\r\n", QStringLiteral("List index out of bounds (7)")},
        {"10\r\n0\r\n-1\r\n5\r\n12\r\n653\r\n3\r\n", QStringLiteral("Board width 12 is out of range (3 to 10)")},
        {"x\r\n", QStringLiteral("'x' is not a valid integer value.")},
        {"", QStringLiteral("Cannot open file %1: the file is empty.").arg(rig.store.filePath(QStringLiteral("bad.qvs")))},
    };
    for (const Case &c : cases) {
        const QString path = rig.store.filePath(QStringLiteral("bad.qvs"));
        QFile f(path);
        // All cases share one path, so each must cut off what the previous one wrote; the last
        // leaves the file empty.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        QString shown;
        answerFileDialog(path);
        // The error box appears within the same trigger call as the file dialog, so both answers
        // must be waiting before it.
        answerErrorBox(&shown);
        rig.window->menu()->loadAction->trigger();
        QCOMPARE(shown, c.message);
        QCOMPARE(e.state().Score, 31);
        QCOMPARE(e.state().BWidth, 9);
        QCOMPARE(e.state().Board, before);
        QCOMPARE(rig.window->clientArea()->size(), clientBefore);
    }
}

// A saved board that is full ends the game at once, with the result
// entered; an empty one gets the queued balls, and play goes on.
void TestCommands::loadedBoardWithoutAMoveGoesOn()
{
    Rig rig;
    rig.start();
    GameEngine &e = rig.e();
    const QString full = rig.store.filePath(QStringLiteral("full.qvs"));
    const QString empty = rig.store.filePath(QStringLiteral("empty.qvs"));
    // All 81 cells are filled, which leaves no free cell to move to.
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
            testState(e).Board[c][r] = filler(c, r);
    testState(e).Score = 77;
    saveSavedGame(full, SavedGame::fromEngine(e));
    testState(e).Board = BoardCodes{};
    testState(e).Score = 12;
    saveSavedGame(empty, SavedGame::fromEngine(e));
    // Both files are written by now; a fresh game keeps the emptied board and its score of 12 from
    // standing in for what the load brings.
    rig.session->commands().restart();

    QString caption;
    // This dialog opens during the load itself, after the file dialog, and would hold up the
    // trigger call if nobody pressed OK.
    whenShown<BestResultsDialog>([&](BestResultsDialog *dialog) {
        caption = dialog->windowTitle();
        dialog->okButton()->click();
    });
    answerFileDialog(full);
    rig.window->menu()->loadAction->trigger();
    QCOMPARE(caption, QStringLiteral("Game over"));
    // The default of -1 tells a missing entry from a stored one; 77 is the score from the file,
    // entered in first place of the table.
    QCOMPARE(SettingsStore(rig.storeFile()).ReadInteger(QStringLiteral("HS99356"), QStringLiteral("High Score0"), -1), 77);
    // Once the results are closed a new game is already running, with no points and the starting
    // number of balls.
    QCOMPARE(e.state().Score, 0);
    QCOMPARE(ballsOn(e), e.state().InitBalls);

    answerFileDialog(empty);
    rig.window->menu()->loadAction->trigger();
    QCOMPARE(e.state().Score, 12);
    QCOMPARE(ballsOn(e), int(e.state().NPut));
    QCOMPARE(rig.window->panels()->scoreLabel()->text(), QStringLiteral("12"));
}

// OK in the setup dialog applies the values and starts a new game on them.
void TestCommands::setupDialogStartsANewGame()
{
    Rig rig;
    rig.start();
    // The pixel sizes checked below hold at this zoom only.
    rig.window->setZoom(1);
    whenModal([](QWidget *w) {
        auto *d = qobject_cast<GameSetupDialog *>(w);
        QVERIFY(d);
        d->widthBox()->setFocus();
        // Selecting the old text makes the typed digit replace it; otherwise the 5 would be added
        // to the digits already there.
        d->widthBox()->selectAll();
        QTest::keyClicks(d->widthBox(), QStringLiteral("5"));
        d->heightBox()->setFocus();
        d->heightBox()->selectAll();
        QTest::keyClicks(d->heightBox(), QStringLiteral("5"));
        d->okButton()->click();
    });
    rig.window->menu()->gameSetupAction->trigger();
    QCOMPARE(rig.e().state().BWidth, 5);
    QCOMPARE(rig.e().state().BHeight, 5);
    // The height of 124 is the board's 108 with a margin of 8 above and below; the width leaves 99
    // to the right of the board.
    QCOMPARE(rig.window->clientArea()->size(), QSize(215, 124));
    QCOMPARE(rig.window->board()->geometry(), QRect(8, 8, 108, 108));
    QCOMPARE(rig.e().state().Score, 0);
}

// The board is compared as well as the width, since a new game of the same size would leave the
// width at 9 but deal other balls.
void TestCommands::setupDialogCancelChangesNothing()
{
    Rig rig;
    rig.start();
    const BoardCodes before = rig.e().state().Board;
    whenModal([](QWidget *w) {
        auto *d = qobject_cast<GameSetupDialog *>(w);
        d->widthBox()->setFocus();
        d->widthBox()->selectAll();
        QTest::keyClicks(d->widthBox(), QStringLiteral("4"));
        d->cancelButton()->click();
    });
    rig.window->menu()->gameSetupAction->trigger();
    QCOMPARE(rig.e().state().BWidth, 9);
    QCOMPARE(rig.e().state().Board, before);
}

// The volumes change as the sliders move, while the dialog is open; Cancel
// puts back what was heard before, OK keeps and stores them, and the next
// start plays at them.
void TestCommands::volumesHeardAtOnceAndKeptOnOk()
{
    Rig rig;
    rig.start();
    // Cancel has to come first: the second round finds the slider at 100 again only if Cancel
    // undid the 30, and the store can be seen empty only before OK has written to it.
    for (const bool confirm : {false, true}) {
        int effectsMeanwhile = -1;
        int musicMeanwhile = -1;
        whenModal([&, confirm](QWidget *w) {
            auto *d = qobject_cast<PreferencesDialog *>(w);
            QVERIFY(d);
            QCOMPARE(d->effectsVolumeSlider()->value(), 100);
            d->effectsVolumeSlider()->setValue(30);
            d->musicVolumeSlider()->setValue(0);
            // Read before either button is pressed, so these are the volumes in force while the
            // dialog is still open. The -1 they start from would show that this code never ran.
            effectsMeanwhile = rig.sound->effectsVolume();
            musicMeanwhile = rig.sound->music.volume();
            // A music file that will not open stops OK from applying anything, so one from the
            // runtime folder is named.
            d->setMusicFile(QStringLiteral(QUORVEL_RUNTIME_DIR "/Clouds.mid"));
            (confirm ? d->okButton() : d->cancelButton())->click();
        });
        rig.window->menu()->preferencesAction->trigger();
        QCOMPARE(effectsMeanwhile, 30);
        QCOMPARE(musicMeanwhile, 0);
        QCOMPARE(rig.sound->effectsVolume(), confirm ? 30 : 100);
        QCOMPARE(rig.sound->jumpSound.volume(), confirm ? 30 : 100);
        QCOMPARE(rig.sound->music.volume(), confirm ? 0 : 100);
        if (!confirm) {
            SettingsStore store(rig.storeFile());
            QVERIFY(store.ReadText(QString(), QStringLiteral("Sound Volume"), QString()).isEmpty());
        }
    }
    SettingsStore store(rig.storeFile());
    QCOMPARE(store.ReadText(QString(), QStringLiteral("Sound Volume"), QString()), QStringLiteral("30"));
    // A stored volume of 0 reads as "0", distinct from the empty text returned for a missing
    // entry.
    QCOMPARE(store.ReadText(QString(), QStringLiteral("Music Volume"), QString()), QStringLiteral("0"));
}

// OK applies the speed to both timers at once and stores both values.
void TestCommands::preferencesApplyAndStore()
{
    Rig rig;
    rig.start();
    const QString music = QStringLiteral(QUORVEL_RUNTIME_DIR "/Clouds.mid");
    whenModal([music](QWidget *w) {
        auto *d = qobject_cast<PreferencesDialog *>(w);
        QVERIFY(d);
        d->setMusicFile(music);
        d->speedSlider()->setValue(100);
        d->okButton()->click();
    });
    rig.window->menu()->preferencesAction->trigger();
    // Whether music can be opened on this machine shows only after OK has tried it, so the skip
    // stands here and not at the start.
    if (!rig.sound->music.isOpen())
        QSKIP("no audio output or sound font here for the music player");
    QCOMPARE(rig.e().state().AnimSpeed, 100);
    QCOMPARE(rig.jumpTimer()->interval(), 250);
    QCOMPARE(rig.bonusTimer()->interval(), 5000);
    QVERIFY(rig.window->menu()->musicAction->isEnabled());
    SettingsStore store(rig.storeFile());
    QCOMPARE(store.ReadText(QString(), QStringLiteral("Anim Speed"), QString()), QStringLiteral("100"));
    QCOMPARE(store.ReadText(QString(), QStringLiteral("MIDI Music"), QString()), music);
}

// A music file that will not open is reported, and nothing of the dialog is
// applied or stored; the music keeps its file.
void TestCommands::preferencesWithABadMusicFile()
{
    Rig rig;
    rig.start();
    const QString bad = rig.store.filePath(QStringLiteral("noise.mid"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("this is no music");
    f.close();
    // Kept for comparison, because the valid speed of 90 must be dropped together with the bad
    // file.
    const int interval = rig.jumpTimer()->interval();
    whenModal([bad](QWidget *w) {
        auto *d = qobject_cast<PreferencesDialog *>(w);
        d->setMusicFile(bad);
        d->speedSlider()->setValue(90);
        d->okButton()->click();
    });
    QString shown;
    answerErrorBox(&shown);
    rig.window->menu()->preferencesAction->trigger();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(rig.e().state().AnimSpeed, 0);
    QCOMPARE(rig.jumpTimer()->interval(), interval);
    QVERIFY(rig.sound->music.fileName() != bad);
    SettingsStore store(rig.storeFile());
    // The default "none" comes back only if the entry was never written; an empty value would be
    // told apart from it.
    QCOMPARE(store.ReadText(QString(), QStringLiteral("Anim Speed"), QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(store.ReadText(QString(), QStringLiteral("MIDI Music"), QStringLiteral("none")), QStringLiteral("none"));
}

// The saved-game dialogs open in the documents folder at first, then in the
// folder last chosen, also after the program was started again; a store that
// cannot keep the folder is reported, and the game is saved all the same.
void TestCommands::savedGamesFolderAcrossRuns()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // Puts HOME back even when a failed check returns early. Being declared after the temporary
    // folder, it runs before that folder is deleted.
    const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("games")));
    const QString games = home.filePath(QStringLiteral("games"));

    Rig rig;
    rig.start();
    QString folder;
    // The second argument receives the folder the dialog opened in, not the one the answer
    // chooses.
    answerFileDialog(games + QStringLiteral("/one.qvs"), &folder);
    rig.window->menu()->saveAction->trigger();
    QCOMPARE(folder, home.filePath(QStringLiteral("Documents")));
    QVERIFY(QFile::exists(games + QStringLiteral("/one.qvs")));
    {
        SettingsStore store(rig.storeFile());
        QCOMPARE(store.ReadText(QString(), QStringLiteral("Saved Games Folder"), QString()), games);
    }

    // the program started again on the same store
    rig.window->close();
    // The old window is destroyed before start builds the next; only the settings file carries the
    // folder over.
    rig.window.reset();
    rig.start();
    answerFileDialog(games + QStringLiteral("/one.qvs"), &folder);
    rig.window->menu()->loadAction->trigger();
    QCOMPARE(folder, games);

    // a folder where the store's file was: no write can reach it
    QVERIFY(QFile::remove(rig.storeFile()));
    // With a directory in its place the store can be neither read nor written as a file.
    QVERIFY(QDir().mkdir(rig.storeFile()));
    QString shown;
    // This file lies outside the games folder, so the save has a new folder to remember and must
    // try to write the store.
    answerFileDialog(home.filePath(QStringLiteral("two.qvs")));
    answerErrorBox(&shown);
    rig.window->menu()->saveAction->trigger();
    QCOMPARE(shown, QStringLiteral("Failed to create key in %1: it is not a regular file.").arg(rig.storeFile()));
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("two.qvs"))));
}

QUORVEL_TEST_CLASS(TestCommands)
#include "CommandsTest.moc"
#include "EngineTestAccess.h"
