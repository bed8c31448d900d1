// SPDX-License-Identifier: GPL-3.0-or-later
#include "HangGuard.h"
#include "RegularFile.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <sys/mman.h>
#include <sys/resource.h>
#include <tuple>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SettingsStoreTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.path() + QStringLiteral("/Bramwick/Quorvel.ini"); }

    // Replaces the file's text as another tool would.
    void writeFile(const QByteArray &text) const
    {
        QDir().mkpath(m_dir.path() + QStringLiteral("/Bramwick"));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // A store error's text: what failed, in which file, and why.
    std::string inFile(const std::string &text, const std::string &reason = std::string()) const
    {
        return text + " in " + path().toStdString() + (reason.empty() ? std::string() : ": " + reason);
    }

    QByteArray fileText() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

template <typename F>
std::string storeErrorOf(F operation)
{
    try {
        operation();
    } catch (const StoreError &e) {
        return e.what();
    }
    return "(no error)";
}

// Root reads and writes every file whatever its mode; for as long as this
// lives, the calling thread may not, as a player's program may not.
class WithoutOverridingFileModes
{
public:
    WithoutOverridingFileModes()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_changed = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutOverridingFileModes()
    {
        if (m_changed)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutOverridingFileModes(const WithoutOverridingFileModes &) = delete;
    WithoutOverridingFileModes &operator=(const WithoutOverridingFileModes &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_changed = false;
};

TEST_F(SettingsStoreTest, DefaultPathIsTheUsersConfigurationFolder)
{
    EXPECT_EQ(SettingsStore::defaultPath(),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                  + QStringLiteral("/Bramwick/Quorvel.ini"));

    // Without a usable home there is no path: nothing is written elsewhere.
    const QByteArray home = qgetenv("HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    struct Case { const char *home; const char *configHome; QString expected; };
    const QString dir = m_dir.path();
    const Case cases[] = {
        {nullptr, nullptr, QString()},
        {"/", nullptr, QString()},
        {"relative/home", nullptr, QString()},
        {"/no/such/home", nullptr, QString()},
        {nullptr, "relative/config", QString()},
        {nullptr, "/cfg/", QStringLiteral("/cfg/Bramwick/Quorvel.ini")},
        {"DIR", "relative/config", dir + QStringLiteral("/.config/Bramwick/Quorvel.ini")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.home ? c.home : "(unset)") + " " + (c.configHome ? c.configHome : "(unset)"));
        if (c.home)
            qputenv("HOME", std::strcmp(c.home, "DIR") == 0 ? QFile::encodeName(dir) : QByteArray(c.home));
        else
            qunsetenv("HOME");
        if (c.configHome)
            qputenv("XDG_CONFIG_HOME", c.configHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(SettingsStore::defaultPath(), c.expected);
    }
    qputenv("HOME", home);
    if (configHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome);
}

// What keeps the settings from being kept is said at start, with the file
// and the reason; the store then runs on defaults, writes fail with the
// same reason, and nothing on disk changes.
TEST_F(SettingsStoreTest, StartSaysWhySettingsCannotBeKept)
{
    const QString loop = m_dir.filePath(QStringLiteral("loop"));
    ASSERT_TRUE(QFile::link(loop, loop));
    struct Case { const char *what; QString path; QString refusal; std::string writeError; };
    const Case cases[] = {
        {"no home", QString(),
         QStringLiteral("Quorvel cannot keep its settings: there is no usable home folder (HOME) to keep them in"),
         "Failed to create key Setup0: there is no home folder to keep them in"},
        {"folder in a link loop", loop + QStringLiteral("/Quorvel.ini"),
         QStringLiteral("The settings folder %1 cannot be made: %2; Quorvel cannot keep its settings")
             .arg(loop, QString::fromLocal8Bit(std::strerror(ELOOP))),
         "Failed to create key Setup0 in " + loop.toStdString() + "/Quorvel.ini: " + std::strerror(ELOOP)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SettingsStore store(c.path);
        EXPECT_EQ(store.refusal(), c.refusal);
        EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("NPut"), 3), 3);
        EXPECT_EQ(storeErrorOf([&] { store.CreateSection(QStringLiteral("Setup0")); }), c.writeError);
    }
    EXPECT_EQ(QFileInfo(loop).symLinkTarget(), loop);

    // A file the player's account may not read is never written over.
    writeFile("[General]\nNPut=4\n");
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::Permissions()));
    {
        const WithoutOverridingFileModes asPlayer;
        SettingsStore store(path());
        const std::string denied = std::strerror(EACCES);
        EXPECT_EQ(store.refusal(), QStringLiteral("The settings file %1 cannot be read: %2; Quorvel runs on its "
                                                  "default settings and leaves the file as it is")
                                       .arg(path(), QString::fromStdString(denied)));
        EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("NPut"), 3), 3);
        EXPECT_EQ(storeErrorOf([&] { store.WriteInteger(QString(), QStringLiteral("NPut"), 5); }),
                  inFile("Failed to create key", denied));
    }
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(fileText(), QByteArray("[General]\nNPut=4\n"));
}

