#include "Program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();

    const QString programDir = QDir(QApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
    Program program(SettingsStore::defaultPath(), programDir);
    if (!program.window.start())
        return 0;
    program.window.show();
    return app.exec();
}
