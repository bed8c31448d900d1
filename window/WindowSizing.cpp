// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSizing.h"

#include "BevelPanel.h"
#include "BoardView.h"
#include "HelpViewer.h"
#include "Look.h"
#include "MainMenu.h"
#include "ProgramSettings.h"
#include "StatusPanels.h"
#include "WindowLayout.h"
#include "WindowPosition.h"
#include "WindowSystem.h"
#include "WindowZoom.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

WindowSizing::WindowSizing(QMainWindow *window, MainMenu *menu, QWidget *client, BevelPanel *boardArea,
                           BoardView *board, StatusPanels *panels)
    : QObject(window)
    , m_window(window)
    , m_menu(menu)
    , m_client(client)
    , m_boardArea(boardArea)
    , m_board(board)
    , m_panels(panels)
{
    m_followZoom = new QTimer(this);
    m_followZoom->setSingleShot(true);
    m_followZoom->setInterval(120);
    connect(m_followZoom, &QTimer::timeout, this, &WindowSizing::followZoom);
}

void WindowSizing::setHelp(HelpViewer *help)
{
    m_help = help;
    m_help->setZoom(m_zoom);
}

void WindowSizing::readPlace(ProgramSettings &settings, const Guard &guarded)
{
    // the size first: the window's place depends on it
    int topEdge = 0;
    int leftEdge = 0;
    guarded([&] { topEdge = settings.windowTop(); });
    guarded([&] { leftEdge = settings.windowLeft(); });
    // where the compositor places the window, a position kept from an X
    // desktop tells nothing of the screen it will be on
    QScreen *screen =
        WindowSystem::placesWindows() ? QGuiApplication::screenAt(QPoint(leftEdge, topEdge)) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(800, 600);
    const int firstSize = qRound(100 * firstZoom(room));
    int sizePercent = firstSize;
    bool placed = false;
    guarded([&] { sizePercent = settings.windowSize(firstSize); });
    guarded([&] { placed = settings.windowPositionStored(); });
    // any size from x1 up, as the player left it
    const qreal stored = std::clamp(sizePercent / 100.0, Zooms.first(), 2 * Zooms.last());
    m_menusLater = true;
    setZoom(stored);
    // A size too large for this screen shows at the largest preset that
    // fits; the stored size stays for a larger screen unless the player
    // picks another.
    while (m_zoom > Zooms.first() && (m_window->width() > room.width() || m_window->height() > room.height()))
        stepZoom(-1);
    m_menusLater = false;
    if (m_zoom != stored) {
        m_sizeKeptAbove = sizePercent;
        m_sizeBroughtDownTo = m_zoom;
    }
    if (!WindowSystem::placesWindows()) {
        // the compositor places the window
    } else if (placed || !screen) {
        placeOnScreen(leftEdge, topEdge);
    } else {
        // a first start stands in the middle of its screen
        const QRect area = screen->availableGeometry();
        m_window->move(area.x() + (area.width() - m_window->width()) / 2,
                       area.y() + (area.height() - m_window->height()) / 2);
    }
    m_normalPos = m_window->pos();
    bool maximised = false;
    bool fullScreen = false;
    guarded([&] { maximised = settings.windowMaximised(); });
    guarded([&] { fullScreen = settings.windowFullScreen(); });
    m_maximisedUnderFullScreen = maximised;
    if (fullScreen)
        m_window->setWindowState(Qt::WindowFullScreen);
    else if (maximised)
        m_window->setWindowState(Qt::WindowMaximized);
    m_menu->fullScreenAction->setChecked(fullScreen);
}

void WindowSizing::placeOnScreen(int left, int top)
{
    // A stored position off every screen (a monitor since removed, or any
    // number at all) brings the whole window back onto a screen.
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect primaryArea =
        primary ? primary->availableGeometry() : QRect(0, 0, m_window->width(), m_window->height());
    m_window->move(windowPositionOnScreen(QPoint(left, top), m_window->frameGeometry().size(), areas, primaryArea));
}

qreal WindowSizing::firstZoom(const QSize &screen)
{
    // the window's size at x1 with its menu bar
    return WindowLayout::firstZoom(screen, QSize(310, 237), Zooms);
}

