#include "Program.h"
#include "SettingsStore.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();

    const QString programDir = QDir(QApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
    ProgramWindows windows(SettingsStore::defaultPath(), programDir);
    if (!windows.form1.FormShow())
        return 0;
    windows.form1.show();
    return app.exec();
}
