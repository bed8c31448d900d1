// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder the sounds, music and help were installed in, with its trailing
// separator (share/games/quorvel under the install prefix).
QString installedDataDir();

// The folder that holds the sounds, music and help, with its trailing
// separator: the program's own folder when they lie beside the program (the
// build tree), otherwise installedDir.
QString findDataDir(const QString &programDir, const QString &installedDir = installedDataDir());