void WindowSizing::setZoom(qreal zoom)
{
    // a preset: the window takes its size, out of maximised or full screen
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        m_window->setWindowState(m_window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    applyZoom(zoom);
    m_menuPixels = 0;
    followZoom();
    m_normalZoom = zoom;
    resizeToZoom();
}

void WindowSizing::applyZoom(qreal zoom)
{
    m_zoom = zoom;
    m_menu->showZoom(zoom);
    m_boardArea->setLineWidth(std::max(1, static_cast<int>(zoom)));
    m_board->setZoom(zoom);
    m_panels->setZoom(zoom);
}

void WindowSizing::followZoom()
{
    // A menu bar whose font grows makes the client area smaller, and with it
    // the zoom: the font changes only by a clear step, so that the two never
    // chase each other.
    const qreal pixels = 11 * m_zoom;
    if (m_menuPixels == 0 || std::abs(pixels - m_menuPixels) > 0.75) {
        m_menuPixels = qRound(pixels);
        m_window->menuBar()->setFont(Look::font(m_menuPixels));
    }
    // every other window of the program follows: the drop-down menus now,
    // the help as it stands, the dialogs and boxes as they open
    WindowZoom::setProgram(m_zoom);
    if (m_menusLater)
        m_menu->zoomMenusLater(m_zoom);
    else
        m_menu->zoomMenus(m_zoom);
    if (m_help)
        m_help->setZoom(m_zoom);
}

void WindowSizing::stepZoom(int step)
{
    const qreal next = WindowLayout::presetStep(m_zoom, step, Zooms);
    if (next != m_zoom)
        setZoom(next);
}

void WindowSizing::fitToBoard(int cols, int rows)
{
    m_board->setBoardSize(cols, rows);
    m_panels->showLogo(rows >= 6);
    m_client->setMinimumSize(WindowLayout::ownSize(cols, rows, m_panels->extraWidth()));
    // A window of its own size grows and shrinks with the board setup at its
    // zoom; a maximised or full-screen one keeps its size.
    if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resizeToZoom();
    relayout();
}

void WindowSizing::resizeToZoom()
{
    const QSize own = WindowLayout::ownSize(m_board->colCount(), m_board->rowCount(), m_panels->extraWidth());
    const QSize client(qRound(own.width() * m_zoom), qRound(own.height() * m_zoom));
    // the window's least size follows the setup first, so that it may shrink
    QLayout *layout = m_window->layout();
    layout->invalidate();
    layout->activate();
    m_window->resize(client.width(), client.height() + m_window->menuBar()->sizeHint().height());
    // The client area takes its place at once, shown or not; a menu bar
    // whose new font has not reached its size yet is made up for.
    for (int i = 0; i < 2; ++i) {
        layout->invalidate();
        layout->activate();
        const QSize missing = client - m_client->size();
        if (missing.isNull())
            break;
        m_window->resize(m_window->size() + missing);
    }
    relayout();
}

void WindowSizing::relayout()
{
    const QSize own = WindowLayout::ownSize(m_board->colCount(), m_board->rowCount(), m_panels->extraWidth());
    const qreal zoom = WindowLayout::keptZoom(m_client->size(), own, m_zoom);
    if (zoom != m_zoom) {
        applyZoom(zoom);
        m_followZoom->start();
    }
    if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_normalZoom = m_zoom;
    WindowLayout::arrange(WindowLayout::placed(m_client->size(), own, m_zoom), m_zoom, m_boardArea, m_board,
                          m_panels);
}

void WindowSizing::showFullScreenWindow(bool on)
{
    if (on == m_window->isFullScreen())
        return;
    if (on) {
        m_maximisedUnderFullScreen = m_window->isMaximized();
        m_window->showFullScreen();
    } else if (m_maximisedUnderFullScreen) {
        m_window->showMaximized();
    } else {
        m_window->showNormal();
    }
}

void WindowSizing::windowStateChanged()
{
    m_menu->fullScreenAction->setChecked(m_window->isFullScreen());
}

void WindowSizing::windowMoved()
{
    if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        m_normalPos = m_window->pos();
}

QPoint WindowSizing::normalPosition() const
{
    // a maximised or full-screen window keeps the place it comes back to
    return (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? m_normalPos : m_window->pos();
}

int WindowSizing::sizeToStore() const
{
    return m_sizeKeptAbove != 0 && m_normalZoom == m_sizeBroughtDownTo ? m_sizeKeptAbove : qRound(m_normalZoom * 100);
}

bool WindowSizing::maximisedToStore() const
{
    // a maximised or full-screen window keeps the size it comes back to
    return m_window->isFullScreen() ? m_maximisedUnderFullScreen : m_window->isMaximized();
}
