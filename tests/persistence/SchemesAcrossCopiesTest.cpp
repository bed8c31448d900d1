// SPDX-License-Identifier: GPL-3.0-or-later
// Setup schemes shared by two running copies of the program, and a copy
// killed in the middle of a delete.
#include "SettingsStore.h"
#include "SetupSchemes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SchemesAcrossCopiesTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.path() + QStringLiteral("/Bramwick/Quorvel.ini"); }

    // The other copy: one command of the store tool.
    QString other(const QStringList &arguments) const
    {
        QProcess tool;
        tool.start(QStringLiteral(STORE_TOOL), arguments);
        if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
            return QStringLiteral("<tool failed: %1>").arg(QString::fromLocal8Bit(tool.readAllStandardError()));
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

    QTemporaryDir m_dir;
};

// Each copy has Game Setup open with the list it read then. A scheme saved
// by one copy is kept when the other saves its own, and a delete removes
// the scheme that the player chose, found by its name, not the one that now
// stands at the number the stale list showed.
TEST_F(SchemesAcrossCopiesTest, StaleListsNeitherOverwriteNorDeleteTheWrongScheme)
{
    SettingsStore store(path());
    SetupSchemes mine(store);
    const QStringList shownToMe = mine.names(); // empty, as the dialog opened
    ASSERT_TRUE(shownToMe.isEmpty());

    ASSERT_EQ(other({QStringLiteral("save-scheme"), path(), QStringLiteral("FromB"), QStringLiteral("5")}), QString());
    EXPECT_EQ(mine.saveAs(QStringLiteral("FromA"), {7, 9, 5, 3, 6, 3}), 1);
    EXPECT_EQ(mine.names(), (QStringList{QStringLiteral("FromB"), QStringLiteral("FromA")}));
    EXPECT_EQ(mine.value(0, SetupSchemes::Value::Width, 0), 5);
    EXPECT_EQ(mine.value(1, SetupSchemes::Value::Width, 0), 7);

    // Both lists show [Big board, FromA, Third]; the other copy deletes
    // "Big board", then this one, whose list is stale, deletes "FromA",
    // which it shows as number 1, where "Third" now stands.
    ASSERT_EQ(other({QStringLiteral("delete-scheme"), path(), QStringLiteral("0"), QStringLiteral("FromB")}),
              QStringLiteral("0"));
    EXPECT_EQ(mine.remove(0, QStringLiteral("FromA")), 0);
    mine.saveAs(QStringLiteral("Big board"), {10, 10, 5, 3, 6, 3});
    mine.saveAs(QStringLiteral("FromA"), {6, 6, 4, 3, 6, 3});
    mine.saveAs(QStringLiteral("Third"), {4, 4, 3, 2, 3, 2});
    const QStringList stale = mine.names();
    ASSERT_EQ(stale, (QStringList{QStringLiteral("Big board"), QStringLiteral("FromA"), QStringLiteral("Third")}));
    ASSERT_EQ(other({QStringLiteral("delete-scheme"), path(), QStringLiteral("0"), QStringLiteral("Big board")}),
              QStringLiteral("0"));
    EXPECT_EQ(mine.remove(stale.indexOf(QStringLiteral("FromA")), QStringLiteral("FromA")), 0);
    EXPECT_EQ(mine.names(), QStringList{QStringLiteral("Third")});
    EXPECT_EQ(mine.value(0, SetupSchemes::Value::Width, 0), 4);

    // a scheme that the other copy deleted is reported gone; nothing else goes
    EXPECT_EQ(mine.remove(0, QStringLiteral("Big board")), -1);
    EXPECT_EQ(mine.names(), QStringList{QStringLiteral("Third")});
    // a name saved again in another letter case replaces that scheme
    EXPECT_EQ(mine.saveAs(QStringLiteral("THIRD"), {5, 5, 3, 2, 3, 2}), 0);
    EXPECT_EQ(mine.names(), QStringList{QStringLiteral("THIRD")});
}

// A copy killed at any moment of deleting the first of many schemes leaves
// every scheme listed: the file holds the list from before the delete or
// the one after it, never a gap.
TEST_F(SchemesAcrossCopiesTest, KillInTheMiddleOfADeleteLosesNoScheme)
{
    constexpr int kSchemes = 3000;
    {
        QDir().mkpath(m_dir.path() + QStringLiteral("/Bramwick"));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int n = 0; n < kSchemes; ++n)
            file.write(QStringLiteral("[Setup%1]\n.section=\nName=S%1\nWidth=9\nHeight=9\nGet=5\nPut=3\nColors=6\nInitBalls=3\n\n")
                           .arg(n)
                           .toUtf8());
    }
    QFile::copy(path(), path() + QStringLiteral(".orig"));
    auto restore = [&] {
        QFile::remove(path());
        QFile::copy(path() + QStringLiteral(".orig"), path());
    };
    const QStringList arguments{QStringLiteral("delete-scheme"), path(), QStringLiteral("0"), QStringLiteral("S0")};

    // how long a whole delete takes here at best, so that the kills fall
    // within it even when the machine is busy
    qint64 whole = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        restore();
        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(other(arguments), QStringLiteral("0"));
        whole = std::min(whole, std::max<qint64>(timer.elapsed(), 5));
    }

    // the kills keep coming until enough of them fell in the middle of the
    // work; a kill that came too late narrows the span they are drawn from,
    // since a machine that has quietened finishes sooner than it measured
    std::mt19937 random(20261216);
    double span = static_cast<double>(whole) * 1000.0;
    constexpr int kInterrupted = 60;
    int interrupted = 0;
    for (int round = 0; round < 400 && interrupted < kInterrupted; ++round) {
        SCOPED_TRACE(round);
        restore();
        QProcess copy;
        copy.start(QStringLiteral(STORE_TOOL), arguments);
        ASSERT_TRUE(copy.waitForStarted());
        std::uniform_real_distribution<double> moment(0.0, span);
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(static_cast<pid_t>(copy.processId()), SIGKILL);
        copy.waitForFinished(20000);
        if (copy.exitStatus() == QProcess::CrashExit)
            ++interrupted;
        else
            span *= 0.8;

        SettingsStore store(path());
        const QStringList names = SetupSchemes(store).names();
        const int first = names.size() == kSchemes ? 0 : 1;
        ASSERT_EQ(names.size(), kSchemes - first) << "schemes were lost";
        for (int n = 0; n < names.size(); ++n) {
            ASSERT_EQ(names[n], QStringLiteral("S%1").arg(n + first));
            ASSERT_EQ(SetupSchemes(store).value(n, SetupSchemes::Value::InitBalls, -1), 3);
        }
    }
    // enough of the kills came in the middle of the work
    EXPECT_EQ(interrupted, kInterrupted);
    // what a killed copy was writing does not stay in the folder
    SettingsStore(path()).WriteInteger(QString(), QStringLiteral("Top"), 1);
    QStringList left = QDir(m_dir.path() + QStringLiteral("/Bramwick")).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("Quorvel.ini.orig"));
    EXPECT_EQ(left, QStringList{QStringLiteral("Quorvel.ini")});
}

} // namespace