// A lock file left empty by a copy that died is taken over, not waited on
// until the wait runs out (after which the write would go ahead beside it).
TEST_F(SettingsStoreTest, EmptyLockFileLeftBehindIsTakenOver)
{
    SettingsStore store(path());
    QFile lock(path() + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    store.WriteInteger(QString(), QStringLiteral("NPut"), 4);
    EXPECT_FALSE(lock.exists());
    EXPECT_EQ(SettingsStore(path()).ReadInteger(QString(), QStringLiteral("NPut"), 3), 4);
}

// The files that keep a lock's takeover to one copy, left by a copy killed
// in the middle of a takeover (at any level), are cleared by the next write
// when their owner is gone; a live owner's stays.
TEST_F(SettingsStoreTest, TakeoverFilesOfDeadCopiesAreCleared)
{
    SettingsStore store(path());
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    auto leave = [&](const QString &name, qint64 pid) {
        QFile file(path() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(pid) + "\nquorvel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    };
    leave(QStringLiteral(".lock.rmlock.rmlock"), deadPid);
    leave(QStringLiteral(".lock.rmlock.rmlock.rmlock"), deadPid);
    leave(QStringLiteral(".lock.rmlock"), QCoreApplication::applicationPid());
    store.WriteInteger(QString(), QStringLiteral("NPut"), 4);
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral(".lock.rmlock.rmlock")));
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral(".lock.rmlock.rmlock.rmlock")));
    EXPECT_TRUE(QFile::exists(path() + QStringLiteral(".lock.rmlock")));
    EXPECT_EQ(SettingsStore(path()).ReadInteger(QString(), QStringLiteral("NPut"), 3), 4);
}

// A lock that a live copy holds is waited for, however long it has been
// held: the two copies' changes follow one another and neither is lost.
TEST_F(SettingsStoreTest, LockOfALiveCopyIsWaitedFor)
{
    SettingsStore store(path());
    store.WriteInteger(QStringLiteral("Count"), QStringLiteral("N"), 0);
    QProcess other;
    other.start(QStringLiteral(STORE_TOOL), {QStringLiteral("add-slowly"), path(), QStringLiteral("Count"),
                                             QStringLiteral("N"), QStringLiteral("1500")});
    ASSERT_TRUE(other.waitForReadyRead(10000));
    ASSERT_EQ(other.readLine().trimmed(), QByteArray("held"));
    // well past the time after which a lock left empty counts as stale
    ::usleep(400000);
    store.locked([&] {
        store.WriteInteger(QStringLiteral("Count"), QStringLiteral("N"),
                           store.ReadInteger(QStringLiteral("Count"), QStringLiteral("N"), 0) + 1);
    });
    ASSERT_TRUE(other.waitForFinished(10000));
    EXPECT_EQ(other.exitCode(), 0);
    EXPECT_EQ(SettingsStore(path()).ReadInteger(QStringLiteral("Count"), QStringLiteral("N"), 0), 2);
}

// The first run meets an empty store: the file is made and every read gives
// its default.
TEST_F(SettingsStoreTest, FirstRunCreatesTheFileAndReadsDefaults)
{
    SettingsStore store(path());
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("Anim Speed"), 50), 50);
    EXPECT_TRUE(store.ReadBool(QString(), QStringLiteral("Show Next"), true));
    EXPECT_EQ(store.ReadText(QStringLiteral("HS99356"), QStringLiteral("HS Player0"), QStringLiteral("Nobody")),
              QStringLiteral("Nobody"));
    EXPECT_FALSE(store.SectionExists(QStringLiteral("Setup0")));
    EXPECT_TRUE(store.SectionExists(QString()));
}

// Every value is kept as text: integers in decimal, booleans as 1 and 0, and
// texts come back exactly, whatever characters the INI file must escape.
TEST_F(SettingsStoreTest, ValuesComeBackAsWritten)
{
    const QString texts[] = {
        QStringLiteral("plain"), QStringLiteral("a, b"), QStringLiteral("x=y"),
        QStringLiteral("@at the start"), QStringLiteral("; not a comment"), QStringLiteral("#hash"),
        QStringLiteral("two\nlines"), QStringLiteral("\"quoted\""), QStringLiteral("back\\slash"),
        QStringLiteral("C:\\Music\\Clouds.mid"), QString::fromUtf8("Zoë Ångström"), QStringLiteral("  blanks  "),
        QStringLiteral("[Setup0]"),
    };
    {
        SettingsStore store(path());
        int k = 0;
        for (const QString &text : texts)
            store.WriteText(QStringLiteral("Texts"), QStringLiteral("T%1").arg(k++), text);
        store.WriteInteger(QString(), QStringLiteral("Top"), -12);
        store.WriteBool(QString(), QStringLiteral("Music"), true);
        store.WriteBool(QString(), QStringLiteral("Sound"), false);
    }
    SettingsStore store(path());
    int k = 0;
    for (const QString &text : texts)
        EXPECT_EQ(store.ReadText(QStringLiteral("Texts"), QStringLiteral("T%1").arg(k++), QString()), text);
    EXPECT_EQ(store.ReadText(QString(), QStringLiteral("Top"), QString()), QStringLiteral("-12"));
    EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("Top"), 0), -12);
    EXPECT_EQ(store.ReadText(QString(), QStringLiteral("Music"), QString()), QStringLiteral("1"));
    EXPECT_EQ(store.ReadText(QString(), QStringLiteral("Sound"), QString()), QStringLiteral("0"));
    EXPECT_FALSE(store.ReadBool(QString(), QStringLiteral("Sound"), true));
}

