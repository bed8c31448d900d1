// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar with its three menus. The items are built here;
// the main window connects them to what they do.
// The sizes the main window offers, its own layout first.
inline const QList<qreal> Zooms{1.0, 1.5, 2.0, 3.0, 4.0};

class MainMenu : public QObject
{
    Q_OBJECT

public:
    explicit MainMenu(QMenuBar *bar);

    // The window's zoom: its size item checked, a step up or down offered
    // while there is one.
    void showZoom(qreal zoom);
    // The drop-down menus at that zoom: at once, or (zoomMenusLater) just
    // before one of them is next shown or applyHeldZoom is called, so that a
    // start spends no time on menus that its first frame does not show.
    void zoomMenus(qreal zoom);
    void zoomMenusLater(qreal zoom);
    void applyHeldZoom();

    QMenu *gameMenu;
    QAction *restartAction;
    QAction *pauseAction;
    QAction *undoAction;
    QAction *hintAction;
    QAction *demoAction;
    QAction *loadAction;
    QAction *saveAction;
    QAction *bestResultsAction;
    QAction *statisticsAction;
    QAction *preferencesAction;
    QAction *exitAction;
    QMenu *optionsMenu;
    QAction *showNextAction;
    QAction *musicAction;
    QAction *soundAction;
    QAction *symbolsAction;
    // "Show path": while a ball is selected, its way to the cell pointed at
    QAction *showPathAction;
    // "Tones": a tone for each step of the board's cursor (its pitch the
    // row, its place between left and right the column) and one when a line
    // vanishes, heard with the Sound option.
    QAction *tonesAction;
    // "Ball set": glossy balls, flat balls or shapes; checkable, exclusive,
    // in the order of their stored numbers.
    QMenu *ballSetMenu;
    QList<QAction *> ballSetActions;
    QAction *continueGameAction;
    // "Size": the main window at x1, x1.5, x2, x3 or x4, and a step up or
    // down; none is checked while the window has a size between them.
    QMenu *sizeMenu;
    QAction *largerAction;
    QAction *smallerAction;
    QList<QAction *> sizeActions; // one per zoom in Zooms, checkable, exclusive
    // "Full screen" (F11): checkable, checked while the window fills its screen.
    QAction *fullScreenAction;
    QAction *gameSetupAction;
    QMenu *helpMenu;
    QAction *contentsAction;
    QAction *aboutAction;

signals:
    // F1 pressed while one of the menus is open.
    void menuHelpRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qreal m_heldZoom = 0; // 0 while none is held
};
