// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept between runs as the window uses it: what is kept at close,
// what comes back at the next start, and which copy takes it.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "EngineTestAccess.h"
#include "MainMenu.h"
#include "SavedGame.h"
#include "SavedGameFile.h"
#include "Statistics.h"
#include "StatusPanels.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <sys/mount.h>

class TestKeptGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resumedOrLoadedGameIsKeptWithoutAMove();
    void queueOfFiveComesBackOnTheTallestBoard();
    void resumedGameDrawsOtherBallsAtEachStart();
    void secondCopyBeginsANewGameAndTheGameCountsOnce();
    void keptGameThatCannotBeRemovedIsReported();
    void gamePlayedWithHintsComesBackAsOne();
};

namespace {

// A game to keep: a few balls on the board and a queue of next colours.
SavedGame keptGame(int32_t side, int32_t put, const std::array<int32_t, 5> &queue)
{
    SavedGame game;
    game.BWidth = game.BHeight = side;
    game.NPut = put;
    game.InitBalls = put;
    game.Score = 40;
    game.Board[0][0] = 1;
    game.Board[2][1] = 2;
    game.Board[side - 1][0] = 3;
    game.NextBalls = queue;
    game.HasNextBalls = true;
    return game;
}

void continueGames(Rig &rig)
{
    SettingsStore(rig.storeFile()).WriteBool(QString(), QStringLiteral("Continue Game"), true);
}

// Keeps game where the window keeps its game, for the next start.
void keep(Rig &rig, const SavedGame &game)
{
    const QString kept = rig.session->lastGameFile();
    QVERIFY(!kept.isEmpty());
    QDir().mkpath(QFileInfo(kept).absolutePath());
    saveSavedGame(kept, game);
}

// The game on the board is game, come back.
bool resumed(Rig &rig, const SavedGame &game)
{
    return rig.e().state().Board == game.Board && rig.e().state().Score == game.Score;
}

std::array<int32_t, 5> queueOf(const GameEngine &e)
{
    std::array<int32_t, 5> queue{};
    for (int k = 1; k <= 5; ++k)
        queue[std::size_t(k - 1)] = e.state().NextBalls[k];
    return queue;
}

} // namespace

void TestKeptGame::initTestCase()
{
    // the kept game goes to a data folder of the test's own
    static QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
}

// A game that came from a file, resumed at the start or loaded by the
// player, is kept at close like a game played, though no move was made.
void TestKeptGame::resumedOrLoadedGameIsKeptWithoutAMove()
{
    Rig rig;
    rig.create();
    continueGames(rig);
    const SavedGame game = keptGame(9, 3, {4, 5, 6, 0, 0});
    keep(rig, game);
    rig.window.reset();
    rig.start();
    QVERIFY(resumed(rig, game));
    rig.window->close();
    QVERIFY(QFile::exists(rig.session->lastGameFile()));
    rig.window.reset();
    rig.start();
    QVERIFY(resumed(rig, game));

    SavedGame loaded = keptGame(7, 2, {});
    loaded.Board[3][3] = 4;
    const QString file = rig.store.filePath(QStringLiteral("loaded.qvs"));
    saveSavedGame(file, loaded);
    rig.session->commands().loadGameFrom(file);
    QCOMPARE(rig.e().state().BWidth, 7);
    rig.window->close();
    rig.window.reset();
    rig.start();
    QCOMPARE(rig.e().state().BWidth, 7);
    QCOMPARE(rig.e().state().Board[3][3], 4);
    QCOMPARE(rig.e().state().Score, loaded.Score);
}

// The queue kept with a game comes back whole, all five colours of it, on a
// board 10 rows high (whose queue is the last line of the file), through a
// start, a close without a move and another start.
void TestKeptGame::queueOfFiveComesBackOnTheTallestBoard()
{
    Rig rig;
    rig.create();
    continueGames(rig);
    const std::array<int32_t, 5> queue{5, 4, 3, 2, 1};
    const SavedGame game = keptGame(10, 5, queue);
    keep(rig, game);
    rig.window.reset();
    for (int start = 0; start < 2; ++start) {
        rig.start();
        QVERIFY(resumed(rig, game));
        QCOMPARE(rig.e().state().BHeight, 10);
        QCOMPARE(queueOf(rig.e()), queue);
        rig.window->close();
        rig.window.reset();
    }
}

// The same move in the same resumed game brings other balls at each start:
// the generator is seeded afresh, as at a new game.
void TestKeptGame::resumedGameDrawsOtherBallsAtEachStart()
{
    std::vector<std::pair<BoardCodes, std::array<int32_t, 5>>> after;
    for (int start = 0; start < 2; ++start) {
        Rig rig;
        rig.create();
        continueGames(rig);
        const SavedGame game = keptGame(9, 3, {1, 2, 3, 0, 0});
        keep(rig, game);
        rig.window.reset();
        rig.start();
        QVERIFY(resumed(rig, game));
        rig.click(0, 0);
        rig.click(8, 8);
        QCOMPARE(rig.e().state().Board[8][8], 1);
        after.emplace_back(rig.e().state().Board, queueOf(rig.e()));
    }
    QVERIFY(after[0] != after[1]);
}

