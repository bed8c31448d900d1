// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the dialogs to PNG files, for a person to look at:
//     QT_QPA_PLATFORM=offscreen dialogs_snapshots <folder> [--long-texts] [-reverse]
// --long-texts writes every text twice as long; Qt's own -reverse lays the
// dialogs out right to left.
#include "DialogTestKit.h"

#include "AboutBox.h"
#include "BestResultsDialog.h"
#include "EngineTestAccess.h"
#include "LongTexts.h"
#include "Pictures.h"
#include "ProgramStyle.h"
#include "StatisticsDialog.h"
#include "GameSetupDialog.h"
#include "PreferencesDialog.h"
#include "SaveSchemeDialog.h"

#include <QComboBox>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace {
// Takes the picture with grab(), which renders the widget itself, so no dialog is run modally and
// nothing waits for an answer. The result is false when the PNG cannot be written, for instance in
// a folder that could not be made.
bool save(QWidget *w, const QString &path)
{
    w->show();
    // Lets the pending layout and polish events run first, so that the picture has the final
    // sizes.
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
    ProgramStyle::install();
    QStringList args = QCoreApplication::arguments().mid(1);
    // installTranslator keeps only the pointer, so the translator stands here, outliving the
    // dialogs below, even when the option is not given.
    LongTextTranslator longTexts;
    // removeAll also takes the option out of the list, so the folder is found whether it comes
    // before or after it.
    if (args.removeAll(QStringLiteral("--long-texts")) > 0)
        QCoreApplication::installTranslator(&longTexts);
    const QString folder = !args.isEmpty() ? args.first() : QDir::currentPath();
    QDir().mkpath(folder);

    StoreAndEngine env;
    env.writeScheme(0, "Classic", 9, 9, 5, 3, 6, 3);
    env.writeScheme(1, "Big board, seven colours", 10, 10, 6, 3, 7, 5);
    // The scheme number and the setup are set before the dialog is built on them. They agree:
    // scheme 1 has get 6 and put 3, and setSetup takes put first.
    testState(env.engine).SetupScheme = 1;
    env.setSetup(10, 10, 3, 6, 7, 5);

    // With &= the right side is still evaluated after a failure, so one unwritten picture does not
    // stop the others, but the exit code becomes 1.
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
    AboutBox about(logoPicture(1.0));
    ok &= save(&about, folder + "/AboutBox.png");
    // Set before prepareGameOver, which is handed this state.
    testState(env.engine).Score = 1234;
    testState(env.engine).Rank = 2;
    BestResultsDialog bestResults(std::array<QPixmap, 3>{placePicture(0, 1.0), placePicture(1, 1.0), placePicture(2, 1.0)});
    bestResults.prepareGameOver(env.engine.state());
    ok &= save(&bestResults, folder + "/GameOver.png");
    StatisticsDialog statistics;
    statistics.fill(QStringLiteral("10x10 / 7 colors, put 3, get 6"), SetupStatistics{});
    ok &= save(&statistics, folder + "/StatisticsDialog.png");
    return ok ? 0 : 1;
}
