// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainFileIcons.h"

#include <QFileInfo>
#include <QMimeDatabase>

// Picks one of three stock icons by the kind of entry, and names a file's type from its extension.
QIcon PlainFileIcons::icon(const QFileInfo &info) const
{
    // A root is a folder too, so it is tested first.
    if (info.isRoot())
        return QFileIconProvider::icon(Drive);
    if (info.isDir())
        return QFileIconProvider::icon(Folder);
    return QFileIconProvider::icon(File);
}

QString PlainFileIcons::type(const QFileInfo &info) const
{
    if (info.isDir() || !info.isFile())
        return QFileIconProvider::type(info);
    // MatchExtension keeps the lookup from opening the file.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}
