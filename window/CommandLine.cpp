// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

QString programVersion()
{
    return QStringLiteral(QUORVEL_VERSION);
}

CommandLineOptions readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Line up coloured balls to clear them from the board."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("CommandLine", "A saved game (.qvs) to open."),
                                 QStringLiteral("[FILE]"));
    // prints and exits for --help, --version and unknown options
    parser.process(arguments);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        const QString message = QCoreApplication::applicationName() + QStringLiteral(": ")
            + QCoreApplication::translate("CommandLine", "Only one saved game can be opened.") + QLatin1Char('\n');
        std::fputs(qPrintable(message), stderr);
        std::exit(EXIT_FAILURE);
    }
    CommandLineOptions options;
    if (!files.isEmpty())
        options.savedGame = files.first();
    return options;
}
