// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileIconProvider>

// The icons and type names of a file dialog's list, found from the names
// alone. Qt's own provider guesses a file's type from its first bytes, on
// the window's thread for the list's type column: a file that never answers
// a read (a device, a kernel file under /proc) would hang the dialog, and
// the game with it, for good.
class PlainFileIcons : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};
