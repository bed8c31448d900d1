// SPDX-License-Identifier: GPL-3.0-or-later
// What a desktop program is expected to answer: Esc in every dialog, F1 with
// the dialog's own help, the desktop's keys for a new game and for quitting,
// and the signals by which a session ends it, which store the options as the
// window's close does.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "AboutBox.h"
#include "ExitSignals.h"
#include "HelpTopics.h"
#include "HelpViewer.h"
#include "MainMenu.h"
#include "SaveSchemeDialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextBrowser>

#include <csignal>

class TestDesktopHabits : public QObject
{
    Q_OBJECT

private slots:
    void escClosesEveryDialog_data();
    void escClosesEveryDialog();
    void f1OpensTheDialogsOwnTopic_data();
    void f1OpensTheDialogsOwnTopic();
    void desktopKeysRestartAndQuit();
    void exitSignalsStoreTheOptions_data();
    void exitSignalsStoreTheOptions();
    void exitSignalClosesAnOpenDialogFirst();
};

namespace {

QString storedText(Rig &rig, const char *name)
{
    return SettingsStore(rig.storeFile()).ReadText(QString(), QString::fromLatin1(name), QStringLiteral("missing"));
}

// Opens a dialog of the window and returns it, shown; the caller runs exec()
// through the command that shows it.
enum class Which { BestResults, About, Preferences, GameSetup, SaveScheme };

QDialog *dialogOf(Rig &rig, Which which)
{
    switch (which) {
    case Which::BestResults: return rig.window->bestResultsDialog();
    case Which::About: return rig.window->aboutBox();
    case Which::Preferences: return rig.window->preferencesDialog();
    case Which::GameSetup: return rig.window->gameSetupDialog();
    case Which::SaveScheme: return rig.window->gameSetupDialog()->saveSchemeDialog();
    }
    return nullptr;
}

} // namespace

void TestDesktopHabits::escClosesEveryDialog_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("result");
    // no Cancel: Esc is OK's
    QTest::newRow("Best results") << int(Which::BestResults) << int(QDialog::Accepted);
    QTest::newRow("About") << int(Which::About) << int(QDialog::Accepted);
    // a Cancel: Esc is Cancel's
    QTest::newRow("Preferences") << int(Which::Preferences) << int(QDialog::Rejected);
    QTest::newRow("Game setup") << int(Which::GameSetup) << int(QDialog::Rejected);
    QTest::newRow("Save scheme") << int(Which::SaveScheme) << int(QDialog::Rejected);
}

// Esc closes every dialog: as its Cancel where it has one, as its OK where
// it has none.
void TestDesktopHabits::escClosesEveryDialog()
{
    QFETCH(int, which);
    QFETCH(int, result);
    Rig rig;
    rig.start();
    QDialog *dialog = dialogOf(rig, Which(which));
    if (Which(which) == Which::BestResults)
        rig.window->bestResultsDialog()->prepareBestResults(rig.e().state());
    bool open = false;
    whenModal([&](QWidget *w) {
        open = w == dialog;
        // the key goes where a player's would: to the dialog's focused
        // control, or to the dialog while the focus has not reached it yet
        // (on a busy machine the main window's control may still hold it)
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == w ? focused : w, Qt::Key_Escape);
    });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    connect(&failsafe, &QTimer::timeout, dialog, [dialog] { dialog->done(99); });
    failsafe.start(5000);
    QCOMPARE(dialog->exec(), result);
    QVERIFY(open);
}

void TestDesktopHabits::f1OpensTheDialogsOwnTopic_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("topic");
    QTest::newRow("Best results") << int(Which::BestResults) << HelpTopic::BestResults;
    QTest::newRow("About") << int(Which::About) << HelpTopic::AboutBox;
    QTest::newRow("Preferences") << int(Which::Preferences) << HelpTopic::Preferences;
    QTest::newRow("Game setup") << int(Which::GameSetup) << HelpTopic::GameSetup;
    QTest::newRow("Save scheme") << int(Which::SaveScheme) << HelpTopic::SetupSchemes;
}

