// SPDX-License-Identifier: GPL-3.0-or-later
#include "AbruptExit.h"
#include "AudioDevice.h"
#include "CommandLine.h"
#include "CompositorGone.h"
#include "DataDir.h"
#include "ExitSignals.h"
#include "FontConfigWarmUp.h"
#include "FontDatabaseWarmUp.h"
#include "GameSession.h"
#include "MixerThread.h"
#include "Program.h"
#include "QuickExit.h"
#include "SessionBusWarmUp.h"
#include "Translations.h"

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

int run(int argc, char *argv[])
{
    answerBeforeStart(argc, argv);
    // the font configuration is read while Qt connects to the display
    FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    setUpApplication();
    QApplication::setApplicationVersion(programVersion());
    const QString programDir = findDataDir(QApplication::applicationDirPath());
    // in the desktop's language from the first text on, --help included
    loadTranslations(programDir);
    fontConfig.finish();
    // prints and exits for --help, --version and unknown options: before
    // any thread of the program's own is started
    const CommandLineOptions options = readCommandLine(QApplication::arguments());
    const SessionBusWarmUp sessionBus;
    // the fonts are listed while the window builds what needs no text
    const FontDatabaseWarmUp fontDatabase;
    Program program(SettingsStore::defaultPath(), programDir);
    // the end of the desktop's session, a kill or Ctrl+C in the terminal
    // close the program as its window's close does
    ExitSignals exitSignals({SIGTERM, SIGHUP, SIGINT});
    QObject::connect(&exitSignals, &ExitSignals::received, &program.window, &MainWindow::closeFromOutside);
    if (!program.window.start())
        return 0;
    program.window.show();
    // the display gone (Qt ends the process then): stored as at SIGHUP
    AbruptExit displayGone([&program] { program.window.storeLeftBehind(); });
    CompositorGone compositorGone([&program] { program.window.storeLeftBehind(); });
    // a saved game named on the command line (a file opened from the file
    // manager) replaces the first game; a bad one is reported over it
    if (!options.savedGame.isEmpty()) {
        GameSession *session = program.window.session();
        QTimer::singleShot(0, session, [session, path = options.savedGame] {
            session->guarded([session, &path] { session->commands().loadGameFrom(path); });
        });
    }
    const int code = app.exec();
    endProgramNow(code);
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    const int code = run(argc, argv);
    // An audio system that never answered still holds the thread that opens
    // the sound output, or an audio thread that renders slowly keeps the
    // mixer thread waiting for its lock: everything is saved by now, and the
    // process ends without running the libraries' exit code under them.
    if (!AudioDevice::openingFinished() || !MixerThread::waitUntilIdle(1000)) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