// Stored texts are read by the integer and boolean rules; a text that is no
// number gives the default, and a text ends at its first NUL.
TEST_F(SettingsStoreTest, StoredTextsFollowTheReadingRules)
{
    SettingsStore store(path());
    const QString top;
    store.WriteText(top, QStringLiteral("Anim Speed"), QStringLiteral("0x1E"));
    EXPECT_EQ(store.ReadInteger(top, QStringLiteral("Anim Speed"), 50), 30);
    store.WriteText(top, QStringLiteral("Anim Speed"), QStringLiteral("42 "));
    EXPECT_EQ(store.ReadInteger(top, QStringLiteral("Anim Speed"), 50), 50);
    store.WriteText(top, QStringLiteral("Show Next"), QStringLiteral("2"));
    EXPECT_TRUE(store.ReadBool(top, QStringLiteral("Show Next"), false));
    store.WriteText(top, QStringLiteral("Show Next"), QStringLiteral("yes"));
    EXPECT_TRUE(store.ReadBool(top, QStringLiteral("Show Next"), true));

    QString withNul = QStringLiteral("12");
    withNul.append(QChar(0)).append(QStringLiteral("34"));
    store.WriteText(top, QStringLiteral("NPut"), withNul);
    EXPECT_EQ(store.ReadText(top, QStringLiteral("NPut"), QString()), QStringLiteral("12"));
    EXPECT_EQ(store.ReadInteger(top, QStringLiteral("NPut"), 3), 12);
    // a text that begins with NUL is the empty text
    store.WriteText(top, QStringLiteral("NPut"), QString(QChar(0)) + QStringLiteral("34"));
    EXPECT_EQ(store.ReadText(top, QStringLiteral("NPut"), QStringLiteral("default")), QString());
    EXPECT_EQ(store.ReadInteger(top, QStringLiteral("NPut"), 3), 3);

    // An empty value is the empty text, and no integer.
    store.WriteText(QStringLiteral("HS99356"), QStringLiteral("HS Player0"), QString());
    EXPECT_EQ(store.ReadText(QStringLiteral("HS99356"), QStringLiteral("HS Player0"), QStringLiteral("Nobody")),
              QString());
    EXPECT_EQ(store.ReadInteger(QStringLiteral("HS99356"), QStringLiteral("HS Player0"), 7), 7);
}

// A value that the file holds as anything but text fails the read with the
// value's name; writing text over it replaces it.
TEST_F(SettingsStoreTest, ValueThatIsNotTextFailsTheRead)
{
    writeFile("[General]\n"
              "NPut=@Variant(\\0\\0\\0\\x82\\0\\a)\n"
              "Top=@Rect(1 2 3 4)\n"
              "Left=@ByteArray(12)\n"
              "Anim Speed=5\n");
    SettingsStore store(path());
    {
        QSettings raw(path(), QSettings::IniFormat);
        raw.setValue(QStringLiteral("Music"), QStringList{QStringLiteral("1"), QStringLiteral("2")});
        raw.sync();
    }
    const QString top;
    EXPECT_EQ(storeErrorOf([&] { store.ReadInteger(top, QStringLiteral("NPut"), 3); }),
              inFile("Invalid data type for \'NPut\'"));
    EXPECT_EQ(storeErrorOf([&] { store.ReadInteger(top, QStringLiteral("Top"), 0); }),
              inFile("Invalid data type for \'Top\'"));
    EXPECT_EQ(storeErrorOf([&] { store.ReadText(top, QStringLiteral("Left"), QString()); }),
              inFile("Invalid data type for \'Left\'"));
    EXPECT_EQ(storeErrorOf([&] { store.ReadBool(top, QStringLiteral("Music"), true); }),
              inFile("Invalid data type for \'Music\'"));
    EXPECT_EQ(store.ReadInteger(top, QStringLiteral("Anim Speed"), 50), 5);

    store.WriteInteger(top, QStringLiteral("NPut"), 4);
    EXPECT_EQ(store.ReadInteger(top, QStringLiteral("NPut"), 3), 4);
}

// Writing into a missing section makes it; reading never makes anything.
TEST_F(SettingsStoreTest, SectionsAppearOnlyByWriting)
{
    SettingsStore store(path());
    EXPECT_EQ(store.ReadInteger(QStringLiteral("Setup3"), QStringLiteral("Width"), 9), 9);
    EXPECT_FALSE(store.SectionExists(QStringLiteral("Setup3")));
    store.WriteInteger(QStringLiteral("Setup3"), QStringLiteral("Width"), 7);
    EXPECT_TRUE(store.SectionExists(QStringLiteral("Setup3")));
    EXPECT_EQ(store.ReadInteger(QStringLiteral("Setup3"), QStringLiteral("Width"), 9), 7);
    // A top-level value is no section, and a section's values are not top-level.
    EXPECT_FALSE(store.SectionExists(QStringLiteral("Width")));
    EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("Width"), 9), 9);
}

// A created section exists while still empty, also for the next run, and
// shows no values.
TEST_F(SettingsStoreTest, CreatedSectionExistsEmpty)
{
    {
        SettingsStore store(path());
        store.CreateSection(QStringLiteral("Setup0"));
        EXPECT_TRUE(store.SectionExists(QStringLiteral("Setup0")));
    }
    SettingsStore store(path());
    EXPECT_TRUE(store.SectionExists(QStringLiteral("Setup0")));
    EXPECT_EQ(store.ReadText(QStringLiteral("Setup0"), QStringLiteral(".section"), QStringLiteral("none")),
              QStringLiteral("none"));
    EXPECT_EQ(store.ReadText(QStringLiteral("Setup0"), QStringLiteral("Name"), QStringLiteral("none")),
              QStringLiteral("none"));
    // Creating it again changes nothing.
    store.WriteText(QStringLiteral("Setup0"), QStringLiteral("Name"), QStringLiteral("Big"));
    store.CreateSection(QStringLiteral("Setup0"));
    EXPECT_EQ(store.ReadText(QStringLiteral("Setup0"), QStringLiteral("Name"), QString()), QStringLiteral("Big"));
}