// Two copies started on one kept game: the first takes it, the second
// begins a new game, and the game enters the statistics once.
void TestKeptGame::secondCopyBeginsANewGameAndTheGameCountsOnce()
{
    Rig first;
    first.create();
    continueGames(first);
    const SavedGame game = keptGame(9, 3, {1, 2, 3, 0, 0});
    keep(first, game);
    first.window.reset();
    first.start();
    QVERIFY(resumed(first, game));

    Rig second;
    second.create();
    continueGames(second);
    second.window.reset();
    second.start();
    QCOMPARE(second.e().state().Score, 0);
    QCOMPARE(ballsOn(second.e()), second.e().state().InitBalls);

    // each gives its game up; only the one continued counts
    first.window->menu()->restartAction->trigger();
    second.window->menu()->restartAction->trigger();
    QCOMPARE(readStatistics(*first.settings, first.e()).games, 1);
    // and no claim on it is left for a crash to bring back
    QCOMPARE(QDir(QFileInfo(first.session->lastGameFile()).absolutePath()).entryList({QStringLiteral("*.taken-*")}),
             QStringList());
    QCOMPARE(readStatistics(*second.settings, second.e()).games, 0);
}

// "Continue last game" switched off where the kept game cannot be removed
// (a read-only file system) says so, with the file and the reason.
void TestKeptGame::keptGameThatCannotBeRemovedIsReported()
{
    QTemporaryDir disk;
    const QByteArray where = QFile::encodeName(disk.path());
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        QSKIP("no tmpfs can be mounted here");
    const QString kept = disk.filePath(QStringLiteral("Quorvel/Last game.qvs"));
    QDir().mkpath(QFileInfo(kept).absolutePath());
    saveSavedGame(kept, keptGame(9, 3, {1, 2, 3, 0, 0}));
    const bool readOnly = ::mount("tmpfs", where.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;

    Rig rig;
    rig.start();
    rig.session->setLastGameFile(kept);
    rig.window->menu()->continueGameAction->setChecked(true);
    QString told;
    if (readOnly) {
        answerErrorBox(&told);
        rig.window->menu()->continueGameAction->trigger();
    }
    ::umount2(where.constData(), MNT_DETACH);
    if (!readOnly)
        QSKIP("the tmpfs cannot be made read-only here");
    QCOMPARE(told, QStringLiteral("Cannot delete file %1: Read-only file system.").arg(kept));
}

// A game in which a hint was shown, kept at close, comes back as played with
// hints: it takes no place on the panel, is kept so again, and when it ends
// it enters the statistics of such games, not the best results. An unaided
// game comes back unaided.
void TestKeptGame::gamePlayedWithHintsComesBackAsOne()
{
    Rig rig;
    rig.create();
    continueGames(rig);
    SavedGame game = keptGame(9, 3, {1, 2, 3, 0, 0});
    keep(rig, game);
    rig.window.reset();
    rig.start();
    QVERIFY(resumed(rig, game));
    QVERIFY(!rig.session->hintUsed());
    rig.window->menu()->hintAction->trigger();
    QVERIFY(rig.session->hintUsed());
    rig.window->close();
    QVERIFY(loadSavedGame(rig.session->lastGameFile()).Hinted);

    // back hinted, through a start and a close without a move
    for (int start = 0; start < 2; ++start) {
        rig.window.reset();
        rig.start();
        QVERIFY(resumed(rig, game));
        QVERIFY(rig.session->hintUsed());
        QCOMPARE(rig.window->panels()->shownRank(), 4);
        rig.window->close();
        QVERIFY(loadSavedGame(rig.session->lastGameFile()).Hinted);
    }

    // a hinted game kept full ends at the start, among the hinted games
    SavedGame full = game;
    full.Hinted = true;
    full.Score = 77;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
            full.Board[c][r] = 1 + (c + 2 * r) % 6;
    keep(rig, full);
    rig.window.reset();
    QString told;
    whenShown<QMessageBox>([&told](QMessageBox *box) {
        told = box->text();
        box->accept();
    });
    rig.start();
    QTRY_VERIFY(!told.isEmpty());
    QVERIFY2(told.contains(QStringLiteral("77")), qPrintable(told));
    SettingsStore store(rig.storeFile());
    QCOMPARE(readStatistics(store, rig.e(), true).games, 1);
    QCOMPARE(readStatistics(store, rig.e(), true).best, 77);
    QCOMPARE(readStatistics(store, rig.e()).games, 0);

    // an unaided game kept comes back unaided
    game.Hinted = false;
    keep(rig, game);
    rig.window.reset();
    rig.start();
    QVERIFY(resumed(rig, game));
    QVERIFY(!rig.session->hintUsed());
}

QUORVEL_TEST_CLASS(TestKeptGame)
#include "KeptGameTest.moc"

