// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

bool present(const QByteArray &name)
{
    struct stat st {};
    return ::lstat(name.constData(), &st) == 0;
}

// The entry of folder whose name reads as name; the encoded name when no
// entry, or more than one, does.
QByteArray entryReadAs(const QByteArray &folder, const QString &name)
{
    const QByteArray encoded = QFile::encodeName(name);
    DIR *dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir)
        return encoded;
    QByteArray found;
    int matches = 0;
    while (const dirent *entry = ::readdir(dir)) {
        if (QFile::decodeName(entry->d_name) == name) {
            found = entry->d_name;
            ++matches;
        }
    }
    ::closedir(dir);
    return matches == 1 ? found : encoded;
}

} // namespace

QByteArray fileSystemName(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (!path.contains(QChar::ReplacementCharacter) || present(encoded))
        return encoded;
    // Some part of the name was not text in the file system's encoding: each
    // such part is the entry of its folder that reads as it does.
    QByteArray resolved = path.startsWith(QLatin1Char('/')) ? QByteArray("/") : QByteArray();
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        QByteArray name = QFile::encodeName(part);
        if (part.contains(QChar::ReplacementCharacter) && !present(resolved + name))
            name = entryReadAs(resolved, part);
        resolved += name;
        resolved += '/';
    }
    if (!path.endsWith(QLatin1Char('/')) && resolved.size() > 1)
        resolved.chop(1);
    return resolved;
}

FileKind fileKind(const QString &path)
{
    const QByteArray name = fileSystemName(path);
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
    if (::stat(fileSystemName(path).constData(), &target) != 0)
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
    const int fd = ::open(fileSystemName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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
        // The buffer is the file's size; the size can change under the
        // read, so it grows as needed, and the read stops one byte past
        // the limit.
        bytes.resize(static_cast<qsizetype>(std::min<int64_t>(opened.st_size, limit) + 1));
        qsizetype got = 0;
        for (;;) {
            if (got == bytes.size()) {
                if (got > limit)
                    break;
                bytes.resize(static_cast<qsizetype>(std::min<int64_t>(int64_t(got) * 2, limit + 1)));
            }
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

bool writeWhole(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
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

namespace {


// The folder part of a file's name: "." for a name without one.
QByteArray folderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    if (slash < 0)
        return QByteArray(".");
    return slash == 0 ? QByteArray("/") : file.left(slash);
}

// New files that a copy killed while writing left beside the file: their
// names carry the writer's process number.
void removeLeftovers(const QByteArray &target)
{
    const QByteArray folder = folderOf(target);
    const QByteArray prefix = target.mid(target.lastIndexOf('/') + 1) + ".new-";
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    std::vector<QByteArray> leftovers;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix))
            continue;
        const QByteArray rest = name.mid(prefix.size());
        bool ok = false;
        const pid_t writer = static_cast<pid_t>(rest.left(rest.indexOf('-')).toInt(&ok));
        if (ok && writer > 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH)
            leftovers.push_back(folder + '/' + name);
    }
    ::closedir(dir);
    for (const QByteArray &leftover : leftovers)
        ::unlink(leftover.constData());
}

// Where a file meant for the file system name is written: see
// regularWriteTarget.
QByteArray writeTarget(const QByteArray &name)
{
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0)
        return name;
    struct stat target {};
    if (::stat(name.constData(), &target) != 0)
        return QByteArray();
    if (S_ISDIR(target.st_mode))
        return name;
    if (!S_ISREG(target.st_mode))
        return QByteArray();
    if (!S_ISLNK(link.st_mode))
        return name;
    char resolved[PATH_MAX];
    return ::realpath(name.constData(), resolved) ? QByteArray(resolved) : QByteArray();
}

} // namespace

bool writeRegularFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    return writeRegularFile(path, std::vector<QByteArrayView>{QByteArrayView(bytes)}, reason);
}

bool writeRegularFile(const QString &path, const std::vector<QByteArrayView> &pieces, QString *reason)
{
    auto fail = [reason](int error) {
        if (reason)
            *reason = systemReason(error);
        return false;
    };
    const QByteArray targetName = writeTarget(fileSystemName(path));
    if (targetName.isEmpty())
        return fail(EINVAL);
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
    off_t size = 0;
    for (const QByteArrayView piece : pieces) {
        if (!writeWhole(fd, piece)) {
            error = errno;
            break;
        }
        size += piece.size();
    }
    if (error == 0) {
        if (::fsync(fd) != 0)
            error = errno;
        else if (::fstat(fd, &written) != 0)
            error = errno;
        else if (written.st_size != size)
            error = EIO;
        else if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0)
            error = errno;
    }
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
    const QByteArray folder = folderOf(targetName);
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    removeLeftovers(targetName);
    return true;
}

QString regularWriteTarget(const QString &path)
{
    const QByteArray name = fileSystemName(path);
    const QByteArray target = writeTarget(name);
    if (target.isEmpty())
        return QString();
    return target == name ? path : QFile::decodeName(target);
}

ContentCheck sameContents(const QString &path, const std::vector<QByteArrayView> &pieces, int64_t limit)
{
    if (fileKind(path) != FileKind::Regular)
        return ContentCheck::Different;
    const int fd = ::open(fileSystemName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return ContentCheck::Failed;
    int64_t expected = 0;
    for (const QByteArrayView piece : pieces)
        expected += piece.size();
    struct stat opened {};
    ContentCheck result = ContentCheck::Same;
    if (::fstat(fd, &opened) != 0) {
        result = ContentCheck::Failed;
    } else if (!S_ISREG(opened.st_mode) || opened.st_size != expected || expected > limit) {
        result = ContentCheck::Different;
    } else {
        // a little at a time, so that the comparison costs no second copy:
        // a buffer of the file's size up to a MiB, and a byte more, which
        // shows a file that grew since
        const int64_t step = std::min<int64_t>(expected, int64_t(1) << 20) + 1;
        std::vector<char> buffer(static_cast<std::size_t>(step));
        std::size_t piece = 0;
        qsizetype within = 0;
        int64_t compared = 0;
        while (result == ContentCheck::Same) {
            const ssize_t n = ::read(fd, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result = ContentCheck::Failed;
                break;
            }
            if (n == 0)
                break;
            compared += n;
            if (compared > expected) {
                result = ContentCheck::Different;
                break;
            }
            qsizetype at = 0;
            while (at < n) {
                while (piece < pieces.size() && within == pieces[piece].size()) {
                    ++piece;
                    within = 0;
                }
                const qsizetype take = std::min<qsizetype>(n - at, pieces[piece].size() - within);
                if (std::memcmp(buffer.data() + at, pieces[piece].data() + within, static_cast<size_t>(take)) != 0) {
                    result = ContentCheck::Different;
                    break;
                }
                at += take;
                within += take;
            }
        }
        if (result == ContentCheck::Same && compared != expected)
            result = ContentCheck::Different;
    }
    ::close(fd);
    return result;
}
