// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainMenu.h"

#include "WindowZoom.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

#include <cmath>

namespace {

// Builds the menu bar's items and turns F1 in an open menu into a help request. The constructor
// makes menus and items in the order they appear on screen and gives each item its caption, keys
// and starting check mark through one helper, but carries out no command itself. The main window
// connects to the public action pointers afterwards, and reads a choice's value back from the data
// stored in its action. The event filter works later, while a menu is open.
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

    //: the first menu of the menu bar; & marks the access key, unique in the menu bar
    gameMenu = bar->addMenu(tr("&Game"));
    gameMenu->setObjectName(QStringLiteral("gameMenu"));
    //: Game menu: begins a new game; & marks the access key, unique in its menu
    restartAction = item(gameMenu, "restartAction", tr("&Restart"), Qt::Key_F2);
    // the desktop's own keys for a new game and for quitting work beside
    // the program's; the menu shows the first
    restartAction->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(QKeySequence::New)});
    //: Game menu: pauses the game (the entry becomes "Resume &play"); & marks the access key
    pauseAction = item(gameMenu, "pauseAction", tr("&Pause"), Qt::Key_F3);
    gameMenu->addSeparator();
    //: Game menu: takes the last move back; & marks the access key
    undoAction = item(gameMenu, "undoAction", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    //: Game menu: shows a good move for a moment; & marks the access key
    hintAction = item(gameMenu, "hintAction", tr("&Hint"), Qt::Key_H);
    //: Game menu: the game plays by itself until a key is pressed; & marks the access key
    demoAction = item(gameMenu, "demoAction", tr("&Demo"));
    gameMenu->addSeparator();
    //: Game menu: opens a saved game from a file; & marks the access key
    loadAction = item(gameMenu, "loadAction", tr("&Load..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    //: Game menu: saves the game to a file; & marks the access key
    saveAction = item(gameMenu, "saveAction", tr("&Save..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    gameMenu->addSeparator();
    //: Game menu: the three best scores of this board setup; & marks the access key
    bestResultsAction = item(gameMenu, "bestResultsAction", tr("&Best results..."), Qt::Key_F9);
    //: Game menu: the games played and their scores for this board setup; & marks the access key
    statisticsAction = item(gameMenu, "statisticsAction", tr("S&tatistics..."));
    gameMenu->addSeparator();
    //: Game menu: the music file, the speed of animation and the volume; & marks the access key
    preferencesAction = item(gameMenu, "preferencesAction", tr("Pre&ferences..."));
    gameMenu->addSeparator();
    //: Game menu: quits the program; & marks the access key
    exitAction = item(gameMenu, "exitAction", tr("E&xit"), QKeySequence(Qt::ALT | Qt::Key_F4));
    exitAction->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)});

    //: the second menu of the menu bar; & marks the access key, unique in the menu bar
    optionsMenu = bar->addMenu(tr("&Options"));
    optionsMenu->setObjectName(QStringLiteral("optionsMenu"));
    //: Options menu, on or off: shows the colors of the next balls (else the board setup); & marks the access key
    showNextAction = item(optionsMenu, "showNextAction", tr("Show &next"), Qt::Key_F4);
    //: Options menu, on or off: the background music; & marks the access key
    musicAction = item(optionsMenu, "musicAction", tr("&Music"), Qt::Key_F5);
    //: Options menu, on or off: the sound effects; & marks the access key
    soundAction = item(optionsMenu, "soundAction", tr("&Sound"), Qt::Key_F6);
    //: Options menu, on or off: a mark of its color on each ball; & marks the access key
    symbolsAction = item(optionsMenu, "symbolsAction", tr("S&ymbols on balls"));
    //: Options menu, on or off: shows the way the chosen ball would take; & marks the access key
    showPathAction = item(optionsMenu, "showPathAction", tr("Show &path"));
    //: Options menu, on or off: a tone at each step of the keyboard's cursor (its pitch the row, its
    //: place between left and right the column) and one when a line vanishes; & marks the access key
    tonesAction = item(optionsMenu, "tonesAction", tr("&Tones"));
    for (QAction *option : {showNextAction, musicAction, soundAction, symbolsAction, showPathAction, tonesAction}) {
        option->setCheckable(true);
        option->setChecked(true);
    }
    // a mark of its colour on each ball, for players who tell some colours apart badly
    symbolsAction->setChecked(false);
    tonesAction->setChecked(false);
    //: Options menu: a submenu of the ways the balls are drawn; & marks the access key
    ballSetMenu = optionsMenu->addMenu(tr("&Ball set"));
    ballSetMenu->setObjectName(QStringLiteral("ballSetMenu"));
    auto *sets = new QActionGroup(ballSetMenu);
    const char *const setNames[] = {"glossySetAction", "flatSetAction", "shapesSetAction"};
    const QString setCaptions[] = {
        //: Ball set submenu: balls drawn with a shine; & marks the access key
        tr("&Glossy balls"),
        //: Ball set submenu: balls drawn flat with a strong outline; & marks the access key
        tr("&Flat balls"),
        //: Ball set submenu: each color drawn as a shape of its own; & marks the access key
        tr("&Shapes"),
    };
    for (int set = 0; set < 3; ++set) {
        QAction *a = item(ballSetMenu, setNames[set], setCaptions[set]);
        a->setCheckable(true);
        a->setData(set);
        sets->addAction(a);
        ballSetActions << a;
    }
    ballSetActions.first()->setChecked(true);
    //: Options menu, on or off: keeps the game when the window closes; & marks the access key
    continueGameAction = item(optionsMenu, "continueGameAction", tr("&Continue last game"));
    continueGameAction->setCheckable(true);
    //: Options menu: a submenu of the window sizes; & marks the access key
    sizeMenu = optionsMenu->addMenu(tr("Si&ze"));
    sizeMenu->setObjectName(QStringLiteral("sizeMenu"));
    //: Size submenu: the next larger window size; & marks the access key
    largerAction = item(sizeMenu, "largerAction", tr("&Larger"), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Ctrl with the = key, where + needs Shift as well
    largerAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    //: Size submenu: the next smaller window size; & marks the access key
    smallerAction = item(sizeMenu, "smallerAction", tr("&Smaller"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    sizeMenu->addSeparator();
    auto *sizes = new QActionGroup(sizeMenu);
    sizes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (qreal zoom : Zooms) {
        //: Size submenu: a window size, %1 the factor (1, 1.5, 2 …) written as a decimal number of the language
        QAction *a = sizeMenu->addAction(tr("×%1").arg(QLocale().toString(zoom)));
        a->setObjectName(QStringLiteral("sizeAction%1").arg(qRound(zoom * 100)));
        a->setCheckable(true);
        a->setData(zoom);
        sizes->addAction(a);
        sizeActions << a;
    }
    sizeActions.first()->setChecked(true);
    //: Options menu, on or off: the window fills the screen; & marks the access key
    fullScreenAction = item(optionsMenu, "fullScreenAction", tr("&Full screen"), Qt::Key_F11);
    fullScreenAction->setCheckable(true);
    optionsMenu->addSeparator();
    //: Options menu: the dialog of the board size, balls and colors; & marks the access key
    gameSetupAction = item(optionsMenu, "gameSetupAction", tr("&Game setup..."), Qt::Key_F10);

    //: the third menu of the menu bar; & marks the access key, unique in the menu bar
    helpMenu = bar->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    //: Help menu: the help's table of contents; & marks the access key
    contentsAction = item(helpMenu, "contentsAction", tr("&Contents"), Qt::Key_F1);
    helpMenu->addSeparator();
    //: Help menu: the program's name, version and notes; & marks the access key
    aboutAction = item(helpMenu, "aboutAction", tr("&About..."));

    for (QMenu *menu : {gameMenu, optionsMenu, helpMenu})
        menu->installEventFilter(this);
    // a menu shows at the zoom held for it (the size menu opens from the
    // options menu, which brings it with the others)
    for (QMenu *menu : {gameMenu, optionsMenu, sizeMenu, helpMenu})
        connect(menu, &QMenu::aboutToShow, this, &MainMenu::applyHeldZoom);
}

bool MainMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        // The menu closes before the signal goes out, so that the help does not open underneath a
        // popup that still holds the input.
        if (auto *menu = qobject_cast<QMenu *>(watched))
            menu->close();
        emit menuHelpRequested();
        // True ends the key press here; the menu never sees it.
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
    m_heldZoom = 0;
    for (QMenu *menu : {gameMenu, optionsMenu, sizeMenu, helpMenu})
        WindowZoom::apply(menu, zoom);
}

void MainMenu::zoomMenusLater(qreal zoom)
{
    m_heldZoom = zoom;
}

void MainMenu::applyHeldZoom()
{
    if (m_heldZoom > 0)
        zoomMenus(m_heldZoom);
}
