// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the dialogs to PNG files, for a person to look at:
//     QT_QPA_PLATFORM=offscreen dialogs_snapshots <folder>
#include "DialogTestKit.h"

#include "EngineTestAccess.h"
#include "GameSetupDialog.h"
#include "PreferencesDialog.h"
#include "SaveSchemeDialog.h"

#include <QComboBox>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace {
bool save(QWidget *w, const QString &path)
{
    w->show();
    QApplication::processEvents();
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    w->hide();
    return ok;
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);

    StoreAndEngine env;
    env.writeScheme(0, "Classic", 9, 9, 5, 3, 6, 3);
    env.writeScheme(1, "Big board, seven colours", 10, 10, 6, 3, 7, 5);
    testState(env.engine).SetupScheme = 1;
    env.setSetup(10, 10, 3, 6, 7, 5);

    bool ok = true;
    GameSetupDialog setup(*env.store, env.engine.state());
    ok &= save(&setup, folder + "/GameSetupDialog.png");
    SaveSchemeDialog *saveScheme = setup.saveSchemeDialog();
    saveScheme->setSchemeNames({"Classic", "Big board, seven colours"});
    saveScheme->setName("Classic");
    ok &= save(saveScheme, folder + "/SaveSchemeDialog.png");
    PreferencesDialog preferences;
    preferences.setMusicFile("/usr/share/games/quorvel/Clouds.mid");
    preferences.setAnimSpeed(50);
    ok &= save(&preferences, folder + "/PreferencesDialog.png");
    return ok ? 0 : 1;
}
