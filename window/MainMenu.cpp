// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainMenu.h"

#include "WindowZoom.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <cmath>

namespace {

QAction *item(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    return a;
}

} // namespace

MainMenu::MainMenu(QMenuBar *bar)
    : QObject(bar)
{
    bar->setObjectName(QStringLiteral("menuBar"));

    gameMenu = bar->addMenu(tr("&Game"));
    gameMenu->setObjectName(QStringLiteral("gameMenu"));
    restartAction = item(gameMenu, "restartAction", tr("&Restart"), Qt::Key_F2);
    // the desktop's own keys for a new game and for quitting work beside
    // the program's; the menu shows the first
    restartAction->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(QKeySequence::New)});
    pauseAction = item(gameMenu, "pauseAction", tr("&Pause"), Qt::Key_F3);
    gameMenu->addSeparator();
    undoAction = item(gameMenu, "undoAction", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    hintAction = item(gameMenu, "hintAction", tr("&Hint"), Qt::Key_H);
    demoAction = item(gameMenu, "demoAction", tr("&Demo"));
    gameMenu->addSeparator();
    loadAction = item(gameMenu, "loadAction", tr("&Load..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    saveAction = item(gameMenu, "saveAction", tr("&Save..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    gameMenu->addSeparator();
    bestResultsAction = item(gameMenu, "bestResultsAction", tr("&Best results..."), Qt::Key_F9);
    statisticsAction = item(gameMenu, "statisticsAction", tr("S&tatistics..."));
    gameMenu->addSeparator();
    preferencesAction = item(gameMenu, "preferencesAction", tr("Pre&ferences..."));
    gameMenu->addSeparator();
    exitAction = item(gameMenu, "exitAction", tr("E&xit"), QKeySequence(Qt::ALT | Qt::Key_F4));
    exitAction->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)});

    optionsMenu = bar->addMenu(tr("&Options"));
    optionsMenu->setObjectName(QStringLiteral("optionsMenu"));
    showNextAction = item(optionsMenu, "showNextAction", tr("Show &next"), Qt::Key_F4);
    musicAction = item(optionsMenu, "musicAction", tr("&Music"), Qt::Key_F5);
    soundAction = item(optionsMenu, "soundAction", tr("&Sound"), Qt::Key_F6);
    symbolsAction = item(optionsMenu, "symbolsAction", tr("S&ymbols on balls"));
    showPathAction = item(optionsMenu, "showPathAction", tr("Show &path"));
    tonesAction = item(optionsMenu, "tonesAction", tr("&Tones"));
    for (QAction *option : {showNextAction, musicAction, soundAction, symbolsAction, showPathAction, tonesAction}) {
        option->setCheckable(true);
        option->setChecked(true);
    }
    // a mark of its colour on each ball, for players who tell some colours apart badly
    symbolsAction->setChecked(false);
    tonesAction->setChecked(false);
    ballSetMenu = optionsMenu->addMenu(tr("&Ball set"));
    ballSetMenu->setObjectName(QStringLiteral("ballSetMenu"));
    auto *sets = new QActionGroup(ballSetMenu);
    const char *const setNames[] = {"glossySetAction", "flatSetAction", "shapesSetAction"};
    const QString setCaptions[] = {tr("&Glossy balls"), tr("&Flat balls"), tr("&Shapes")};
    for (int set = 0; set < 3; ++set) {
        QAction *a = item(ballSetMenu, setNames[set], setCaptions[set]);
        a->setCheckable(true);
        a->setData(set);
        sets->addAction(a);
        ballSetActions << a;
    }
    ballSetActions.first()->setChecked(true);
    continueGameAction = item(optionsMenu, "continueGameAction", tr("&Continue last game"));
    continueGameAction->setCheckable(true);
    sizeMenu = optionsMenu->addMenu(tr("Si&ze"));
    sizeMenu->setObjectName(QStringLiteral("sizeMenu"));
    largerAction = item(sizeMenu, "largerAction", tr("&Larger"), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Ctrl with the = key, where + needs Shift as well
    largerAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smallerAction = item(sizeMenu, "smallerAction", tr("&Smaller"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    sizeMenu->addSeparator();
    auto *sizes = new QActionGroup(sizeMenu);
    sizes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (qreal zoom : Zooms) {
        QAction *a = sizeMenu->addAction(QStringLiteral("\u00d7%1").arg(zoom));
        a->setObjectName(QStringLiteral("sizeAction%1").arg(qRound(zoom * 100)));
        a->setCheckable(true);
        a->setData(zoom);
        sizes->addAction(a);
        sizeActions << a;
    }
    sizeActions.first()->setChecked(true);
    fullScreenAction = item(optionsMenu, "fullScreenAction", tr("&Full screen"), Qt::Key_F11);
    fullScreenAction->setCheckable(true);
    optionsMenu->addSeparator();
    gameSetupAction = item(optionsMenu, "gameSetupAction", tr("&Game setup..."), Qt::Key_F10);

    helpMenu = bar->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    contentsAction = item(helpMenu, "contentsAction", tr("&Contents"), Qt::Key_F1);
    helpMenu->addSeparator();
    aboutAction = item(helpMenu, "aboutAction", tr("&About..."));

    for (QMenu *menu : {gameMenu, optionsMenu, helpMenu})
        menu->installEventFilter(this);
}

bool MainMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (auto *menu = qobject_cast<QMenu *>(watched))
            menu->close();
        emit menuHelpRequested();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void MainMenu::showZoom(qreal zoom)
{
    for (QAction *size : std::as_const(sizeActions))
        size->setChecked(std::abs(size->data().toReal() - zoom) < 1e-6);
    largerAction->setEnabled(zoom < Zooms.last() - 1e-6);
    smallerAction->setEnabled(zoom > Zooms.first() + 1e-6);
}

void MainMenu::zoomMenus(qreal zoom)
{
    for (QMenu *menu : {gameMenu, optionsMenu, sizeMenu, helpMenu})
        WindowZoom::apply(menu, zoom);
}
