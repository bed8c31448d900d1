#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

// The menu bar MainMenu1 with every item under its form name. The items
// are built here; the main window connects their handlers.
class MainMenu : public QObject
{
    Q_OBJECT

public:
    explicit MainMenu(QMenuBar *bar);

    QMenu *Game1;
    QAction *Start1;
    QAction *Pause1;
    QAction *Undo1;
    QAction *Load1;
    QAction *Save1;
    QAction *HighScores1;
    QAction *Preferences1;
    QAction *Exit1;
    QMenu *Options1;
    QAction *Next1;
    QAction *Music1;
    QAction *Sound1;
    QAction *Board1;
    QMenu *Help1;
    QAction *Contents1;
    QAction *About1;

signals:
    // F1 pressed while one of the menus is open.
    void menuHelpRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