// F1 in each dialog opens the help at that dialog's own topic, each a
// different one.
void TestDesktopHabits::f1OpensTheDialogsOwnTopic()
{
    QFETCH(int, which);
    QFETCH(int, topic);
    Rig rig;
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_RUNTIME_DIR "/Quorv.html"), rig.program.filePath(QStringLiteral("Quorv.html"))));
    rig.start();
    QDialog *dialog = dialogOf(rig, Which(which));
    HelpViewer *help = rig.window->helpViewer();
    auto *browser = help->findChild<QTextBrowser *>(QStringLiteral("browser"));
    QString opened;
    whenModal([&](QWidget *w) {
        QTest::keyClick(w, Qt::Key_F1);
        opened = help->isVisible() ? browser->source().fragment() : QString();
        help->close();
        static_cast<QDialog *>(w)->done(QDialog::Rejected);
    });
    dialog->exec();
    QCOMPARE(opened, HelpViewer::anchorOf(topic));
    QVERIFY(!opened.isEmpty());
}

// Ctrl+N starts a new game as F2 does; Ctrl+Q closes the program as Alt+F4
// does, storing the options.
void TestDesktopHabits::desktopKeysRestartAndQuit()
{
    Rig rig;
    rig.start();
    QApplication::setActiveWindow(rig.window.get());
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    MainMenu *menu = rig.window->menu();
    QVERIFY(menu->restartAction->shortcuts().contains(QKeySequence(Qt::Key_F2)));
    QVERIFY(menu->exitAction->shortcuts().contains(QKeySequence(Qt::ALT | Qt::Key_F4)));

    rig.setBoard({"1111.....", "222......", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........3"});
    testState(rig.e()).Score = 40;
    QTest::keyClick(rig.window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(rig.e().state().Score, 0);
    QCOMPARE(ballsOn(rig.e()), rig.e().state().InitBalls);

    menu->showNextAction->trigger();
    QVERIFY(rig.window->isVisible());
    QTest::keyClick(rig.window.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!rig.window->isVisible());
    QCOMPARE(storedText(rig, "Show Next"), QStringLiteral("0"));
}

void TestDesktopHabits::exitSignalsStoreTheOptions_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// The signals by which a session or a terminal ends the program close it as
// its window's close does: the size and the options changed in the run are
// stored. The process goes on (its handler only reports the signal).
void TestDesktopHabits::exitSignalsStoreTheOptions()
{
    QFETCH(int, signalNumber);
    Rig rig;
    rig.start();
    ExitSignals watch({SIGTERM, SIGHUP, SIGINT});
    QVERIFY(watch.isWatching());
    connect(&watch, &ExitSignals::received, rig.window.get(), &MainWindow::closeFromOutside);
    rig.window->setZoom(1);
    rig.window->menu()->largerAction->trigger();
    rig.window->menu()->symbolsAction->trigger();
    QCOMPARE(storedText(rig, "Size"), QStringLiteral("missing"));

    QVERIFY(::raise(signalNumber) == 0);
    QTRY_VERIFY(!rig.window->isVisible());
    QCOMPARE(storedText(rig, "Size"), QStringLiteral("150"));
    QCOMPARE(storedText(rig, "Symbols"), QStringLiteral("1"));
}

// A signal while a dialog is open (one that blocks the window's close)
// cancels the dialog, and then the program closes and stores its options.
void TestDesktopHabits::exitSignalClosesAnOpenDialogFirst()
{
    Rig rig;
    rig.start();
    ExitSignals watch({SIGTERM});
    connect(&watch, &ExitSignals::received, rig.window.get(), &MainWindow::closeFromOutside);
    rig.window->setZoom(1);
    rig.window->menu()->largerAction->trigger();
    bool wasOpen = false;
    whenShown<GameSetupDialog>([&](GameSetupDialog *d) {
        wasOpen = d->isVisible();
        ::raise(SIGTERM);
    });
    rig.window->menu()->gameSetupAction->trigger();
    QVERIFY(wasOpen);
    QVERIFY(!rig.window->gameSetupDialog()->isVisible());
    QTRY_VERIFY(!rig.window->isVisible());
    QCOMPARE(storedText(rig, "Size"), QStringLiteral("150"));
}

QUORVEL_TEST_CLASS(TestDesktopHabits)
#include "DesktopHabitsTest.moc"
#include "EngineTestAccess.h"
