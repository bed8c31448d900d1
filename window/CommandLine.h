// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program.
struct CommandLineOptions
{
    // the saved game to open once the first game has started, as given;
    // empty when none was given
    QString savedGame;
};

// The program's version, as the build states it ("1.0.0").
QString programVersion();

// Answers what needs no window before any exists, so that it works with no
// display at all (in a terminal over ssh, in a packaging script): "--help",
// "--help-all" and "--version" print their text, in the desktop's language,
// to standard output and end the program with exit code 0; two files are
// refused with exit code 1. Returns when the program is to start. Runs an
// application object of its own, gone when it returns; call it before any
// other exists.
void answerBeforeStart(int argc, char *argv[]);

// Reads the program's arguments (the first is the program itself) the usual
// way of a Qt program: "--help" and "--version" print their text to standard
// output and end the program with exit code 0; an unknown option or a second
// file prints what is wrong to standard error and ends it with exit code 1.
// Needs the application object with its name and version set.
CommandLineOptions readCommandLine(const QStringList &arguments);
