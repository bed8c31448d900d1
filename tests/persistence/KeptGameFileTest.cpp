// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept between runs: its own file in the program's data folder,
// never written, read or removed through a link, moved aside when it cannot
// be read, taken by one copy at a time, and every failure with its reason.
#include "KeptGameFile.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class KeptGameFileTest : public testing::Test
{
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QString folder() const { return path("data/Quorvel"); }
    QString keptPath() const { return folder() + QStringLiteral("/Last game.qvs"); }

    static SavedGame someGame(int32_t score)
    {
        SavedGame game;
        game.Score = score;
        game.Board[4][4] = 2;
        game.NextBalls = {1, 2, 3, 0, 0};
        game.HasNextBalls = true;
        return game;
    }

    static QByteArray bytesOf(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    static void write(const QString &file, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QStringList entries() const { return QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot); }

    static std::string failureOf(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const SavedGameError &e) {
            return e.what();
        }
        return "(no failure)";
    }

    KeptGameFile::Taken take(KeptGameFile &kept)
    {
        return kept.take([this](const std::function<void()> &work) { m_store.locked(work); });
    }

    QTemporaryDir m_dir;
    SettingsStore m_store{m_dir.filePath(QStringLiteral("Quorvel.ini"))};
};

// A process number that no process has any more.
long deadProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return static_cast<long>(child);
}

} // namespace

// The game kept comes back whole; the copy that takes it holds it under a
// name of its own, so that a second start finds none, until it is kept
// again. The claim of a copy that stopped without keeping it is taken over.
TEST_F(KeptGameFileTest, OneCopyTakesTheGameAtATime)
{
    KeptGameFile kept(keptPath());
    kept.keep(someGame(70));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Last game.qvs")});

    const KeptGameFile::Taken first = take(kept);
    ASSERT_TRUE(first.game);
    EXPECT_EQ(first.game->format(), someGame(70).format());
    EXPECT_TRUE(first.failure.isEmpty());
    const KeptGameFile::Taken second = take(kept);
    EXPECT_FALSE(second.game);
    EXPECT_TRUE(second.failure.isEmpty());

    kept.keep(someGame(80));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Last game.qvs")});
    kept.forget();
    EXPECT_TRUE(entries().isEmpty());

    // a game taken and ended in this copy leaves no claim to come back
    kept.keep(someGame(85));
    ASSERT_TRUE(take(kept).game);
    kept.release();
    EXPECT_TRUE(entries().isEmpty());

    // left behind by a copy that crashed holding it
    const QString orphan = keptPath() + QStringLiteral(".taken-") + QString::number(deadProcess());
    write(orphan, QByteArray::fromStdString(someGame(90).format()));
    const KeptGameFile::Taken again = take(kept);
    ASSERT_TRUE(again.game);
    EXPECT_EQ(again.game->Score, 90);
    EXPECT_FALSE(QFile::exists(orphan));
    kept.forget();
    EXPECT_TRUE(entries().isEmpty());
}

// What cannot be read as a kept game is moved aside under a new name, never
// replaced, and the failure says why; a second one takes the next name.
TEST_F(KeptGameFileTest, UnreadableKeptFileIsMovedAside)
{
    KeptGameFile kept(keptPath());
    write(keptPath(), "120\r\n0\r\n-1\r\n9\r\n");
    const KeptGameFile::Taken bad = take(kept);
    EXPECT_FALSE(bad.game);
    EXPECT_NE(bad.failure.indexOf(QStringLiteral("(4)")), -1) << bad.failure.toStdString();
    EXPECT_EQ(bad.movedAside, keptPath() + QStringLiteral(".unreadable"));
    EXPECT_EQ(bytesOf(bad.movedAside), QByteArray("120\r\n0\r\n-1\r\n9\r\n"));

    write(keptPath(), "");
    const KeptGameFile::Taken empty = take(kept);
    EXPECT_FALSE(empty.game);
    EXPECT_EQ(empty.movedAside, keptPath() + QStringLiteral(".unreadable-2"));
    EXPECT_EQ(bytesOf(bad.movedAside), QByteArray("120\r\n0\r\n-1\r\n9\r\n"));
    EXPECT_FALSE(QFile::exists(keptPath()));
}

