// SPDX-License-Identifier: GPL-3.0-or-later
// What the program keeps of the player's play beyond the best results: the
// statistics of every setup, the game waiting for the next start, and the
// ball set chosen.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "EngineTestAccess.h"
#include "MainMenu.h"
#include <QSpinBox>
#include "SavedGame.h"
#include "SavedGameFile.h"
#include "ScoreChart.h"
#include "Statistics.h"
#include "StatisticsDialog.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

class TestPlayerRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gamesCountWhenTheyEndOrAreGivenUpAfterAMove();
    void statisticsDialogShowsTheRecordAndClearsItAfterAsking();
    void lastGameWaitsForTheNextStart();
    void keptGameThatCannotBeReadIsReportedAndANewGameBegins();
    void keptFullBoardEntersItsResultAtTheNextStart();
    void ballSetIsDrawnAndKept();
};

namespace {

// A scoring move on the 9 x 9 board: the fifth ball of a row, with a ball
// left over so that the board is not cleared (which would end the streak).
void scoringMove(Rig &rig)
{
    rig.setBoard({"2222.....", ".........", ".........", ".........", "3........", ".........",
                  ".........", ".........", "........2"});
    rig.click(8, 8);
    rig.click(4, 0);
    QVERIFY(rig.e().state().Score > 0);
}

SetupStatistics stored(Rig &rig, const GameEngine &setup)
{
    SettingsStore store(rig.storeFile());
    return readStatistics(store, setup);
}

} // namespace

void TestPlayerRecord::initTestCase()
{
    // the kept game goes to a data folder of the test's own
    static QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
}

// A new game, a load or a new setup that gives up a game counts it once a
// move was made in it, under the setup it was played on; a game that ends
// counts as well; a game given up before any move does not.
void TestPlayerRecord::gamesCountWhenTheyEndOrAreGivenUpAfterAMove()
{
    Rig rig;
    rig.start();
    GameEngine &e = rig.e();
    rig.window->menu()->restartAction->trigger();
    QCOMPARE(stored(rig, e).games, 0);

    scoringMove(rig);
    const int32_t first = e.state().Score;
    // the setBoard above made the board 9 x 9 again: the default setup
    rig.window->menu()->restartAction->trigger();
    SetupStatistics s = stored(rig, e);
    QCOMPARE(s.games, 1);
    QCOMPARE(s.best, first);
    QCOMPARE(s.bestStreak, 1);

    // a load after a move
    const QString file = rig.store.filePath(QStringLiteral("g.qvs"));
    saveSavedGame(file, SavedGame::fromEngine(e));
    scoringMove(rig);
    answerFileDialog(file);
    rig.window->menu()->loadAction->trigger();
    QCOMPARE(stored(rig, e).games, 2);

    // the end of a game
    testState(e).Score = 77;
    whenShown<BestResultsDialog>([](BestResultsDialog *d) { d->okButton()->click(); });
    rig.session->GameOver();
    s = stored(rig, e);
    QCOMPARE(s.games, 3);
    QCOMPARE(s.best, 77);
    QCOMPARE(s.recent.back(), 77);

    // a new setup gives up the game on the old one
    scoringMove(rig);
    const int32_t last = e.state().Score;
    whenShown<GameSetupDialog>([](GameSetupDialog *d) {
        d->colorsBox()->setFocus();
        d->colorsBox()->selectAll();
        QTest::keyClicks(d->colorsBox(), QStringLiteral("7"));
        d->okButton()->click();
    });
    rig.window->menu()->gameSetupAction->trigger();
    QCOMPARE(e.state().NColors, 7);
    QCOMPARE(stored(rig, e).games, 0);
    testState(e).NColors = 6;
    s = stored(rig, e);
    QCOMPARE(s.games, 4);
    QCOMPARE(s.recent.back(), last);
}

