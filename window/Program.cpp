// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "Pictures.h"
#include "ProgramStyle.h"

#include <QApplication>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Bramwick"));
    QApplication::setDesktopFileName(QStringLiteral("org.bramwick.Quorvel"));
    QApplication::setWindowIcon(windowIcon());
    ProgramStyle::install();
    // the main window alone ends the program, even with the help open
    QApplication::setQuitOnLastWindowClosed(false);
}

Program::Program(const QString &settingsFile, const QString &programDir)
    : store(settingsFile)
    , window(store, sound, programDir)
{
}
