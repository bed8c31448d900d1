// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "AboutBox.h"
#include "BestResultsDialog.h"
#include "BevelPanel.h"
#include "BoardView.h"
#include "DialogFrame.h"
#include "GameCommands.h"
#include "DemoPlayer.h"
#include "GameSession.h"
#include "HintCommands.h"
#include "GameSetupDialog.h"
#include "HelpTopics.h"
#include "HelpViewer.h"
#include "Look.h"
#include "MainMenu.h"
#include "PreferencesDialog.h"
#include "SaveSchemeDialog.h"
#include "SoundPlayers.h"
#include "SoundStart.h"
#include "StatisticsDialog.h"
#include "StatusPanels.h"
#include "Translations.h"
#include "WindowLayout.h"
#include "WindowPosition.h"
#include "WindowZoom.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QDialog>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

MainWindow::MainWindow(SettingsStore &store, SoundPlayers &sound, const QString &programDir, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(store)
    , m_gameStore(store)
    , m_sound(sound)
    , m_clock(this)
    , m_programDir(programDir)
    , m_session(new GameSession(m_gameStore, sound, m_clock, this))
    , m_soundStart(new SoundStart(sound, m_options, *m_session, this, programDir))
    , m_colourDepth([] { return QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->depth() : 8; })
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setFont(Look::windowFont());
    buildWidgets();
    // the dialogs and the help are built just after the window's first
    // paint, or when first needed
    m_options.bindMarks(*m_menu);
    m_session->attach({this, m_board, m_panels, m_menu, &m_options, [this] { return bestResultsDialog(); },
                       [this] { return gameSetupDialog(); }, [this] { return preferencesDialog(); },
                       [this] { return statisticsDialog(); }});
    m_hints = new HintCommands(*m_session, m_board, m_panels, this);
    m_demo = new DemoPlayer(*m_session, m_board, m_panels, m_hints->marks(), this, this);
    connectMenu();
    readOptions();
}

void MainWindow::buildWidgets()
{
    // a window of any size from its layout's own size up, maximised or full
    // screen too: the layout scales with it
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    m_menu = new MainMenu(menuBar());
    menuBar()->setFont(Look::windowFont());

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setAutoFillBackground(true);
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, Look::buttonFace());
    m_client->setPalette(pal);
    setCentralWidget(m_client);
    m_client->installEventFilter(this);
    m_followZoom = new QTimer(this);
    m_followZoom->setSingleShot(true);
    m_followZoom->setInterval(120);
    connect(m_followZoom, &QTimer::timeout, this, &MainWindow::followZoom);

    m_boardArea = new BevelPanel(m_client, BevelPanel::Outer::Raised);
    m_boardArea->setObjectName(QStringLiteral("boardArea"));
    m_board = new BoardView(m_session->engine().state(), m_pictures, m_boardArea);
    m_panels = new StatusPanels(m_pictures, m_client);
    // the board's first paint brings the window icon, the sound and the
    // dialogs; the client area itself is covered by its panels and never
    // painted
    m_board->installEventFilter(this);
    fitToBoard(9, 9);

    m_board->setFocus();
}

void MainWindow::buildDialogs()
{
    if (m_about)
        return;
    m_help = new HelpViewer(HelpViewer::helpFileIn(m_programDir, programLanguage()), this);
    m_help->setZoom(m_zoom);
    m_gameSetup = new GameSetupDialog(m_settings.store(), m_session->engine().state(), this);
    connect(m_gameSetup, &GameSetupDialog::schemeRenumbered, m_session, &GameSession::chooseScheme);
    m_bestResults = new BestResultsDialog(
        {m_panels->placePicture(0), m_panels->placePicture(1), m_panels->placePicture(2)}, this);
    m_preferences = new PreferencesDialog(this);
    m_preferences->setMusicCheck([](const QString &file) { MediaPlayer::checkMusicFile(file); });
    auto showTopic = [this](int topic) { m_help->showTopic(topic); };
    m_statistics = new StatisticsDialog(this);
    m_about = new AboutBox(m_panels->logo(), showTopic, this);
    m_about->setBallSet(m_pictures.ballSet());
    for (DialogFrame *dialog : std::initializer_list<DialogFrame *>{
             m_gameSetup, m_gameSetup->saveSchemeDialog(), m_bestResults, m_preferences, m_statistics})
        connect(dialog, &DialogFrame::helpRequested, this, showTopic);
}