// The dialog shows the current setup's figures and its chart; Clear asks,
// and only Yes erases the record.
void TestPlayerRecord::statisticsDialogShowsTheRecordAndClearsItAfterAsking()
{
    Rig rig;
    rig.start();
    {
        SettingsStore store(rig.storeFile());
        for (int32_t score : {10, 40, 25})
            recordGame(store, rig.e(), score, 2);
    }
    struct Shown {
        QString setup, games, mean, median, best, streak;
        std::vector<int32_t> chart, means;
        bool clearOn = false;
    } shown;
    whenShown<StatisticsDialog>([&](StatisticsDialog *d) {
        shown = {d->setupLabel()->text(), d->gamesLabel()->text(), d->meanLabel()->text(), d->medianLabel()->text(),
                 d->bestLabel()->text(), d->streakLabel()->text(), d->chart()->scores(), d->chart()->runningMeans(),
                 d->clearButton()->isEnabled()};
        // No keeps the record
        whenShown<QMessageBox>([](QMessageBox *box) { box->escapeButton()->click(); });
        d->clearButton()->click();
        shown.clearOn = shown.clearOn && d->gamesLabel()->text() == QStringLiteral("3");
        d->okButton()->click();
    });
    rig.window->menu()->statisticsAction->trigger();
    QCOMPARE(shown.setup, QStringLiteral("9x9 / 6 colors, put 3, get 5"));
    QCOMPARE(shown.games, QStringLiteral("3"));
    QCOMPARE(shown.mean, QStringLiteral("25"));
    QCOMPARE(shown.median, QStringLiteral("25"));
    QCOMPARE(shown.best, QStringLiteral("40"));
    QCOMPARE(shown.streak, QStringLiteral("2"));
    QCOMPARE(shown.chart, (std::vector<int32_t>{10, 40, 25}));
    QCOMPARE(shown.means, (std::vector<int32_t>{10, 25, 25}));
    QVERIFY(shown.clearOn);
    QCOMPARE(stored(rig, rig.e()).games, 3);

    QString after;
    whenShown<StatisticsDialog>([&](StatisticsDialog *d) {
        // the question's default is No: Yes must be chosen
        whenShown<QMessageBox>([](QMessageBox *box) {
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("&No"));
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QStringLiteral("&Yes"))
                    b->click();
        });
        d->clearButton()->click();
        after = d->gamesLabel()->text() + QLatin1Char(' ') + QString::number(d->chart()->scores().size());
        d->okButton()->click();
    });
    rig.window->menu()->statisticsAction->trigger();
    QCOMPARE(after, QStringLiteral("0 0"));
    QCOMPARE(stored(rig, rig.e()).games, 0);
}

// With "Continue last game" on, closing keeps the game and the next start
// brings back board, score, streak, setup and the queue; off, the next start
// begins a new game and nothing is kept.
void TestPlayerRecord::lastGameWaitsForTheNextStart()
{
    Rig rig;
    rig.start();
    const QString kept = rig.session->lastGameFile();
    QVERIFY(!kept.isEmpty());
    QFile::remove(kept);
    rig.window->menu()->continueGameAction->trigger();
    scoringMove(rig);
    GameEngine &e = rig.e();
    const BoardCodes board = e.state().Board;
    const int32_t score = e.state().Score;
    std::array<int32_t, 5> queue{};
    for (int k = 1; k <= 5; ++k)
        queue[std::size_t(k - 1)] = e.state().NextBalls[k];
    rig.window->close();
    QVERIFY(QFile::exists(kept));
    QCOMPARE(QSettings(rig.storeFile(), QSettings::IniFormat).value(QStringLiteral("Continue Game")).toString(),
             QStringLiteral("1"));

    rig.window.reset();
    rig.start();
    QVERIFY(rig.window->menu()->continueGameAction->isChecked());
    QCOMPARE(rig.e().state().Board, board);
    QCOMPARE(rig.e().state().Score, score);
    QCOMPARE(rig.e().state().Streak, 1);
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(rig.e().state().NextBalls[k], queue[std::size_t(k - 1)]);
    QCOMPARE(rig.window->panels()->scoreLabel()->text(), QString::number(score));

    // the resumed game given up counts, though no move was made since
    rig.window->menu()->restartAction->trigger();
    QCOMPARE(stored(rig, rig.e()).games, 1);

    // switched off: the kept game goes, and the next start is a new game
    rig.window->menu()->continueGameAction->trigger();
    QVERIFY(!QFile::exists(kept));
    scoringMove(rig);
    rig.window->close();
    QVERIFY(!QFile::exists(kept));
    rig.window.reset();
    rig.start();
    QCOMPARE(rig.e().state().Score, 0);
    // a new game without a move: given up, it does not count
    rig.window->menu()->restartAction->trigger();
    QCOMPARE(stored(rig, rig.e()).games, 1);
}