// Deleting a section takes its values and the sections below it, and nothing
// else; a missing section is left alone.
TEST_F(SettingsStoreTest, DeleteSection)
{
    SettingsStore store(path());
    store.WriteInteger(QStringLiteral("HS99356"), QStringLiteral("High Score0"), 120);
    store.WriteInteger(QStringLiteral("HS99356\\Below"), QStringLiteral("X"), 1);
    store.WriteInteger(QStringLiteral("HS1010357"), QStringLiteral("High Score0"), 80);
    store.WriteInteger(QString(), QStringLiteral("NPut"), 4);

    const QByteArray before = fileText();
    EXPECT_FALSE(store.DeleteSection(QStringLiteral("HS88356")));
    EXPECT_EQ(fileText(), before);

    EXPECT_TRUE(store.DeleteSection(QStringLiteral("HS99356")));
    EXPECT_FALSE(store.SectionExists(QStringLiteral("HS99356")));
    EXPECT_FALSE(store.SectionExists(QStringLiteral("HS99356\\Below")));
    EXPECT_EQ(store.ReadInteger(QStringLiteral("HS99356"), QStringLiteral("High Score0"), 0), 0);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("HS1010357"), QStringLiteral("High Score0"), 0), 80);
    EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("NPut"), 3), 4);

    store.CreateSection(QStringLiteral("Empty"));
    EXPECT_TRUE(store.DeleteSection(QStringLiteral("Empty")));
    EXPECT_FALSE(store.SectionExists(QStringLiteral("Empty")));
}

// Moving a section carries every value, untouched in kind, and every section
// below it, empty ones included; the old section is gone afterwards.
TEST_F(SettingsStoreTest, MoveSectionCarriesEverythingBelow)
{
    SettingsStore store(path());
    store.WriteText(QStringLiteral("Setup2"), QStringLiteral("Name"), QStringLiteral("Small"));
    store.WriteInteger(QStringLiteral("Setup2"), QStringLiteral("Width"), 5);
    store.WriteInteger(QStringLiteral("Setup2\\Extra"), QStringLiteral("Deep"), 11);
    store.WriteInteger(QStringLiteral("Setup2\\Extra\\More"), QStringLiteral("Deeper"), 12);
    store.CreateSection(QStringLiteral("Setup2\\Empty"));
    {
        QSettings raw(path(), QSettings::IniFormat);
        raw.setValue(QStringLiteral("Setup2/List"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
        raw.sync();
    }

    store.MoveSection(QStringLiteral("Setup2"), QStringLiteral("Setup1"));

    EXPECT_FALSE(store.SectionExists(QStringLiteral("Setup2")));
    EXPECT_FALSE(store.SectionExists(QStringLiteral("Setup2\\Extra")));
    SettingsStore again(path());
    EXPECT_EQ(again.ReadText(QStringLiteral("Setup1"), QStringLiteral("Name"), QString()), QStringLiteral("Small"));
    EXPECT_EQ(again.ReadInteger(QStringLiteral("Setup1"), QStringLiteral("Width"), 9), 5);
    EXPECT_EQ(again.ReadInteger(QStringLiteral("Setup1\\Extra"), QStringLiteral("Deep"), 0), 11);
    EXPECT_EQ(again.ReadInteger(QStringLiteral("Setup1\\Extra\\More"), QStringLiteral("Deeper"), 0), 12);
    EXPECT_TRUE(again.SectionExists(QStringLiteral("Setup1\\Empty")));
    EXPECT_EQ(storeErrorOf([&] { again.ReadText(QStringLiteral("Setup1"), QStringLiteral("List"), QString()); }),
              inFile("Invalid data type for \'List\'"));
}

// A move onto an existing section, from a missing one, or into itself does
// nothing at all.
TEST_F(SettingsStoreTest, MoveSectionThatCannotHappenChangesNothing)
{
    SettingsStore store(path());
    store.WriteText(QStringLiteral("Setup0"), QStringLiteral("Name"), QStringLiteral("First"));
    store.WriteText(QStringLiteral("Setup1"), QStringLiteral("Name"), QStringLiteral("Second"));
    const QByteArray before = fileText();

    store.MoveSection(QStringLiteral("Setup1"), QStringLiteral("Setup0"));
    store.MoveSection(QStringLiteral("Setup5"), QStringLiteral("Setup6"));
    store.MoveSection(QStringLiteral("Setup1"), QStringLiteral("Setup1\\Inner"));
    store.MoveSection(QStringLiteral("Setup1"), QStringLiteral("Setup1"));

    EXPECT_EQ(fileText(), before);
    EXPECT_FALSE(store.SectionExists(QStringLiteral("Setup6")));
    EXPECT_EQ(store.ReadText(QStringLiteral("Setup1"), QStringLiteral("Name"), QString()), QStringLiteral("Second"));
}

// Places outside the program key do not exist here: reads give defaults.
TEST_F(SettingsStoreTest, SectionsFromTheRootDoNotExist)
{
    SettingsStore store(path());
    const QString display = QStringLiteral("\\Config\\0001\\Display\\Settings");
    EXPECT_EQ(store.ReadInteger(display, QStringLiteral("BitsPerPixel"), 8), 8);
    EXPECT_FALSE(store.SectionExists(display));
    EXPECT_EQ(storeErrorOf([&] { store.WriteInteger(display, QStringLiteral("BitsPerPixel"), 32); }),
              inFile("Failed to create key \\Config\\0001\\Display\\Settings"));
}

// When the file cannot be created, reads give their defaults and every write
// fails, naming the section it was for.
TEST_F(SettingsStoreTest, StoreThatCannotBeCreated)
{
    // A plain file where the folder should be: not even root can create it.
    QFile blocker(m_dir.path() + QStringLiteral("/Bramwick"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SettingsStore store(path());
    EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("NPut"), 3), 3);
    EXPECT_EQ(storeErrorOf([&] { store.WriteInteger(QString(), QStringLiteral("NPut"), 4); }),
              inFile("Failed to create key", std::strerror(ENOTDIR)));
    EXPECT_EQ(storeErrorOf([&] { store.WriteText(QStringLiteral("Setup3"), QStringLiteral("Name"), QStringLiteral("x")); }),
              inFile("Failed to create key Setup3", std::strerror(ENOTDIR)));
    EXPECT_EQ(storeErrorOf([&] { store.WriteBool(QString(), QStringLiteral("Music"), false); }),
              inFile("Failed to create key", std::strerror(ENOTDIR)));
    EXPECT_EQ(storeErrorOf([&] { store.CreateSection(QStringLiteral("Setup3")); }),
              inFile("Failed to create key Setup3", std::strerror(ENOTDIR)));
    EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("NPut"), 3), 3);
    EXPECT_TRUE(store.ReadBool(QString(), QStringLiteral("Music"), true));
    EXPECT_FALSE(store.SectionExists(QStringLiteral("Setup3")));
    EXPECT_FALSE(store.SectionExists(QString()));
    EXPECT_FALSE(store.DeleteSection(QStringLiteral("Setup3")));
}

