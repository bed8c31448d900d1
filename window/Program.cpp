// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "BoardAccessible.h"
#include "ProgramStyle.h"
#include "RenderedBlock.h"

#include <QApplication>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Bramwick"));
    QApplication::setDesktopFileName(QStringLiteral("org.bramwick.Quorvel"));
    // The window icon is the main window's to set, just after its first
    // frame: desktops find the icon through the desktop file meanwhile.
    ProgramStyle::install();
    // the first frame's pictures as the build rendered them
    useRenderedPictures();
    // the board reads as a table of cells to assistive technology
    installAccessibleFactory();
    // the main window alone ends the program, even with the help open
    QApplication::setQuitOnLastWindowClosed(false);
}

Program::Program(const QString &settingsFile, const QString &programDir)
    : store(settingsFile)
    , window(store, sound, programDir)
{
}
