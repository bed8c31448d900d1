// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "DataDir.h"
#include "Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        //: the program's description in its --help output
        QCoreApplication::translate("CommandLine", "Line up colored balls to clear them from the board."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 //: the one argument in the --help output: a file to open
                                 QCoreApplication::translate("CommandLine", "A saved game (.qvs) to open."),
                                 QStringLiteral("[FILE]"));
}

[[noreturn]] void refuseSecondFile()
{
    const QString message = QCoreApplication::applicationName() + QStringLiteral(": ")
        //: written to the terminal when more than one file is given on the command line
        + QCoreApplication::translate("CommandLine", "Only one saved game can be opened.") + QLatin1Char('\n');
    std::fputs(qPrintable(message), stderr);
    std::exit(EXIT_FAILURE);
}

} // namespace

QString programVersion()
{
    return QStringLiteral(QUORVEL_VERSION);
}

void answerBeforeStart(int argc, char *argv[])
{
    if (argc < 2)
        return;
    // the application may take arguments of its own out of the list: it
    // works on a copy, and the program's own list stays whole
    std::vector<char *> copy(argv, argv + argc);
    copy.push_back(nullptr);
    int count = argc;
    QCoreApplication core(count, copy.data());
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationVersion(programVersion());
    loadTranslations(findDataDir(QCoreApplication::applicationDirPath()));

    // Qt's own window options ("-platform xcb", "-reverse") are known only
    // to the window's application: each word after a single dash is taken
    // whole here, so that none of them reads as -h or -v, and a command line
    // with one of them is left to the full reading.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    describe(parser);
    const QStringList arguments = QCoreApplication::arguments();
    const bool understood = parser.parse(arguments);
    // in the order the full reading answers them; each prints and exits
    for (const char *option : {"version", "help", "help-all"}) {
        if (parser.isSet(QString::fromLatin1(option)))
            parser.process(QStringList{arguments.first(), QStringLiteral("--") + QString::fromLatin1(option)});
    }
    if (understood && parser.positionalArguments().size() > 1)
        refuseSecondFile();
}

CommandLineOptions readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    // prints and exits for --help, --version and unknown options
    parser.process(arguments);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        refuseSecondFile();
    CommandLineOptions options;
    if (!files.isEmpty())
        options.savedGame = files.first();
    return options;
}