// A write that fails on its way to the disk is not kept in memory either:
// the next read still gives what the file holds.
TEST_F(SettingsStoreTest, FailedWriteLeavesNothingBehind)
{
    SettingsStore store(path());
    store.WriteText(QString(), QStringLiteral("MIDI Music"), QStringLiteral("Clouds.mid"));
    const QByteArray before = fileText();

    // Files may grow no further than they are now.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(before.size() + 8);
    auto *oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const QString longText(200, QLatin1Char('m'));
    const std::string error = storeErrorOf([&] {
        store.WriteText(QString(), QStringLiteral("MIDI Music"), longText);
    });
    const std::string newError = storeErrorOf([&] {
        store.WriteText(QStringLiteral("Setup0"), QStringLiteral("Name"), longText);
    });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // a value of a section that is there is named; a section that could not
    // be made is
    EXPECT_EQ(error, inFile("Failed to set data for 'MIDI Music'", std::strerror(EFBIG)));
    EXPECT_EQ(newError, inFile("Failed to create key Setup0", std::strerror(EFBIG)));
    EXPECT_EQ(store.ReadText(QString(), QStringLiteral("MIDI Music"), QString()), QStringLiteral("Clouds.mid"));
    EXPECT_FALSE(store.SectionExists(QStringLiteral("Setup0")));
    EXPECT_EQ(fileText(), before);

    // Once the disk takes writes again, so does the store.
    store.WriteText(QString(), QStringLiteral("MIDI Music"), longText);
    EXPECT_EQ(SettingsStore(path()).ReadText(QString(), QStringLiteral("MIDI Music"), QString()), longText);
}

// Files may grow no further than they are now, while the guard lives.
struct DiskFull
{
    explicit DiskFull(qint64 size)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        struct rlimit tight = old;
        tight.rlim_cur = static_cast<rlim_t>(size);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~DiskFull()
    {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    struct rlimit old {};
    void (*oldHandler)(int) = nullptr;
};

// A write into an existing section that fails names the value; deleting a
// section that fails is reported too, and the section stays.
TEST_F(SettingsStoreTest, FailedWritesInExistingSectionsAreReported)
{
    SettingsStore store(path());
    store.WriteText(QStringLiteral("Setup0"), QStringLiteral("Name"), QString(300, QLatin1Char('n')));
    store.WriteInteger(QStringLiteral("Setup1"), QStringLiteral("Width"), 7);
    const QByteArray before = fileText();
    std::string setError;
    std::string deleteError;
    {
        const DiskFull full(40);
        setError = storeErrorOf([&] { store.WriteInteger(QStringLiteral("Setup1"), QStringLiteral("Width"), 8); });
        deleteError = storeErrorOf([&] { store.DeleteSection(QStringLiteral("Setup1")); });
    }
    EXPECT_EQ(setError, inFile("Failed to set data for 'Width'", std::strerror(EFBIG)));
    EXPECT_EQ(deleteError, inFile("Failed to delete key Setup1", std::strerror(EFBIG)));
    EXPECT_EQ(fileText(), before);
    EXPECT_TRUE(store.SectionExists(QStringLiteral("Setup1")));
    EXPECT_EQ(store.ReadInteger(QStringLiteral("Setup1"), QStringLiteral("Width"), 9), 7);
}

// A FIFO in the store's place would hang the first read for good; it, a
// device, a link to either and a link that leads nowhere are refused: the
// store says why, reads give their defaults, writes fail, and the file is
// left as it was.
TEST_F(SettingsStoreTest, FileThatIsNoRegularFileIsRefused)
{
    const HangGuard guard;
    QDir().mkpath(m_dir.path() + QStringLiteral("/Bramwick"));
    const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case { const char *what; QString target; };
    const Case cases[] = {
        {"FIFO", QString()},
        {"link to a FIFO", fifo},
        {"link to a device", QStringLiteral("/dev/null")},
        {"link that leads nowhere", m_dir.filePath(QStringLiteral("missing/Quorvel.ini"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        if (c.target.isEmpty())
            ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(c.target, path()));

        SettingsStore store(path());
        EXPECT_EQ(store.refusal(), QStringLiteral("The settings file %1 is not a regular file; Quorvel runs on its "
                                                  "default settings and leaves the file as it is").arg(path()));
        EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("NPut"), 3), 3);
        EXPECT_FALSE(store.SectionExists(QString()));
        EXPECT_EQ(storeErrorOf([&] { store.WriteInteger(QString(), QStringLiteral("NPut"), 4); }),
                  inFile("Failed to create key", "it is not a regular file"));
        EXPECT_EQ(storeErrorOf([&] { store.CreateSection(QStringLiteral("Setup0")); }),
                  inFile("Failed to create key Setup0", "it is not a regular file"));
        EXPECT_FALSE(store.DeleteSection(QStringLiteral("HS99356")));
        bool ran = false;
        store.locked([&] { ran = true; });
        EXPECT_TRUE(ran);

        if (c.target.isEmpty())
            EXPECT_EQ(fileKind(path()), FileKind::Special);
        else
            EXPECT_EQ(QFileInfo(path()).symLinkTarget(), c.target);
    }
    EXPECT_EQ(fileKind(fifo), FileKind::Special);
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("missing"))));
}

