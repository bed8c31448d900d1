// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGameFile.h"

#include "RegularFile.h"
#include "SavedGameFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

// Holds one saved game at a fixed path from one run of the program to the next. keep() writes it
// under a temporary name and renames it into place; take() reads it back and renames it to a claim
// bearing the process id, so that a second copy does not load the same game. A claim whose process
// has ended can be taken again, which brings the game back after a crash. What cannot be read as a
// game is moved aside under AsideSuffix. Each operation opens the folder once and names entries
// relative to that descriptor, so the folder cannot be swapped midway.
const QString KeptGameFile::AsideSuffix = QStringLiteral(".unreadable");

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("KeptGameFile", text);
}

// What the folder's failure to open means to the player: a link is named
// as one, not as the loop the system reports.
QString folderReason(int error)
{
    // Opening with O_DIRECTORY and O_NOFOLLOW fails with either of these codes when the last part
    // of the path is a link.
    if (error == ELOOP || error == ENOTDIR)
        //: why the game kept for the next start cannot be written or read
        return QCoreApplication::translate("KeptGameFile", "its folder is a link or not a folder");
    return systemReason(error);
}

SavedGameError failure(const QString &text, const QString &path, const QString &reason)
{
    // Both values go into one arg() call, so a "%2" within the path itself is not taken for a
    // placeholder.
    return SavedGameError(text.arg(path, reason).toStdString());
}

