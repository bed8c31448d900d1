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
    const QStringList version{QStringLiteral("Quorvel " QUORVEL_VERSION "\n")};
    const QStringList help{"Usage:", "[FILE]", "--help", "--version", "A saved game (.qvs) to open."};
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QStringList();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QStringList();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << QStringList();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help << QStringList();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << QStringList()
                                    << QStringList{"Unknown option 'bogus'"};
    QTest::newRow("two files") << QStringList{"a.qvs", "b.qvs"} << 1 << QStringList()
                               << QStringList{"Quorvel: Only one saved game can be opened.\n"};
}

// The real program answers --help and --version, and refuses a wrong command
// line, before any window opens.
void TestCommandLine::programPrintsAndExits()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, stdoutHas);
    QFETCH(QStringList, stderrHas);

    // a fresh settings folder, so that a program that wrongly starts a game
    // touches nobody's settings
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program went on running");
    }
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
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