// A FIFO that takes the file's place while the program runs is never opened:
// reads give their defaults and writes fail.
TEST_F(SettingsStoreTest, FileReplacedByAFifoIsLeftAlone)
{
    const HangGuard guard;
    SettingsStore store(path());
    store.WriteInteger(QString(), QStringLiteral("NPut"), 4);
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("NPut"), 3), 3);
    EXPECT_EQ(storeErrorOf([&] { store.WriteInteger(QString(), QStringLiteral("NPut"), 5); }),
              inFile("Failed to create key", "it is not a regular file"));
    EXPECT_EQ(fileKind(path()), FileKind::Special);
}

// A settings file that is a link to a regular file is kept there: writes
// replace the file the link leads to, and the link stays.
TEST_F(SettingsStoreTest, LinkToARegularFileIsFollowed)
{
    QDir().mkpath(m_dir.path() + QStringLiteral("/Bramwick"));
    const QString real = m_dir.filePath(QStringLiteral("real.ini"));
    {
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nTop=7\n");
    }
    ASSERT_TRUE(QFile::link(real, path()));
    SettingsStore store(path());
    EXPECT_TRUE(store.refusal().isEmpty());
    EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("Top"), 0), 7);
    store.WriteInteger(QString(), QStringLiteral("Left"), 12);
    EXPECT_EQ(QFileInfo(path()).symLinkTarget(), real);
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Left=12"));
}

// A file far larger than the program's settings can be is refused unread.
TEST_F(SettingsStoreTest, HugeFileIsRefused)
{
    writeFile("[General]\nTop=7\n");
    {
        QFile file(path());
        ASSERT_TRUE(file.resize(SettingsStore::MaxFileBytes + 1));
    }
    SettingsStore store(path());
    EXPECT_EQ(store.refusal(), QStringLiteral("The settings file %1 is larger than 16777216 bytes; Quorvel runs on "
                                              "its default settings and leaves the file as it is").arg(path()));
    EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("Top"), 0), 0);
    EXPECT_EQ(QFileInfo(path()).size(), SettingsStore::MaxFileBytes + 1);
}

// The largest file the program takes is read like any other; one byte more
// and it is refused.
TEST_F(SettingsStoreTest, FileOfTheLargestSizeIsRead)
{
    const QByteArray head = "[General]\nTop=7\n";
    writeFile(head + QByteArray(static_cast<qsizetype>(SettingsStore::MaxFileBytes) - head.size(), '\n'));
    ASSERT_EQ(QFileInfo(path()).size(), SettingsStore::MaxFileBytes);
    SettingsStore store(path());
    EXPECT_EQ(store.refusal(), QString());
    EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("Top"), 0), 7);
    // and written to, as any file the program reads
    EXPECT_EQ(storeErrorOf([&] { store.WriteInteger(QString(), QStringLiteral("Top"), 8); }), "(no error)");
    EXPECT_EQ(SettingsStore(path()).ReadInteger(QString(), QStringLiteral("Top"), 0), 8);
}

// A text longer than any name box holds was not written by the program: it
// reads as missing. Whatever the file's size, it and every other value the
// program cannot hold (a long list, a long quote left open at the end) go
// back to the file exactly as they were read, in a section the program
// writes to as in one it leaves alone.
TEST_F(SettingsStoreTest, OverlongValuesAreKeptButNotRead)
{
    const QByteArray overlong(100000, 'm');
    const QByteArray longest(SettingsStore::MaxTextLength, 'n');
    const QByteArray longList = "a," + QByteArray(40000, 'l');
    const QByteArray otherProgram = "[Other]\nlong=" + overlong + "\nlist=" + longList + "\n\n";
    writeFile("[General]\nMIDI%20Music=" + overlong + "\nTop=7\nList=" + longList + "\n\n" + otherProgram
              + "[HS99356]\nHS%20Player0=" + longest + "\n\n[Open]\nq=\"" + overlong);
    SettingsStore store(path());
    EXPECT_EQ(store.ReadText(QString(), QStringLiteral("MIDI Music"), QStringLiteral("Clouds.mid")),
              QStringLiteral("Clouds.mid"));
    EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("Top"), 0), 7);
    EXPECT_EQ(store.ReadText(QStringLiteral("HS99356"), QStringLiteral("HS Player0"), QString()).size(),
              SettingsStore::MaxTextLength);
    EXPECT_EQ(storeErrorOf([&] { store.ReadText(QString(), QStringLiteral("List"), QString()); }),
              inFile("Invalid data type for 'List'"));

    store.WriteInteger(QString(), QStringLiteral("Top"), 8);
    store.WriteText(QStringLiteral("Added"), QStringLiteral("Name"), QStringLiteral("new"));
    const QByteArray text = fileText();
    EXPECT_TRUE(text.contains("MIDI%20Music=" + overlong + "\n"));
    EXPECT_TRUE(text.contains("List=" + longList + "\n"));
    EXPECT_TRUE(text.contains(otherProgram));
    {
        QSettings theirs(path(), QSettings::IniFormat);
        EXPECT_EQ(theirs.value(QStringLiteral("MIDI Music")).toString().size(), overlong.size());
        EXPECT_EQ(theirs.value(QStringLiteral("Other/long")).toString().size(), overlong.size());
        EXPECT_EQ(theirs.value(QStringLiteral("Other/list")).toStringList().size(), 2);
        EXPECT_EQ(theirs.value(QStringLiteral("Open/q")).toString().size(), overlong.size());
        EXPECT_EQ(theirs.value(QStringLiteral("Added/Name")).toString(), QStringLiteral("new"));
        EXPECT_EQ(theirs.value(QStringLiteral("Top")).toString(), QStringLiteral("8"));
    }

    // one just too long, written by another program while this one runs
    {
        QSettings raw(path(), QSettings::IniFormat);
        raw.setValue(QStringLiteral("HS99356/HS Player1"), QString(SettingsStore::MaxTextLength + 1, QLatin1Char('o')));
        raw.sync();
    }
    EXPECT_EQ(store.ReadText(QStringLiteral("HS99356"), QStringLiteral("HS Player1"), QStringLiteral("Nobody")),
              QStringLiteral("Nobody"));
}

