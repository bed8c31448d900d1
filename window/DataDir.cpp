// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataDir.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString withSeparator(const QString &dir)
{
    const QString clean = QDir::cleanPath(dir);
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

} // namespace

QString installedDataDir()
{
    return withSeparator(QStringLiteral(QUORVEL_INSTALLED_DATADIR));
}

QString findDataDir(const QString &programDir, const QString &installedDir)
{
    // The help file is copied beside the program when the build is configured,
    // so it marks a build tree even before the sounds are made.
    const QString own = withSeparator(QDir(programDir).absolutePath());
    if (QFileInfo(own + QStringLiteral("Quorv.html")).isFile())
        return own;
    return withSeparator(installedDir);
}