void MainWindow::connectMenu()
{
    m_session->commands().takeCommandsFrom(*m_menu);
    connect(m_menu->hintAction, &QAction::triggered, this, [this] { m_session->guarded([this] { m_hints->showHint(); }); });
    connect(m_menu->demoAction, &QAction::triggered, this, [this] { m_session->guarded([this] { m_demo->start(); }); });
    const QList<QAction *> looks = QList<QAction *>(m_menu->ballSetActions) << m_menu->symbolsAction;
    for (QAction *look : looks)
        connect(look, &QAction::triggered, this, &MainWindow::applyPictures);
    connect(m_menu->showPathAction, &QAction::triggered, this,
            [this] { m_board->setShowPath(m_options.isOn(GameOptions::Option::ShowPath)); });
    connect(m_menu->continueGameAction, &QAction::triggered, this, &MainWindow::applyContinueGame);
    connect(m_menu->largerAction, &QAction::triggered, this, [this] { stepZoom(1); });
    connect(m_menu->smallerAction, &QAction::triggered, this, [this] { stepZoom(-1); });
    for (QAction *size : std::as_const(m_menu->sizeActions))
        connect(size, &QAction::triggered, this, [this, size] { setZoom(size->data().toReal()); });
    connect(m_menu->fullScreenAction, &QAction::triggered, this, [this](bool on) { showFullScreenWindow(on); });
    connect(m_menu->exitAction, &QAction::triggered, this, &MainWindow::close);
    connect(m_menu->contentsAction, &QAction::triggered, this, [this] { helpViewer()->showContents(); });
    connect(m_menu->aboutAction, &QAction::triggered, this, [this] { aboutBox()->exec(); });
    connect(m_menu, &MainMenu::menuHelpRequested, this, [this] { helpViewer()->showTopic(HelpTopic::Commands); });
    connect(m_session, &GameSession::boardResized, this, &MainWindow::fitToBoard);
}

void MainWindow::readOptions()
{
    // A settings file that is no regular file (a FIFO, a device) was left
    // alone: the program runs on its defaults and writes nothing back.
    if (!m_settings.store().refusal().isEmpty())
        DialogFrame::showErrorBox(this, m_settings.store().refusal());
    // A value that cannot be read is reported and keeps its default: the
    // program still starts, with its players open and its timers set.
    m_soundStart->readMusicFile(m_settings);
    int32_t speed = m_session->engine().state().AnimSpeed;
    m_session->guarded([&] { speed = m_settings.animSpeed(); });
    readPlace();
    m_options.read(m_settings, [this](const std::function<void()> &f) { return m_session->guarded(f); });
    m_panels->showNextPanel(m_options.isOn(GameOptions::Option::ShowNext));
    m_pictures.setSymbols(m_options.isOn(GameOptions::Option::Symbols));
    m_pictures.setBallSet(static_cast<BallSet>(m_options.ballSet()));
    m_board->setShowPath(m_options.isOn(GameOptions::Option::ShowPath));
    m_session->guarded([&] { m_sound.setEffectsVolume(m_settings.soundVolume()); });
    m_session->guarded([&] { m_sound.music.setVolume(m_settings.musicVolume()); });
    m_session->setAnimSpeed(speed);
}

