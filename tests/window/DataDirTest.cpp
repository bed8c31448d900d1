// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataDir.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestDataDir : public QObject
{
    Q_OBJECT

private slots:
    void filesBesideTheProgramComeFirst();
    void otherwiseTheInstalledFolder();
};

// In the build tree the help, sounds and music lie beside the program, and
// those are the ones it reads, whatever is installed.
void TestDataDir::filesBesideTheProgramComeFirst()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    QFile help(program.filePath(QStringLiteral("Quorv.html")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();

    QCOMPARE(findDataDir(program.path(), QStringLiteral("/usr/share/games/quorvel")), program.path() + '/');
    QCOMPARE(findDataDir(program.path() + '/', QStringLiteral("/usr/share/games/quorvel")), program.path() + '/');
}

// An installed program (in /usr/games) has nothing beside it and reads the
// installed data folder; a folder named Quorv.html is no help file.
void TestDataDir::otherwiseTheInstalledFolder()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    QCOMPARE(findDataDir(program.path(), QStringLiteral("/usr/share/games/quorvel")),
             QStringLiteral("/usr/share/games/quorvel/"));
    QVERIFY(QDir(program.path()).mkdir(QStringLiteral("Quorv.html")));
    QCOMPARE(findDataDir(program.path(), QStringLiteral("/opt/q/")), QStringLiteral("/opt/q/"));
    QVERIFY(installedDataDir().endsWith('/'));
    QVERIFY(QDir::isAbsolutePath(installedDataDir()));
}

QTEST_MAIN(TestDataDir)
#include "DataDirTest.moc"