// Two stores on one file in one program see each other's writes at once.
TEST_F(SettingsStoreTest, TwoStoresInOneProgramShareTheFile)
{
    SettingsStore a(path());
    SettingsStore b(path());
    a.WriteInteger(QString(), QStringLiteral("Top"), 10);
    b.WriteInteger(QString(), QStringLiteral("Left"), 20);
    EXPECT_EQ(a.ReadInteger(QString(), QStringLiteral("Left"), 0), 20);
    b.WriteText(QStringLiteral("Setup0"), QStringLiteral("Name"), QStringLiteral("B's"));
    a.MoveSection(QStringLiteral("Setup0"), QStringLiteral("Setup1"));
    EXPECT_EQ(b.ReadText(QStringLiteral("Setup1"), QStringLiteral("Name"), QString()), QStringLiteral("B's"));
    EXPECT_EQ(b.ReadInteger(QString(), QStringLiteral("Top"), 0), 10);

    // a long list read in one go sees what the other store wrote since
    b.WriteText(QStringLiteral("Setup2"), QStringLiteral("Name"), QStringLiteral("later"));
    QString seen;
    a.reading([&] { seen = a.ReadText(QStringLiteral("Setup2"), QStringLiteral("Name"), QString()); });
    EXPECT_EQ(seen, QStringLiteral("later"));
}

QString runTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(STORE_TOOL), arguments);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return QStringLiteral("<tool failed: %1>").arg(QString::fromLocal8Bit(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Two running copies of the program share the file: writing in turn, each
// sees what the other wrote and neither undoes the other's values.
TEST_F(SettingsStoreTest, TwoRunningCopiesWritingInTurnLoseNothing)
{
    SettingsStore mine(path());
    for (int round = 0; round < 12; ++round) {
        const QString n = QString::number(round);
        mine.WriteInteger(QStringLiteral("Mine"), QStringLiteral("V") + n, round);
        ASSERT_EQ(runTool({QStringLiteral("write"), path(), QStringLiteral("Theirs"), QStringLiteral("V") + n,
                           QStringLiteral("t") + n}),
                  QString());
        // What the other copy just wrote is what the next read returns.
        EXPECT_EQ(mine.ReadText(QStringLiteral("Theirs"), QStringLiteral("V") + n, QString()),
                  QStringLiteral("t") + n);
    }
    ASSERT_EQ(runTool({QStringLiteral("write"), path(), QStringLiteral("Setup0"), QStringLiteral("Name"),
                       QStringLiteral("Theirs")}),
              QString());
    mine.MoveSection(QStringLiteral("Setup0"), QStringLiteral("Setup1"));
    EXPECT_TRUE(mine.DeleteSection(QStringLiteral("Theirs")));

    EXPECT_EQ(runTool({QStringLiteral("read"), path(), QStringLiteral("Setup1"), QStringLiteral("Name")}),
              QStringLiteral("Theirs"));
    EXPECT_EQ(runTool({QStringLiteral("read"), path(), QStringLiteral("Theirs"), QStringLiteral("V3")}),
              QStringLiteral("<missing>"));
    SettingsStore fresh(path());
    for (int round = 0; round < 12; ++round)
        EXPECT_EQ(fresh.ReadInteger(QStringLiteral("Mine"), QStringLiteral("V%1").arg(round), -1), round);
    EXPECT_FALSE(fresh.SectionExists(QStringLiteral("Setup0")));
}

// The file is replaced by another copy just as this one reads it: what this
// one holds is the old contents under the new file's size and time. Under
// the lock that copies take for a change, the read is a fresh one all the
// same, so the change is made to what is really there.
// Five copies writing at the same moment, each its own values, each value
// its own write: every write of every copy is in the file afterwards.
TEST_F(SettingsStoreTest, FiveCopiesWritingAtOnceLoseNothing)
{
    constexpr int kCopies = 5;
    constexpr int kValues = 4;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        const qint64 at = QDateTime::currentMSecsSinceEpoch() + 100;
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int k = 0; k < kCopies; ++k) {
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->start(QStringLiteral(STORE_TOOL),
                                 {QStringLiteral("write-at"), path(), QStringLiteral("R%1C%2").arg(round).arg(k),
                                  QString::number(kValues), QString::number(at)});
        }
        for (auto &copy : copies) {
            ASSERT_TRUE(copy->waitForFinished(30000));
            ASSERT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().toStdString();
        }
        SettingsStore store(path());
        for (int k = 0; k < kCopies; ++k)
            for (int i = 0; i < kValues; ++i) {
                const QString section = QStringLiteral("R%1C%2").arg(round).arg(k);
                ASSERT_EQ(store.ReadText(section, QStringLiteral("V%1").arg(i), QString()),
                          section + QStringLiteral(":%1").arg(i));
            }
    }
}

