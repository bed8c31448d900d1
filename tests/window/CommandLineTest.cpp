// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void savedGameIsTheOnePositionalArgument_data();
    void savedGameIsTheOnePositionalArgument();
    void programPrintsAndExits_data();
    void programPrintsAndExits();
};

void TestCommandLine::savedGameIsTheOnePositionalArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("savedGame");
    QTest::newRow("none") << QStringList{"quorvel"} << QString();
    QTest::newRow("relative") << QStringList{"quorvel", "game.qvs"} << QStringLiteral("game.qvs");
    QTest::newRow("spaces") << QStringList{"quorvel", "/tmp/my games/a.qvs"} << QStringLiteral("/tmp/my games/a.qvs");
    QTest::newRow("after --") << QStringList{"quorvel", "--", "-odd.qvs"} << QStringLiteral("-odd.qvs");
}

// A file named on the command line is the saved game to open, given as it was typed.
void TestCommandLine::savedGameIsTheOnePositionalArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, savedGame);
    QCOMPARE(readCommandLine(arguments).savedGame, savedGame);
}

void TestCommandLine::programPrintsAndExits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("stdoutHas");
    QTest::addColumn<QStringList>("stderrHas");
    // the program started with a display (the offscreen one), or with none
    // at all as in a terminal over ssh: xcb with no DISPLAY
    QTest::addColumn<bool>("display");
    QTest::addColumn<QString>("language");
    const QStringList version{QStringLiteral("Quorvel " QUORVEL_VERSION "\n")};
    const QStringList help{"Usage:", "[FILE]", "--help", "--version", "A saved game (.qvs) to open."};
    const QString en = QStringLiteral("en");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QStringList() << true << en;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QStringList() << true << en;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << QStringList() << true << en;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help << QStringList() << true << en;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << QStringList()
                                    << QStringList{"Unknown option 'bogus'"} << true << en;
    QTest::newRow("two files") << QStringList{"a.qvs", "b.qvs"} << 1 << QStringList()
                               << QStringList{"Quorvel: Only one saved game can be opened.\n"} << true << en;
    QTest::newRow("--version, no display") << QStringList{"--version"} << 0 << version << QStringList() << false
                                           << en;
    QTest::newRow("-v, no display") << QStringList{"-v"} << 0 << version << QStringList() << false << en;
    QTest::newRow("--help, no display") << QStringList{"--help"} << 0 << help << QStringList() << false << en;
    QTest::newRow("--help-all, no display") << QStringList{"--help-all"} << 0 << help << QStringList() << false
                                            << en;
    QTest::newRow("--help in German, no display")
        << QStringList{"--help"} << 0 << QStringList{"[FILE]", "Ein gespeichertes Spiel (.qvs), das geöffnet wird."}
        << QStringList() << false << QStringLiteral("de");
    QTest::newRow("two files, no display") << QStringList{"a.qvs", "b.qvs"} << 1 << QStringList()
                                           << QStringList{"Quorvel: Only one saved game can be opened.\n"} << false
                                           << en;
    // Qt's own window options are no -r, -e, -v...: nothing is printed for
    // -reverse, and the reading with the window's application refuses only
    // the option that is wrong
    QTest::newRow("-reverse is no -v") << QStringList{"-reverse", "--bogus"} << 1 << QStringList()
                                       << QStringList{"Unknown option 'bogus'"} << true << en;
}

// The real program answers --help and --version, and refuses a wrong command
// line, before any window opens.
void TestCommandLine::programPrintsAndExits()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, stdoutHas);
    QFETCH(QStringList, stderrHas);
    QFETCH(bool, display);
    QFETCH(QString, language);

    // a fresh settings folder, so that a program that wrongly starts a game
    // touches nobody's settings
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), display ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    if (!display) {
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LANG"), language == QStringLiteral("de") ? QStringLiteral("de_DE.UTF-8")
                                                                                : QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program went on running");
    }
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // a program that cannot reach a display aborts, which is no answer
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(err));
    QCOMPARE(program.exitCode(), exitCode);
    for (const QString &text : stdoutHas)
        QVERIFY2(out.contains(text), qPrintable(QStringLiteral("standard output lacks \"%1\":\n%2").arg(text, out)));
    for (const QString &text : stderrHas)
        QVERIFY2(err.contains(text), qPrintable(QStringLiteral("standard error lacks \"%1\":\n%2").arg(text, err)));
    if (stdoutHas.isEmpty())
        QCOMPARE(out, QString());
}

QTEST_MAIN(TestCommandLine)
#include "CommandLineTest.moc"
