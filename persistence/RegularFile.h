// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

// The program reads and writes only regular files. A FIFO would hang a
// read for good, and writing over a device, FIFO or socket (or through a
// link to one) would replace it with a file; both are refused here.

enum class FileKind {
    Missing,   // nothing at the path, not even a link
    Regular,   // a regular file, or a link that leads to one
    Directory, // a folder, or a link to one
    Special,   // a device, FIFO or socket, a link to one, or a link that leads nowhere
};

// A path as the file system spells it. A name read from the disk whose bytes
// are not text in the file system's encoding (UTF-8) reads with U+FFFD in
// their place; such a part of path stands for the entry of its folder that
// reads as it does, when there is exactly one. Every function here takes
// its path through this, so that such files open and save like any other.
QByteArray fileSystemName(const QString &path);

// What lies at path, links followed. No file is opened.
FileKind fileKind(const QString &path);

// The size in bytes of what lies at path, links followed; -1 when nothing does.
int64_t fileSize(const QString &path);

enum class ReadOutcome { Read, CannotOpen, NotRegular, TooLarge };

// Reads a whole regular file of at most limit bytes into bytes. The file is
// checked before it is opened, opened without blocking and checked again
// once open, and no more than limit + 1 bytes are ever read from it, into
// a buffer of the file's size. When
// the file cannot be opened or read, error (if given) receives the errno.
ReadOutcome readRegularFile(const QString &path, int64_t limit, QByteArray &bytes, int *error = nullptr);

// Replaces the regular file at path (or makes it) with bytes, so that
// afterwards the file is either the new one, whole and on the disk, or the
// old one untouched: the bytes go to a new file beside it, every write, the
// flush to the disk and the written size are checked, and only then does the
// new file take the old one's place (keeping its permissions). Through a
// link the file that the link leads to is replaced. False on failure, with
// the system's reason in reason (if given).
bool writeRegularFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
// The same, with the new contents given as pieces written one after another.
bool writeRegularFile(const QString &path, const std::vector<QByteArrayView> &pieces, QString *reason = nullptr);

enum class ContentCheck { Same, Different, Failed };
// Whether the regular file at path holds exactly the pieces, one after
// another (and no more than limit bytes), read a little at a time.
ContentCheck sameContents(const QString &path, const std::vector<QByteArrayView> &pieces, int64_t limit);

// Writes all of bytes to the open descriptor fd, going on after an
// interrupted or partial write. False on failure, with errno set (ENOSPC
// for a write that took nothing).
bool writeWhole(int fd, QByteArrayView bytes);

// The system's text for an errno, in the desktop's language.
QString systemReason(int error);

// Where a file meant for path is to be written, so that writing there
// replaces nothing but a regular file: the file that path leads to when it
// is a regular file or a link to one, path itself when nothing is there (or
// a folder, which no write will replace), and an empty text for a device,
// FIFO or socket, a link to one, or a link that leads nowhere.
QString regularWriteTarget(const QString &path);