// A link in the kept place, or a data folder that is a link, leads to files
// that are not the program's: they are never read, written or removed.
TEST_F(KeptGameFileTest, LinksLeadNowhereTheGameGoes)
{
    const QString victim = path("elsewhere/victim.txt");
    write(victim, "precious\n");
    KeptGameFile kept(keptPath());

    // a link at start: refused, and moved aside as itself
    QDir().mkpath(folder());
    ASSERT_TRUE(QFile::link(victim, keptPath()));
    const KeptGameFile::Taken taken = take(kept);
    EXPECT_FALSE(taken.game);
    EXPECT_NE(taken.failure.indexOf(QStringLiteral("not a regular file")), -1) << taken.failure.toStdString();
    EXPECT_EQ(QFileInfo(taken.movedAside).symLinkTarget(), victim);

    // a link made while the program ran: the close moves it aside too
    ASSERT_TRUE(QFile::link(victim, keptPath()));
    kept.keep(someGame(10));
    EXPECT_FALSE(QFileInfo(keptPath()).isSymLink());
    EXPECT_EQ(bytesOf(keptPath()), QByteArray::fromStdString(someGame(10).format()));
    kept.forget();
    EXPECT_EQ(bytesOf(victim), QByteArray("precious\n"));

    // the data folder a link to another folder
    const QString other = path("elsewhere/folder");
    QDir().mkpath(other);
    write(other + QStringLiteral("/Last game.qvs"), QByteArray::fromStdString(someGame(20).format()));
    const QString linked = path("linked/Quorvel");
    QDir().mkpath(path("linked"));
    ASSERT_TRUE(QFile::link(other, linked));
    KeptGameFile throughLink(linked + QStringLiteral("/Last game.qvs"));
    EXPECT_EQ(failureOf([&] { throughLink.keep(someGame(30)); }),
              "Cannot create file " + throughLink.path().toStdString() + ": its folder is a link or not a folder");
    const KeptGameFile::Taken none = take(throughLink);
    EXPECT_FALSE(none.game);
    EXPECT_FALSE(none.failure.isEmpty());
    throughLink.forget();
    EXPECT_EQ(bytesOf(other + QStringLiteral("/Last game.qvs")), QByteArray::fromStdString(someGame(20).format()));
    EXPECT_EQ(QDir(other).entryList(QDir::Files), QStringList{QStringLiteral("Last game.qvs")});
    EXPECT_EQ(bytesOf(victim), QByteArray("precious\n"));
}

// Every failed write or removal names the file and the system's reason.
TEST_F(KeptGameFileTest, FailuresGiveTheReason)
{
    write(path("plain"), "a file where a folder should be");
    KeptGameFile underFile(path("plain/Quorvel/Last game.qvs"));
    EXPECT_EQ(failureOf([&] { underFile.keep(someGame(1)); }),
              "Cannot create file " + underFile.path().toStdString() + ": Not a directory");

    const QString disk = path("disk");
    QDir().mkpath(disk);
    const QByteArray where = QFile::encodeName(disk);
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    KeptGameFile onDisk(disk + QStringLiteral("/Quorvel/Last game.qvs"));
    onDisk.keep(someGame(2));
    const bool readOnly = ::mount("tmpfs", where.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    const std::string removal = failureOf([&] { onDisk.forget(); });
    const std::string write = failureOf([&] { onDisk.keep(someGame(3)); });
    ::umount2(where.constData(), MNT_DETACH);
    if (!readOnly)
        GTEST_SKIP() << "the tmpfs cannot be made read-only here";
    EXPECT_EQ(removal, "Cannot delete file " + onDisk.path().toStdString() + ": Read-only file system");
    EXPECT_EQ(write, "Cannot create file " + onDisk.path().toStdString() + ": Read-only file system");
}
