// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on a real file system that is full, or nearly: every
// write the program makes either lands whole or leaves the old file byte
// for byte as it was, and a failure says so, naming the file and the
// system's reason.
#include "EngineStore.h"
#include "BestResults.h"
#include "EngineTestAccess.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"
#include "SetupSchemes.h"
#include "TestGame.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr int kPage = 4096;
constexpr int kSchemes = 40;

// A tmpfs of a few pages, mounted for the test and removed after it.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &where) : m_where(QFile::encodeName(where))
    {
        m_mounted = ::mount("tmpfs", m_where.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            "size=96k,nr_inodes=64,mode=0700")
            == 0;
        if (!m_mounted)
            m_why = std::strerror(errno);
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_where.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    std::string why() const { return m_why; }

    // Fills the disk so that exactly `pages` pages stay free.
    void leaveFree(int pages)
    {
        QFile::remove(filler());
        struct statvfs fs {};
        ASSERT_EQ(::statvfs(m_where.constData(), &fs), 0);
        const qint64 free = static_cast<qint64>(fs.f_bavail) * static_cast<qint64>(fs.f_bsize);
        ASSERT_GE(free, pages * kPage);
        QFile fill(filler());
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly));
        const QByteArray block(kPage, 'f');
        for (qint64 left = free - pages * kPage; left > 0; left -= kPage)
            ASSERT_EQ(fill.write(block), kPage);
        fill.close();
        ASSERT_EQ(::statvfs(m_where.constData(), &fs), 0);
        ASSERT_EQ(static_cast<qint64>(fs.f_bavail), pages);
    }
    void empty() { QFile::remove(filler()); }

private:
    QString filler() const { return QFile::decodeName(m_where) + QStringLiteral("/filler"); }

    QByteArray m_where;
    bool m_mounted = false;
    std::string m_why;
};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Action
{
    const char *what;
    std::function<void(SettingsStore &)> run;
    // whether the file holds what run stored
    std::function<bool(const QString &path)> landed;
};

TEST(FullDiskTest, EveryWriteLandsWholeOrLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    SmallDisk disk(mountPoint);
    if (!disk.mounted())
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << disk.why()
                     << "); the test needs the right to mount file systems";
    const QString path = mountPoint + QStringLiteral("/Bramwick/Quorvel.ini");

    // Close the window: the options and the setup in one save.
    auto close = [](SettingsStore &store) {
        ProgramSettings settings(store);
        TestGame game;
        testState(game.engine).BWidth = 7;
        store.batch([&] {
            settings.setWindowTop(123);
            settings.setWindowLeft(45);
            settings.setOption(ProgramSettings::Option::Music, false);
            settings.writeSetup(game.engine);
            settings.setWindowSize(150);
        });
    };
    auto closed = [](const QString &path) {
        QSettings file(path, QSettings::IniFormat);
        return file.value(QStringLiteral("Top")).toString() == QStringLiteral("123")
            && file.value(QStringLiteral("BWidth")).toString() == QStringLiteral("7");
    };
    // Game over with a name: the result enters the table.
    auto gameOver = [](SettingsStore &store) {
        TestGame game;
        testState(game.engine).Score = 250;
        testState(game.engine).PlayerName = "Ann";
        enterBestResultInto(store, game.engine);
    };
    auto entered = [](const QString &path) {
        QSettings file(path, QSettings::IniFormat);
        return file.value(QStringLiteral("HS99356/HS Player0")).toString() == QStringLiteral("Ann");
    };
    // A scheme saved from Game Setup.
    auto saveScheme = [](SettingsStore &store) { SetupSchemes(store).saveAs(QStringLiteral("Newest"), {8, 8, 5, 3, 6, 4}); };
    auto saved = [](const QString &path) {
        QSettings file(path, QSettings::IniFormat);
        return file.value(QStringLiteral("Setup%1/Name").arg(kSchemes)).toString() == QStringLiteral("Newest");
    };
    const Action actions[] = {{"close", close, closed}, {"game over", gameOver, entered}, {"scheme save", saveScheme, saved}};

    for (const Action &action : actions) {
        for (int pages = 0; pages <= 3; ++pages) {
            SCOPED_TRACE(std::string(action.what) + ", free pages: " + std::to_string(pages));
            disk.empty();
            QFile::remove(path);
            QByteArray before;
            {
                // some 4.5 KB of settings: two pages
                SettingsStore store(path);
                SetupSchemes schemes(store);
                for (int n = 0; n < kSchemes; ++n)
                    schemes.saveAs(QStringLiteral("Scheme number %1 with a longer name").arg(n), {9, 9, 5, 3, 6, 3});
                before = bytesOf(path);
            }
            ASSERT_GT(before.size(), kPage);
            disk.leaveFree(pages);

            SettingsStore store(path);
            std::optional<std::string> failure;
            try {
                action.run(store);
            } catch (const StoreError &e) {
                failure = e.what();
            }
            const QByteArray after = bytesOf(path);
            if (failure) {
                EXPECT_EQ(after, before) << "a failed write changed the file";
                const std::string where = " in " + path.toStdString() + ": " + std::strerror(ENOSPC);
                EXPECT_NE(failure->find(where), std::string::npos) << *failure;
            } else {
                EXPECT_TRUE(action.landed(path)) << "a write reported as done did not land";
                // every scheme is still there
                SettingsStore again(path);
                EXPECT_GE(SetupSchemes(again).names().size(), kSchemes);
            }
            // With no page free nothing can be written at all; with three,
            // a file of two pages always fits.
            if (pages == 0) {
                EXPECT_TRUE(failure.has_value());
            }
            if (pages == 3) {
                EXPECT_FALSE(failure.has_value()) << *failure;
            }
            // nothing is left behind beside the file
            disk.empty();
            const QStringList left = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden);
            EXPECT_EQ(left, QStringList{QStringLiteral("Quorvel.ini")});
        }
    }
}

} // namespace