void TestPlayerRecord::keptGameThatCannotBeReadIsReportedAndANewGameBegins()
{
    Rig rig;
    rig.create();
    {
        SettingsStore store(rig.storeFile());
        store.WriteBool(QString(), QStringLiteral("Continue Game"), true);
    }
    const QString kept = rig.session->lastGameFile();
    QDir().mkpath(QFileInfo(kept).absolutePath());
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("120\r\n0\r\n-1\r\n9\r\n");
    file.close();
    rig.window.reset();

    QString told;
    answerErrorBox(&told);
    rig.start();
    QTRY_VERIFY(!told.isEmpty());
    QVERIFY2(told.startsWith(QStringLiteral("The last game cannot be continued: ")), qPrintable(told));
    QVERIFY(told.contains(QStringLiteral("(4)")));
    QCOMPARE(rig.e().state().Score, 0);
    QCOMPARE(ballsOn(rig.e()), rig.e().state().InitBalls);
}

// A game kept with its board full (the program stopped as the game ended)
// ends at the next start, and its score enters the best results.
void TestPlayerRecord::keptFullBoardEntersItsResultAtTheNextStart()
{
    Rig rig;
    rig.create();
    {
        SettingsStore store(rig.storeFile());
        store.WriteBool(QString(), QStringLiteral("Continue Game"), true);
    }
    SavedGame full;
    full.Score = 55;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
            full.Board[c][r] = filler(c, r);
    QDir().mkpath(QFileInfo(rig.session->lastGameFile()).absolutePath());
    saveSavedGame(rig.session->lastGameFile(), full);
    rig.window.reset();

    whenShown<BestResultsDialog>([](BestResultsDialog *d) { d->okButton()->click(); });
    rig.start();
    QCOMPARE(SettingsStore(rig.storeFile()).ReadInteger(QStringLiteral("HS99356"), QStringLiteral("High Score0"), -1), 55);
    QCOMPARE(stored(rig, rig.e()).games, 1);
    QCOMPARE(rig.e().state().Score, 0);
}

// The set chosen draws every ball on the board at once (the square of the
// shapes fills the corner of its cell that a ball leaves white), and is
// kept for the next start.
void TestPlayerRecord::ballSetIsDrawnAndKept()
{
    Rig rig;
    rig.start();
    rig.window->setZoom(1);
    rig.setBoard({"1....", ".....", ".....", ".....", "....."});
    auto cornerOfBall = [&rig] {
        const QImage image = rig.window->board()->grab().toImage();
        const QRect cell = rig.window->board()->cellRect(0, 0);
        const qreal ratio = image.devicePixelRatio();
        // the pixel 2 across and 3 down in the 16 x 16 ball, which sits 2
        // pixels into its cell: outside every round ball, under the square
        const QPointF at = QPointF(cell.topLeft()) + QPointF(4.5, 5.5);
        return image.pixelColor(int(at.x() * ratio), int(at.y() * ratio)).lightness();
    };
    QVERIFY(cornerOfBall() > 200);
    QAction *shapes = rig.window->menu()->ballSetActions.at(2);
    shapes->trigger();
    QVERIFY(shapes->isChecked());
    QVERIFY2(cornerOfBall() < 100, qPrintable(QString::number(cornerOfBall())));
    rig.window->menu()->ballSetActions.at(1)->trigger();
    QVERIFY(cornerOfBall() > 200);
    rig.window->close();
    QCOMPARE(QSettings(rig.storeFile(), QSettings::IniFormat).value(QStringLiteral("Ball Set")).toString(),
             QStringLiteral("1"));
    rig.window.reset();
    rig.start();
    QVERIFY(rig.window->menu()->ballSetActions.at(1)->isChecked());
    QCOMPARE(rig.window->pictures().ballSet(), BallSet::Flat);
}

QUORVEL_TEST_CLASS(TestPlayerRecord)
#include "PlayerRecordTest.moc"
