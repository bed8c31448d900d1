// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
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

ReadOutcome readRegularFile(const QString &path, int64_t limit, QByteArray &bytes)
{
    bytes.clear();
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
    if (fd < 0)
        return ReadOutcome::CannotOpen;
    ReadOutcome outcome = ReadOutcome::Read;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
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
    return outcome;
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
