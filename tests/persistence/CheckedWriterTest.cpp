// SPDX-License-Identifier: GPL-3.0-or-later
// The checked writer's promises: a file is replaced only by a new one that
// reached the disk whole, with the old one's permissions; when the flush to
// the disk fails or the new file comes out short, the old file stays byte
// for byte and the failure is shown; a name that is not UTF-8 reaches the
// file it names.
#include "RegularFile.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class CheckedWriterTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("Quorvel.ini")); }
    QByteArray fileText() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QByteArray &text) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QStringList folder() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir m_dir;
};

struct ToolRun
{
    int exitCode = -1;
    QString error;
};

// A second copy of the program writes one value with the disk failing as
// fault says (nothing failing when fault is empty).
ToolRun writeWithFault(const QString &path, const QString &fault)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!fault.isEmpty()) {
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(WRITE_FAULTS));
        environment.insert(QStringLiteral("QUORVEL_WRITE_FAULT"), fault);
        // under AddressSanitizer, whose library would otherwise have to come first
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
    }
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(STORE_TOOL), {QStringLiteral("write"), path, QString(), QStringLiteral("NPut"), QStringLiteral("5")});
    ToolRun run;
    if (!tool.waitForFinished(20000))
        return run;
    run.exitCode = tool.exitCode();
    run.error = QString::fromLocal8Bit(tool.readAllStandardError()).trimmed();
    return run;
}

TEST_F(CheckedWriterTest, FailedFlushOrShortFileLeavesTheOldFileAndSaysSo)
{
    // a byte order mark and another program's section, kept as they are
    const QByteArray before = "\xEF\xBB\xBF[General]\nNPut=4\n\n[Other]\n; theirs\nkeep = \"as it was\"\n";
    for (const char *fault : {"fsync", "short"}) {
        SCOPED_TRACE(fault);
        writeFile(before);
        const ToolRun run = writeWithFault(path(), QString::fromLatin1(fault));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.error, QStringLiteral("Failed to set data for 'NPut' in %1: %2")
                                 .arg(path(), QString::fromLocal8Bit(std::strerror(EIO))));
        EXPECT_EQ(fileText(), before);
        EXPECT_EQ(folder(), QStringList{QStringLiteral("Quorvel.ini")});
    }
    // the same write on a disk that works
    const ToolRun run = writeWithFault(path(), QString());
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_EQ(SettingsStore(path()).ReadInteger(QString(), QStringLiteral("NPut"), 0), 5);
    EXPECT_TRUE(fileText().contains("[Other]\n; theirs\nkeep = \"as it was\"\n"));
}

// A replaced file keeps its permissions, also when they are not those a new
// file gets.
TEST_F(CheckedWriterTest, ReplacedFileKeepsItsPermissions)
{
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0664)}) {
        SCOPED_TRACE(mode);
        writeFile("[General]\nNPut=4\n");
        ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), mode), 0);
        ASSERT_TRUE(writeRegularFile(path(), QByteArray("[General]\nNPut=5\n")));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(fileText(), QByteArray("[General]\nNPut=5\n"));
    }
}

// A read takes memory for the file, not for the largest file it accepts.
TEST_F(CheckedWriterTest, ReadBufferIsTheFilesSize)
{
    writeFile("[General]\nNPut=4\n");
    QByteArray bytes;
    ASSERT_EQ(readRegularFile(path(), SettingsStore::MaxFileBytes, bytes), ReadOutcome::Read);
    EXPECT_EQ(bytes, QByteArray("[General]\nNPut=4\n"));
    EXPECT_LT(bytes.capacity(), 1024);
}

// The comparison of a file with what a copy holds, in pieces: it reads the
// file a step at a time, a small file in one step of its own size, a large
// one in several, and finds any byte that differs, wherever the pieces meet.
TEST_F(CheckedWriterTest, SameContentsComparesEveryByteAcrossThePieces)
{
    QByteArray large(3 * 1024 * 1024 / 2, 'x');
    for (qsizetype i = 0; i < large.size(); i += 997)
        large[i] = char('a' + i % 26);
    struct Case
    {
        const char *what;
        QByteArray file;
        QByteArray held;
        ContentCheck expected;
    };
    QByteArray largeChanged = large;
    largeChanged[large.size() - 1] = '!';
    const Case cases[] = {
        {"the same", "[General]\nNPut=4\n", "[General]\nNPut=4\n", ContentCheck::Same},
        {"the last byte differs", "[General]\nNPut=4\n", "[General]\nNPut=5\n", ContentCheck::Different},
        {"the file is longer", "[General]\nNPut=4\n\n", "[General]\nNPut=4\n", ContentCheck::Different},
        {"the file is shorter", "[General]\nNPut=4", "[General]\nNPut=4\n", ContentCheck::Different},
        {"a large file, the same", large, large, ContentCheck::Same},
        {"a large file, its last byte differs", large, largeChanged, ContentCheck::Different},
    };
    for (const Case &c : cases) {
        writeFile(c.file);
        // three pieces, meeting inside the file
        const qsizetype third = c.held.size() / 3;
        const std::vector<QByteArrayView> pieces = {QByteArrayView(c.held).first(third),
                                                    QByteArrayView(c.held).sliced(third, third),
                                                    QByteArrayView(c.held).sliced(2 * third)};
        EXPECT_EQ(sameContents(path(), pieces, 16 * 1024 * 1024), c.expected) << c.what;
    }
}

// A file whose name is not UTF-8 reads with U+FFFD in its name; reading and
// writing by that name reach the file itself, and no second file appears.
TEST_F(CheckedWriterTest, NameThatIsNotUtf8ReachesItsFile)
{
    const QByteArray raw = QFile::encodeName(m_dir.path()) + "/caf\xE9 game.qvs";
    {
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "old", 3), 3);
        ::close(fd);
    }
    const QString name = QFile::decodeName(raw);
    ASSERT_TRUE(name.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(fileKind(name), FileKind::Regular);
    QByteArray bytes;
    EXPECT_EQ(readRegularFile(name, 100, bytes), ReadOutcome::Read);
    EXPECT_EQ(bytes, QByteArray("old"));
    ASSERT_TRUE(writeRegularFile(name, QByteArray("new")));

    QByteArray found;
    int entries = 0;
    DIR *dir = ::opendir(QFile::encodeName(m_dir.path()).constData());
    ASSERT_NE(dir, nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        ++entries;
        found = entry->d_name;
    }
    ::closedir(dir);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(found, QByteArray("caf\xE9 game.qvs"));
    EXPECT_EQ(readRegularFile(name, 100, bytes), ReadOutcome::Read);
    EXPECT_EQ(bytes, QByteArray("new"));
}

} // namespace
