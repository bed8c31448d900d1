// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>

class BevelPanel;
class BoardView;
class HelpViewer;
class MainMenu;
class ProgramSettings;
class QMainWindow;
class QTimer;
class QWidget;
class StatusPanels;

// The main window's size and state: its zoom, its size and place as stored
// and as neither maximised nor full screen, full screen itself, and the
// layout of its client area at the zoom that area's size gives. The window,
// the menu and the views are not owned; the help viewer follows the zoom
// once it is given.
class WindowSizing : public QObject
{
    Q_OBJECT

public:
    // Reads or stores settings values; false when the read failed (the
    // failure is reported and the value keeps its default).
    using Guard = std::function<bool(const std::function<void()> &)>;

    WindowSizing(QMainWindow *window, MainMenu *menu, QWidget *client, BevelPanel *boardArea, BoardView *board,
                 StatusPanels *panels);

    // The window's zoom: 1 is the layout's own size. It follows the window's
    // size; setZoom gives the window the size of that zoom (a preset).
    qreal zoom() const { return m_zoom; }
    void setZoom(qreal zoom);
    // One size larger or smaller, within the sizes offered.
    void stepZoom(int step);
    // The zoom a first start picks for a screen of that available size: the
    // largest preset whose window fills at most 60 % of the screen's height
    // and fits its width; 1 at the least.
    static qreal firstZoom(const QSize &screen);
    // The help viewer, once built, follows the zoom from now on.
    void setHelp(HelpViewer *help);

    // The window's size and place as stored, on the screen it was on.
    void readPlace(ProgramSettings &settings, const Guard &guarded);
    void fitToBoard(int cols, int rows);
    // The layout placed in the client area at the zoom its size gives.
    void relayout();
    void showFullScreenWindow(bool on);

    // The window's state has changed, or it has moved.
    void windowStateChanged();
    void windowMoved();

    // Where the window stands as neither maximised nor full screen.
    QPoint normalPosition() const;
    // What the close stores: the size as a percentage (a size brought down
    // for this screen keeps the one stored), and whether the window is
    // maximised (under full screen too).
    int sizeToStore() const;
    bool maximisedToStore() const;

private:
    void placeOnScreen(int left, int top);
    // The board and the panels at that zoom; followZoom brings the menus,
    // the help and the dialogs after them.
    void applyZoom(qreal zoom);
    void followZoom();
    // The window at the size of its zoom.
    void resizeToZoom();

    QMainWindow *m_window;
    MainMenu *m_menu;
    QWidget *m_client;
    BevelPanel *m_boardArea;
    BoardView *m_board;
    StatusPanels *m_panels;
    HelpViewer *m_help = nullptr;

    qreal m_zoom = 1;
    // the zoom and place of the window as neither maximised nor full screen
    qreal m_normalZoom = 1;
    QPoint m_normalPos;
    bool m_maximisedUnderFullScreen = false;
    int m_menuPixels = 0;
    // while the window takes its first size: the drop-down menus follow
    // when first shown
    bool m_menusLater = false;
    QTimer *m_followZoom = nullptr;
    // A stored size too large for the screen, kept for a larger one while
    // the window stays at the size it was brought down to (0 for none).
    int m_sizeKeptAbove = 0;
    qreal m_sizeBroughtDownTo = 0;
};