// Another copy's change that leaves the file's size, times and inode as
// they were (written through a mapping of the file, which stamps the time
// only on the first write to a page) is seen under the lock all the same.
TEST_F(SettingsStoreTest, ReadsUnderTheLockAreFreshEvenWhenSizeAndTimeMatch)
{
    writeFile("[HS1]\nName=Ann\n");
    const int fd = ::open(QFile::encodeName(path()).constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    const auto size = static_cast<std::size_t>(QFileInfo(path()).size());
    void *mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    char *bytes = static_cast<char *>(mapped);
    bytes[11] = 'A'; // the page is written once, before the store reads the file
    auto stamp = [&] {
        struct stat st {};
        ::fstat(fd, &st);
        return std::make_tuple(st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec,
                               st.st_ctim.tv_nsec);
    };
    SettingsStore mine(path());
    EXPECT_EQ(mine.ReadText(QStringLiteral("HS1"), QStringLiteral("Name"), QString()), QStringLiteral("Ann"));
    const auto before = stamp();
    std::memcpy(bytes + 11, "Bob", 3);
    ASSERT_EQ(stamp(), before) << "the change was stamped: the case this test makes did not come about";
    QString seen;
    mine.locked([&] { seen = mine.ReadText(QStringLiteral("HS1"), QStringLiteral("Name"), QString()); });
    EXPECT_EQ(seen, QStringLiteral("Bob"));
    ::munmap(mapped, size);
    ::close(fd);
}

} // namespace

namespace {

// A batch's changes stay in memory, where reads see them, until its end, when
// they all reach the file in one save.
TEST_F(SettingsStoreTest, BatchReachesTheFileOnceAtItsEnd)
{
    SettingsStore store(path());
    store.WriteInteger(QString(), QStringLiteral("NPut"), 3);
    store.WriteInteger(QStringLiteral("Setup0"), QStringLiteral("Width"), 5);
    const QByteArray before = fileText();
    QByteArray during;
    store.batch([&] {
        store.WriteInteger(QString(), QStringLiteral("NPut"), 4);
        store.WriteText(QStringLiteral("Setup1"), QStringLiteral("Name"), QStringLiteral("Wide"));
        store.batch([&] { store.WriteBool(QString(), QStringLiteral("Music"), false); });
        store.DeleteSection(QStringLiteral("Setup0"));
        EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("NPut"), 3), 4);
        EXPECT_FALSE(store.SectionExists(QStringLiteral("Setup0")));
        during = fileText();
    });
    EXPECT_EQ(during, before);

    SettingsStore reopened(path());
    EXPECT_EQ(reopened.ReadInteger(QString(), QStringLiteral("NPut"), 3), 4);
    EXPECT_EQ(reopened.ReadText(QStringLiteral("Setup1"), QStringLiteral("Name"), QString()), QStringLiteral("Wide"));
    EXPECT_FALSE(reopened.ReadBool(QString(), QStringLiteral("Music"), true));
    EXPECT_FALSE(reopened.SectionExists(QStringLiteral("Setup0")));
}

// When the batch's save fails, or one of its changes does, none of its changes
// is kept, in the file or in memory, and the first change's failure is reported
// as it would be outside a batch.
TEST_F(SettingsStoreTest, FailedBatchKeepsNothingAndNamesItsFirstChange)
{
    struct Case
    {
        const char *what;
        std::function<void(SettingsStore &)> firstChange;
        bool diskFull;
        std::string error;
    };
    const QString longText(300, QLatin1Char('x'));
    const Case cases[] = {
        {"value in a section that is there",
         [&](SettingsStore &s) { s.WriteText(QStringLiteral("Setup1"), QStringLiteral("Name"), longText); }, true,
         "Failed to set data for 'Name'"},
        {"value in a new section",
         [&](SettingsStore &s) { s.WriteText(QStringLiteral("Setup5"), QStringLiteral("Name"), longText); }, true,
         "Failed to create key Setup5"},
        {"deleted section", [](SettingsStore &s) { s.DeleteSection(QStringLiteral("Setup1")); }, true,
         "Failed to delete key Setup1"},
        {"change that fails at once, after others",
         [](SettingsStore &s) {
             s.WriteInteger(QStringLiteral("Setup1"), QStringLiteral("Width"), 9);
             s.WriteInteger(QStringLiteral("\\Config"), QStringLiteral("Depth"), 8);
         },
         false, "Failed to create key \\Config"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        SettingsStore store(path());
        store.WriteInteger(QString(), QStringLiteral("NPut"), 3);
        store.WriteInteger(QStringLiteral("Setup1"), QStringLiteral("Width"), 7);
        const QByteArray before = fileText();
        std::string error;
        {
            std::optional<DiskFull> full;
            if (c.diskFull)
                full.emplace(before.size() + 8);
            error = storeErrorOf([&] {
                store.batch([&] {
                    c.firstChange(store);
                    store.WriteInteger(QString(), QStringLiteral("NPut"), 5);
                    store.WriteText(QStringLiteral("Setup6"), QStringLiteral("Name"), longText);
                });
            });
        }
        EXPECT_EQ(error, c.diskFull ? inFile(c.error, std::strerror(EFBIG)) : inFile(c.error));
        EXPECT_EQ(fileText(), before);
        EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("NPut"), 0), 3);
        EXPECT_EQ(store.ReadInteger(QStringLiteral("Setup1"), QStringLiteral("Width"), 0), 7);
        EXPECT_FALSE(store.SectionExists(QStringLiteral("Setup5")));
        EXPECT_FALSE(store.SectionExists(QStringLiteral("Setup6")));

        // the store takes the next batch once the disk does
        store.batch([&] { store.WriteInteger(QString(), QStringLiteral("NPut"), 4); });
        EXPECT_EQ(SettingsStore(path()).ReadInteger(QString(), QStringLiteral("NPut"), 0), 4);
    }
}

} // namespace
