// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The program reads and writes only regular files. A FIFO would hang a
// read for good, and writing over a device, FIFO or socket (or through a
// link to one) would replace it with a file; both are refused here.

enum class FileKind {
    Missing,   // nothing at the path, not even a link
    Regular,   // a regular file, or a link that leads to one
    Directory, // a folder, or a link to one
    Special,   // a device, FIFO or socket, a link to one, or a link that leads nowhere
};

// What lies at path, links followed. No file is opened.
FileKind fileKind(const QString &path);

// The size in bytes of what lies at path, links followed; -1 when nothing does.
int64_t fileSize(const QString &path);

enum class ReadOutcome { Read, CannotOpen, NotRegular, TooLarge };

// Reads a whole regular file of at most limit bytes into bytes. The file is
// checked before it is opened, opened without blocking and checked again
// once open, and no more than limit + 1 bytes are ever read from it.
ReadOutcome readRegularFile(const QString &path, int64_t limit, QByteArray &bytes);

// Where a file meant for path is to be written, so that writing there
// replaces nothing but a regular file: the file that path leads to when it
// is a regular file or a link to one, path itself when nothing is there (or
// a folder, which no write will replace), and an empty text for a device,
// FIFO or socket, a link to one, or a link that leads nowhere.
QString regularWriteTarget(const QString &path);
