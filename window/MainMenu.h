#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar with its three menus. The items are built here;
// the main window connects them to what they do.
class MainMenu : public QObject
{
    Q_OBJECT

public:
    explicit MainMenu(QMenuBar *bar);

    QMenu *gameMenu;
    QAction *restartAction;
    QAction *pauseAction;
    QAction *undoAction;
    QAction *loadAction;
    QAction *saveAction;
    QAction *bestResultsAction;
    QAction *preferencesAction;
    QAction *exitAction;
    QMenu *optionsMenu;
    QAction *showNextAction;
    QAction *musicAction;
    QAction *soundAction;
    QAction *symbolsAction;
    QAction *gameSetupAction;
    QMenu *helpMenu;
    QAction *contentsAction;
    QAction *aboutAction;

signals:
    // F1 pressed while one of the menus is open.
    void menuHelpRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
