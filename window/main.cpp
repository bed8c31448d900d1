#include "CommandLine.h"
#include "DataDir.h"
#include "Program.h"
#include "SettingsStore.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    QApplication::setApplicationVersion(programVersion());
    const CommandLineOptions options = readCommandLine(QApplication::arguments());

    const QString programDir = findDataDir(QApplication::applicationDirPath());
    ProgramWindows windows(SettingsStore::defaultPath(), programDir);
    if (!windows.form1.FormShow())
        return 0;
    windows.form1.show();
    return app.exec();
}
