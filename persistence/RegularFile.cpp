// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileKind fileKind(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0)
        return FileKind::Missing;
    struct stat target {};
    if (::stat(name.constData(), &target) != 0)
        return FileKind::Special; // a link that leads nowhere, or round in a loop
    if (S_ISREG(target.st_mode))
        return FileKind::Regular;
    if (S_ISDIR(target.st_mode))
        return FileKind::Directory;
    return FileKind::Special;
}

int64_t fileSize(const QString &path)
{
    struct stat target {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0)
        return -1;
    return static_cast<int64_t>(target.st_size);
}

ReadOutcome readRegularFile(const QString &path, int64_t limit, QByteArray &bytes, int *error)
{
    bytes.clear();
    int failure = 0;
    switch (fileKind(path)) {
    case FileKind::Regular:
        break;
    case FileKind::Special:
        return ReadOutcome::NotRegular;
    default:
        return ReadOutcome::CannotOpen;
    }
    // Without blocking, in case something else took the file's place since.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = errno;
        return ReadOutcome::CannotOpen;
    }
    ReadOutcome outcome = ReadOutcome::Read;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        failure = errno;
        outcome = ReadOutcome::CannotOpen;
    } else if (!S_ISREG(opened.st_mode)) {
        outcome = ReadOutcome::NotRegular;
    } else if (static_cast<int64_t>(opened.st_size) > limit) {
        outcome = ReadOutcome::TooLarge;
    } else {
        // The size can change under the read, so the read itself stops one
        // byte past the limit.
        bytes.resize(static_cast<qsizetype>(limit + 1));
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failure = errno;
                outcome = ReadOutcome::CannotOpen;
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        bytes.truncate(got);
        if (outcome == ReadOutcome::Read && got > limit)
            outcome = ReadOutcome::TooLarge;
    }
    ::close(fd);
    if (outcome != ReadOutcome::Read)
        bytes.clear();
    if (error && failure != 0)
        *error = failure;
    return outcome;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

namespace {

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// New files that a copy killed while writing left beside the file: their
// names carry the writer's process number.
void removeLeftovers(const QString &target)
{
    const QFileInfo info(target);
    const QString prefix = info.fileName() + QStringLiteral(".new-");
    const QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString rest = name.mid(prefix.size());
        bool ok = false;
        const pid_t writer = static_cast<pid_t>(rest.left(rest.indexOf(QLatin1Char('-'))).toInt(&ok));
        if (ok && writer > 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH)
            QFile::remove(folder.filePath(name));
    }
}

} // namespace

bool writeRegularFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    auto fail = [reason](int error) {
        if (reason)
            *reason = systemReason(error);
        return false;
    };
    const QString target = regularWriteTarget(path);
    if (target.isEmpty())
        return fail(EINVAL);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool replacing = ::stat(targetName.constData(), &old) == 0;

    // The new file stands beside the old one, so that the rename that puts
    // it in place stays on one file system.
    static std::atomic<unsigned> serial{0};
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = targetName + ".new-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(serial++);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(errno);
    }
    if (fd < 0)
        return fail(EEXIST);

    int error = 0;
    struct stat written {};
    if (!writeAll(fd, bytes))
        error = errno;
    else if (::fsync(fd) != 0)
        error = errno;
    else if (::fstat(fd, &written) != 0)
        error = errno;
    else if (written.st_size != static_cast<off_t>(bytes.size()))
        error = EIO;
    else if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), targetName.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return fail(error);
    }
    // The rename itself reaches the disk with the folder. A file system
    // that cannot flush a folder has taken the rename all the same.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    removeLeftovers(target);
    return true;
}

QString regularWriteTarget(const QString &path)
{
    switch (fileKind(path)) {
    case FileKind::Regular:
        return QFileInfo(path).canonicalFilePath();
    case FileKind::Special:
        return QString();
    default:
        return path;
    }
}