void MainWindow::readPlace()
{
    // the size first: the window's place depends on it
    int topEdge = 0;
    int leftEdge = 0;
    m_session->guarded([&] { topEdge = m_settings.windowTop(); });
    m_session->guarded([&] { leftEdge = m_settings.windowLeft(); });
    QScreen *screen = QGuiApplication::screenAt(QPoint(leftEdge, topEdge));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(800, 600);
    const int firstSize = qRound(100 * firstZoom(room));
    int sizePercent = firstSize;
    bool placed = false;
    m_session->guarded([&] { sizePercent = m_settings.windowSize(firstSize); });
    m_session->guarded([&] { placed = m_settings.windowPositionStored(); });
    // any size from x1 up, as the player left it
    const qreal stored = std::clamp(sizePercent / 100.0, Zooms.first(), 2 * Zooms.last());
    setZoom(stored);
    // A size too large for this screen shows at the largest preset that
    // fits; the stored size stays for a larger screen unless the player
    // picks another.
    while (m_zoom > Zooms.first() && (width() > room.width() || height() > room.height()))
        stepZoom(-1);
    if (m_zoom != stored) {
        m_sizeKeptAbove = sizePercent;
        m_sizeBroughtDownTo = m_zoom;
    }
    if (placed || !screen) {
        placeOnScreen(leftEdge, topEdge);
    } else {
        // a first start stands in the middle of its screen
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    m_normalPos = pos();
    bool maximised = false;
    bool fullScreen = false;
    m_session->guarded([&] { maximised = m_settings.windowMaximised(); });
    m_session->guarded([&] { fullScreen = m_settings.windowFullScreen(); });
    m_maximisedUnderFullScreen = maximised;
    if (fullScreen)
        setWindowState(Qt::WindowFullScreen);
    else if (maximised)
        setWindowState(Qt::WindowMaximized);
    m_menu->fullScreenAction->setChecked(fullScreen);
}

void MainWindow::placeOnScreen(int left, int top)
{
    // A stored position off every screen (a monitor since removed, or any
    // number at all) brings the whole window back onto a screen.
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect primaryArea = primary ? primary->availableGeometry() : QRect(0, 0, width(), height());
    move(windowPositionOnScreen(QPoint(left, top), frameGeometry().size(), areas, primaryArea));
}

bool MainWindow::start()
{
    m_session->readSetup();

    if (m_colourDepth() < 16
        && !DialogFrame::askYesNo(this, QMessageBox::Warning, tr("Warning"),
                                  tr("Your display preferences are set to less than 16 bit color.\n"
                                     "Quorvel requires at least 16 bit color (64K colors).\n"
                                     "Do you really want to start Quorvel?"))) {
        m_closed = true; // nothing is written back
        m_soundStart->cancel();
        m_session->shutDown();
        return false;
    }

    // The sound libraries load, and the players open, once the window has
    // been painted, so that the window shows without waiting for them; a
    // window that is never painted (minimised at once) has them a little
    // later.
    m_soundStart->expectFirstFrame();
    QTimer::singleShot(1500, this, [this] { afterFirstFrame(); });
    m_session->startFirstGame(m_options.isOn(GameOptions::Option::ContinueGame));
    return true;
}

void MainWindow::applyPictures()
{
    const auto set = static_cast<BallSet>(m_options.ballSet());
    m_pictures.setSymbols(m_options.isOn(GameOptions::Option::Symbols));
    m_pictures.setBallSet(set);
    if (m_about)
        m_about->setBallSet(set);
    m_board->RedrawBoard();
    m_session->ShowNextBalls();
}

void MainWindow::applyContinueGame()
{
    // switched off: the next start begins a new game, also after a crash
    if (!m_options.isOn(GameOptions::Option::ContinueGame))
        m_session->guarded([this] { m_session->forgetLastGame(); });
}

qreal MainWindow::firstZoom(const QSize &screen)
{
    // the window's size at x1 with its menu bar
    return WindowLayout::firstZoom(screen, QSize(310, 237), Zooms);
}

void MainWindow::setZoom(qreal zoom)
{
    // a preset: the window takes its size, out of maximised or full screen
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    applyZoom(zoom);
    m_menuPixels = 0;
    followZoom();
    m_normalZoom = zoom;
    resizeToZoom();
}

void MainWindow::applyZoom(qreal zoom)
{
    m_zoom = zoom;
    m_menu->showZoom(zoom);
    m_boardArea->setLineWidth(std::max(1, static_cast<int>(zoom)));
    m_board->setZoom(zoom);
    m_panels->setZoom(zoom);
}

void MainWindow::followZoom()
{
    // A menu bar whose font grows makes the client area smaller, and with it
    // the zoom: the font changes only by a clear step, so that the two never
    // chase each other.
    const qreal pixels = 11 * m_zoom;
    if (m_menuPixels == 0 || std::abs(pixels - m_menuPixels) > 0.75) {
        m_menuPixels = qRound(pixels);
        menuBar()->setFont(Look::font(m_menuPixels));
    }
    // every other window of the program follows: the drop-down menus now,
    // the help as it stands, the dialogs and boxes as they open
    WindowZoom::setProgram(m_zoom);
    m_menu->zoomMenus(m_zoom);
    if (m_help)
        m_help->setZoom(m_zoom);
}

void MainWindow::stepZoom(int step)
{
    const qreal next = WindowLayout::presetStep(m_zoom, step, Zooms);
    if (next != m_zoom)
        setZoom(next);
}

void MainWindow::fitToBoard(int cols, int rows)
{
    m_board->setBoardSize(cols, rows);
    m_panels->showLogo(rows >= 6);
    m_client->setMinimumSize(WindowLayout::ownSize(cols, rows));
    // A window of its own size grows and shrinks with the board setup at its
    // zoom; a maximised or full-screen one keeps its size.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resizeToZoom();
    relayout();
}

void MainWindow::resizeToZoom()
{
    const QSize own = WindowLayout::ownSize(m_board->colCount(), m_board->rowCount());
    const QSize client(qRound(own.width() * m_zoom), qRound(own.height() * m_zoom));
    // the window's least size follows the setup first, so that it may shrink
    layout()->invalidate();
    layout()->activate();
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    // The client area takes its place at once, shown or not; a menu bar
    // whose new font has not reached its size yet is made up for.
    for (int i = 0; i < 2; ++i) {
        layout()->invalidate();
        layout()->activate();
        const QSize missing = client - m_client->size();
        if (missing.isNull())
            break;
        resize(size() + missing);
    }
    relayout();
}

void MainWindow::relayout()
{
    const QSize own = WindowLayout::ownSize(m_board->colCount(), m_board->rowCount());
    const qreal zoom = WindowLayout::keptZoom(m_client->size(), own, m_zoom);
    if (zoom != m_zoom) {
        applyZoom(zoom);
        m_followZoom->start();
    }
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_normalZoom = m_zoom;
    WindowLayout::arrange(WindowLayout::placed(m_client->size(), own, m_zoom), m_zoom, m_boardArea, m_board,
                          m_panels);
}

void MainWindow::showFullScreenWindow(bool on)
{
    if (on == isFullScreen())
        return;
    if (on) {
        m_maximisedUnderFullScreen = isMaximized();
        showFullScreen();
    } else if (m_maximisedUnderFullScreen) {
        showMaximized();
    } else {
        showNormal();
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_menu->fullScreenAction->setChecked(isFullScreen());
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        m_normalPos = pos();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        relayout();
    // Esc leaves full screen, once no ball is selected (which it puts down)
    if (watched == m_board && event->type() == QEvent::KeyPress && isFullScreen()
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !m_session->engine().state().Selected) {
        showFullScreenWindow(false);
        return true;
    }
    if (watched == m_board && event->type() == QEvent::Paint && (m_soundStart->waitsForFirstFrame() || !m_about))
        QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::afterFirstFrame()
{
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(::windowIcon());
    m_soundStart->startOnce();
    buildDialogs();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (m_session->busy()) {
        // the window closes once the operation under way has returned
        event->ignore();
        m_session->whenIdle([this] { close(); });
        return;
    }
    writeOptions();
    m_session->shutDown();
    event->accept();
    if (m_help)
        m_help->close();
    qApp->quit();
}

void MainWindow::closeFromOutside()
{
    if (m_closed)
        return;
    // A modal dialog blocks the window's close and runs an event loop of its
    // own: it is cancelled, and the close comes once that loop has returned
    // (a dialog that another follows, such as Game over and the new game's
    // fill, is waited out the same way).
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        QTimer::singleShot(0, this, [this] { closeFromOutside(); });
        return;
    }
    close();
}

void MainWindow::writeOptions()
{
    // The window goes at once; the values it leaves are saved after.
    const QPoint position = normalPosition();
    hide();
    m_soundStart->finish();
    m_closed = true;
    storeOnExit(position, [this](const QString &text) { DialogFrame::showErrorBox(this, text); });
}

QPoint MainWindow::normalPosition() const
{
    // a maximised or full-screen window keeps the place it comes back to
    return (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? m_normalPos : pos();
}

void MainWindow::storeLeftBehind()
{
    if (m_closed)
        return;
    m_closed = true;
    // what the window last showed: no window is asked, no box shown
    storeOnExit(normalPosition(), [](const QString &text) { std::fprintf(stderr, "quorvel: %s\n", qPrintable(text)); });
}

void MainWindow::storeOnExit(const QPoint &position, const std::function<void(const QString &)> &report)
{
    if (!m_settings.store().refusal().isEmpty())
        return;
    // a maximised or full-screen window keeps the size it comes back to
    const bool fullScreen = isFullScreen();
    const bool maximised = fullScreen ? m_maximisedUnderFullScreen : isMaximized();

    // All the values go to the disk in one save. The program closes even
    // when the store fails; the first failure is shown.
    try {
        m_settings.store().batch([&] {
            m_settings.setWindowTop(position.y());
            m_settings.setWindowLeft(position.x());
            m_options.write(m_settings);
            m_settings.writeSetup(m_session->engine());
            m_settings.setWindowSize(m_sizeKeptAbove != 0 && m_normalZoom == m_sizeBroughtDownTo
                                         ? m_sizeKeptAbove
                                         : qRound(m_normalZoom * 100));
            m_settings.setWindowMaximised(maximised);
            m_settings.setWindowFullScreen(fullScreen);
        });
    } catch (const std::exception &e) {
        report(QString::fromUtf8(e.what()));
    }
    // The game in progress waits for the next start; one cut off in the
    // middle of a move (the display gone) is not whole, and the game kept
    // before stays.
    if (m_options.isOn(GameOptions::Option::ContinueGame) && !m_session->busy())
        m_session->keepLastGame(report);
}