// Owns the descriptor of the open folder and closes it on every way out, exceptions included. It
// must not be copied, or the descriptor would be closed twice.
struct Folder
{
    int fd = -1;
    ~Folder()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool running(long pid)
{
    // Signal 0 only asks whether the process exists. Any error but ESRCH, such as EPERM for
    // another user's process, counts as running, so that in doubt a claim is left alone. Zero and
    // negative ids are ruled out first because kill() reads them as process groups.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

KeptGameFile::KeptGameFile(const QString &path)
    : m_path(path)
{
}

QString KeptGameFile::folder() const
{
    return QFileInfo(m_path).absolutePath();
}

QByteArray KeptGameFile::name() const
{
    return QFile::encodeName(QFileInfo(m_path).fileName());
}

// For a kept file "last.game" and process 4321 this gives "last.game.taken-4321"; take() reads the
// number back out of the name to see whether the owner still runs.
QByteArray KeptGameFile::claimName(long pid) const
{
    return name() + ".taken-" + QByteArray::number(static_cast<qlonglong>(pid));
}

// Gives -1 with errno set on failure, else a descriptor the caller must close. O_NOFOLLOW concerns
// the last part of the path only: links higher up are followed.
int KeptGameFile::openFolder() const
{
    return ::open(QFile::encodeName(folder()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Gives the new full path, or an empty string when the entry stayed where it was. The names tried
// are "x.unreadable", "x.unreadable-2" and so on up to "-99".
QString KeptGameFile::moveAside(int dirFd, const QByteArray &entry) const
{
    const QByteArray base = name() + QFile::encodeName(AsideSuffix);
    for (int n = 1; n < 100; ++n) {
        const QByteArray aside = n == 1 ? base : base + '-' + QByteArray::number(n);
        // never over another file moved aside before
        if (::renameat2(dirFd, entry.constData(), dirFd, aside.constData(), RENAME_NOREPLACE) == 0)
            return folder() + QLatin1Char('/') + QFile::decodeName(aside);
        if (errno == EINVAL || errno == ENOSYS) {
            // a file system without the no-replace rename
            struct stat st {};
            // A plain rename would replace an existing file, so a name already in use is skipped
            // first.
            if (::fstatat(dirFd, aside.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                continue;
            if (::renameat(dirFd, entry.constData(), dirFd, aside.constData()) == 0)
                return folder() + QLatin1Char('/') + QFile::decodeName(aside);
            return QString();
        }
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

// underLock must run the function it is given before it returns, since that function works on
// locals of this call by reference. With nothing to take, the result has neither game nor failure.
KeptGameFile::Taken KeptGameFile::take(const std::function<void(const std::function<void()> &)> &underLock)
{
    Taken taken;
    if (isEmpty())
        return taken;
    underLock([&] {
        Folder dir;
        dir.fd = openFolder();
        if (dir.fd < 0) {
            // A folder that does not exist just means that no game was kept.
            if (errno != ENOENT)
                taken.failure = QCoreApplication::translate("SavedGameFile", "Cannot open file %1").arg(m_path)
                    + QStringLiteral(": ") + folderReason(errno);
            return;
        }
        // the kept file, or else the claim of a copy that stopped holding it
        QByteArray entry = name();
        struct stat st {};
        // Claims are looked at only when the kept file itself is absent, so a newly kept game goes
        // before an abandoned one.
        if (::fstatat(dir.fd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            entry.clear();
            const QByteArray prefix = name() + ".taken-";
            // closedir() closes the descriptor it was given, hence the duplicate: dir.fd is still
            // needed below.
            if (DIR *list = ::fdopendir(::dup(dir.fd))) {
                while (const dirent *e = ::readdir(list)) {
                    const QByteArray found(e->d_name);
                    if (!found.startsWith(prefix))
                        continue;
                    bool ok = false;
                    const long pid = found.mid(prefix.size()).toLong(&ok);
                    // A claim of "4321" is taken over only once process 4321 is gone; a suffix
                    // that is not a number is passed over.
                    if (ok && !running(pid)) {
                        entry = found;
                        break;
                    }
                }
                ::closedir(list);
            }
            if (entry.isEmpty() || ::fstatat(dir.fd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                return;
        }
        const QString shown = folder() + QLatin1Char('/') + QFile::decodeName(entry);

        QByteArray bytes;
        if (!S_ISREG(st.st_mode)) {
            taken.failure = QCoreApplication::translate("SavedGameFile", "Cannot open file %1: it is not a regular file").arg(shown);
        } else {
            // O_NONBLOCK keeps the open from hanging should the entry have become a pipe since it
            // was looked at; the fstat below checks the type again on what was really opened.
            const int fd = ::openat(dir.fd, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            struct stat opened {};
            if (fd < 0) {
                taken.failure = QCoreApplication::translate("SavedGameFile", "Cannot open file %1").arg(shown)
                    + QStringLiteral(": ") + systemReason(errno);
            } else if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
                taken.failure = QCoreApplication::translate("SavedGameFile", "Cannot open file %1: it is not a regular file").arg(shown);
            } else {
                // One byte more than the limit, so that a file that is too long reaches the parser
                // as too long instead of being cut to a size that fits.
                bytes.resize(static_cast<qsizetype>(SavedGame::MaxFileBytes) + 1);
                qsizetype got = 0;
                while (got < bytes.size()) {
                    const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n < 0) {
                        taken.failure = QCoreApplication::translate("SavedGameFile", "Cannot open file %1").arg(shown)
                            + QStringLiteral(": ") + systemReason(errno);
                        break;
                    }
                    if (n == 0)
                        break;
                    got += n;
                }
                bytes.truncate(got);
            }
            if (fd >= 0)
                ::close(fd);
        }
        if (taken.failure.isEmpty()) {
            if (bytes.isEmpty()) {
                taken.failure = QCoreApplication::translate("SavedGameFile", "Cannot open file %1: the file is empty").arg(shown);
            } else {
                try {
                    taken.game = SavedGame::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
                } catch (const SavedGameError &e) {
                    taken.failure = savedGameMessage(e);
                }
            }
        }
        // Every failure above ends here, a failed open or read as well as a text that does not
        // parse. An empty movedAside tells the caller that the file could not be moved.
        if (!taken.game) {
            // kept for whoever wants to look at it, out of the program's way
            taken.movedAside = moveAside(dir.fd, entry);
            return;
        }
        // This copy's claim. A folder that cannot take the rename leaves the
        // file where it is: the game goes on all the same.
        const QByteArray claim = claimName(static_cast<long>(::getpid()));
        if (entry != claim)
            ::renameat(dir.fd, entry.constData(), dir.fd, claim.constData());
    });
    return taken;
}

// Throws SavedGameError on failure. Up to the final rename a regular file already in the kept
// place is untouched, so a failed write does not cost the earlier game.
void KeptGameFile::keep(const SavedGame &game)
{
    if (isEmpty())
        return;
    //: %1 the file's path, %2 why
    const QString cannotCreate = tr("Cannot create file %1: %2");
    // the folders above are the user's; the data folder itself is the program's
    const QString parent = QFileInfo(folder()).absolutePath();
    QDir().mkpath(parent);
    // EEXIST also comes back for a link or a plain file of that name; openFolder() then refuses
    // those.
    if (::mkdir(QFile::encodeName(folder()).constData(), 0777) != 0 && errno != EEXIST)
        throw failure(cannotCreate, m_path, systemReason(errno));
    Folder dir;
    dir.fd = openFolder();
    if (dir.fd < 0)
        throw failure(cannotCreate, m_path, folderReason(errno));

    // Something in the kept place that is not a regular file (a link, a
    // folder) is not the program's to replace: it goes aside.
    struct stat st {};
    if (::fstatat(dir.fd, name().constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)
        && moveAside(dir.fd, name()).isEmpty())
        throw failure(cannotCreate, m_path, systemReason(errno));

    // A leftover of the same name would make the O_EXCL open fail, so it is removed first.
    const QByteArray temporary = name() + ".new-" + QByteArray::number(static_cast<qlonglong>(::getpid()));
    ::unlinkat(dir.fd, temporary.constData(), 0);
    const int fd = ::openat(dir.fd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        throw failure(cannotCreate, m_path, systemReason(errno));
    const std::string text = game.format();
    int error = 0;
    struct stat written {};
    // The first step to fail sets the error and the rest are skipped. The data must reach the disk
    // before the rename, or a crash could leave the kept name on an incomplete file. A wrong size
    // sets no errno, so EIO stands in for it.
    if (!writeWhole(fd, QByteArrayView(text.data(), qsizetype(text.size()))))
        error = errno;
    else if (::fsync(fd) != 0)
        error = errno;
    else if (::fstat(fd, &written) != 0)
        error = errno;
    else if (written.st_size != static_cast<off_t>(text.size()))
        error = EIO;
    // close() can still report a failed write; an earlier error is the one kept.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // The rename replaces the old game in one step. The claim is removed only after it, so that
    // there is a copy on disk at every moment.
    if (error == 0 && ::renameat(dir.fd, temporary.constData(), dir.fd, name().constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlinkat(dir.fd, temporary.constData(), 0);
        throw failure(cannotCreate, m_path, systemReason(error));
    }
    ::fsync(dir.fd);
    ::unlinkat(dir.fd, claimName(static_cast<long>(::getpid())).constData(), 0);
}

// Deletes the game both as kept and as claimed by this process; claims of other processes stay.
// Throws when an entry is there but cannot be deleted.
void KeptGameFile::forget()
{
    if (isEmpty())
        return;
    Folder dir;
    dir.fd = openFolder();
    // no folder of the program's, no kept game in it
    if (dir.fd < 0)
        return;
    //: %1 the file's path, %2 why
    const QString cannotDelete = tr("Cannot delete file %1: %2");
    for (const QByteArray &entry : {name(), claimName(static_cast<long>(::getpid()))}) {
        struct stat st {};
        // An absent entry is no error, and a link or folder in its place is left alone.
        if (::fstatat(dir.fd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::unlinkat(dir.fd, entry.constData(), 0) != 0 && errno != ENOENT)
            throw failure(cannotDelete, folder() + QLatin1Char('/') + QFile::decodeName(entry), systemReason(errno));
    }
}

// Gives up only this process's claim and leaves the kept file, unlike forget(). Failures are
// passed over silently.
void KeptGameFile::release()
{
    if (isEmpty())
        return;
    Folder dir;
    dir.fd = openFolder();
    if (dir.fd >= 0)
        ::unlinkat(dir.fd, claimName(static_cast<long>(::getpid())).constData(), 0);
}
