#include "MainMenu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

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
    bar->setObjectName(QStringLiteral("MainMenu1"));

    Game1 = bar->addMenu(tr("&Game"));
    Game1->setObjectName(QStringLiteral("Game1"));
    Start1 = item(Game1, "Start1", tr("&Restart"), Qt::Key_F2);
    Pause1 = item(Game1, "Pause1", tr("&Pause"), Qt::Key_F3);
    Game1->addSeparator();
    Undo1 = item(Game1, "Undo1", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Game1->addSeparator();
    Load1 = item(Game1, "Load1", tr("&Load..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1 = item(Game1, "Save1", tr("&Save..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    Game1->addSeparator();
    HighScores1 = item(Game1, "HighScores1", tr("&Best results..."), Qt::Key_F9);
    Game1->addSeparator();
    Preferences1 = item(Game1, "Preferences1", tr("Pre&ferences..."));
    Game1->addSeparator();
    Exit1 = item(Game1, "Exit1", tr("E&xit"), QKeySequence(Qt::ALT | Qt::Key_F4));

    Options1 = bar->addMenu(tr("&Options"));
    Options1->setObjectName(QStringLiteral("Options1"));
    Next1 = item(Options1, "Next1", tr("Show &next"), Qt::Key_F4);
    Music1 = item(Options1, "Music1", tr("&Music"), Qt::Key_F5);
    Sound1 = item(Options1, "Sound1", tr("&Sound"), Qt::Key_F6);
    for (QAction *option : {Next1, Music1, Sound1}) {
        option->setCheckable(true);
        option->setChecked(true);
    }
    Options1->addSeparator();
    Board1 = item(Options1, "Board1", tr("&Game setup..."), Qt::Key_F10);

    Help1 = bar->addMenu(tr("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Contents1 = item(Help1, "Contents1", tr("&Contents"), Qt::Key_F1);
    Help1->addSeparator();
    About1 = item(Help1, "About1", tr("&About..."));

    for (QMenu *menu : {Game1, Options1, Help1})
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
