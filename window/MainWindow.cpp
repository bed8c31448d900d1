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
#include "WindowPosition.h"
#include "WindowZoom.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cmath>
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
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setFont(Look::windowFont());
    m_colourDepth = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->depth() : 8;
    };
    buildWidgets();
    // the dialogs and the help are built just after the window's first
    // paint, or when first needed
    m_options.bindMarks(*m_menu);
    m_session->attach({this, m_board, m_panels, m_menu, &m_options, [this] { return bestResultsDialog(); },
                       [this] { return gameSetupDialog(); }, [this] { return preferencesDialog(); },
                       [this] { return statisticsDialog(); }});
    m_hints = new HintCommands(*m_session, m_board, m_panels, this);
    m_demo = new DemoPlayer(*m_session, m_board, m_panels, m_hints->marks(), this, this);
    // the user's data folder, beside nobody else's files; none without a home
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!dataFolder.isEmpty())
        m_session->setLastGameFile(dataFolder + QStringLiteral("/Last game.qvs"));
    connectMenu();
    readOptions();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildWidgets()
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_menu = new MainMenu(menuBar());
    menuBar()->setFont(Look::windowFont());

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setAutoFillBackground(true);
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, Look::buttonFace());
    m_client->setPalette(pal);
    setCentralWidget(m_client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_boardArea = new BevelPanel(m_client, BevelPanel::Outer::Raised);
    m_boardArea->setObjectName(QStringLiteral("boardArea"));
    m_board = new BoardView(m_session->engine().state(), m_pictures, m_boardArea);
    m_panels = new StatusPanels(m_pictures, m_client);
    // the board's first paint brings the window icon, the sound and the
    // dialogs; the client area itself is covered by its panels and never
    // painted
    m_board->installEventFilter(this);
    fitClientArea(310, 219);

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
    connect(m_menu->symbolsAction, &QAction::triggered, this, &MainWindow::applySymbols);
    for (QAction *set : std::as_const(m_menu->ballSetActions))
        connect(set, &QAction::triggered, this, [this, set] { applyBallSet(set->data().toInt()); });
    connect(m_menu->continueGameAction, &QAction::triggered, this, &MainWindow::applyContinueGame);
    connect(m_menu->largerAction, &QAction::triggered, this, [this] { stepZoom(1); });
    connect(m_menu->smallerAction, &QAction::triggered, this, [this] { stepZoom(-1); });
    for (QAction *size : std::as_const(m_menu->sizeActions))
        connect(size, &QAction::triggered, this, [this, size] { setZoom(size->data().toReal()); });
    connect(m_menu->exitAction, &QAction::triggered, this, &MainWindow::close);
    connect(m_menu->contentsAction, &QAction::triggered, this, [this] { helpViewer()->showContents(); });
    connect(m_menu->aboutAction, &QAction::triggered, this, [this] { aboutBox()->exec(); });
    connect(m_menu, &MainMenu::menuHelpRequested, this, [this] { helpViewer()->showTopic(HelpTopic::Commands); });
    connect(&m_sound, &SoundPlayers::musicNotify, m_session,
            [this] { m_session->guarded([this] { m_session->commands().musicNotified(); }); });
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
    m_session->guarded([&] { sizePercent = m_settings.windowSize(firstSize); });
    qreal nearest = Zooms.first();
    for (qreal z : Zooms)
        if (std::abs(z * 100 - sizePercent) < std::abs(nearest * 100 - sizePercent))
            nearest = z;
    setZoom(nearest);
    // A size too large for this screen shows at the largest that fits; the
    // stored size stays for a larger screen unless the player picks another.
    while (m_zoom > Zooms.first() && (width() > room.width() || height() > room.height()))
        stepZoom(-1);
    if (m_zoom != nearest) {
        m_sizeKeptAbove = sizePercent;
        m_sizeBroughtDownTo = m_zoom;
    }
    placeOnScreen(leftEdge, topEdge);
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

void MainWindow::applySymbols()
{
    m_pictures.setSymbols(m_options.isOn(GameOptions::Option::Symbols));
    m_board->RedrawBoard();
    m_session->ShowNextBalls();
}

void MainWindow::applyBallSet(int set)
{
    const BallSet chosen = static_cast<BallSet>(std::clamp(set, 0, BallSetCount - 1));
    m_pictures.setBallSet(chosen);
    if (m_about)
        m_about->setBallSet(chosen);
    m_board->RedrawBoard();
    m_session->ShowNextBalls();
}

void MainWindow::applyContinueGame()
{
    // switched off: the next start begins a new game, also after a crash
    if (!m_options.isOn(GameOptions::Option::ContinueGame))
        m_session->forgetLastGame();
}

qreal MainWindow::firstZoom(const QSize &screen)
{
    // the window's size at x1 with its menu bar
    const QSize own(310, 237);
    qreal chosen = Zooms.first();
    for (qreal z : Zooms)
        if (own.height() * z <= screen.height() / 3.0 && own.width() * z <= screen.width())
            chosen = z;
    return chosen;
}

void MainWindow::setZoom(qreal zoom)
{
    m_zoom = zoom;
    for (QAction *size : std::as_const(m_menu->sizeActions))
        size->setChecked(qFuzzyCompare(size->data().toReal(), zoom));
    m_menu->largerAction->setEnabled(zoom < Zooms.last());
    m_menu->smallerAction->setEnabled(zoom > Zooms.first());
    menuBar()->setFont(Look::font(qRound(11 * zoom)));
    // every other window of the program follows: the drop-down menus now,
    // the help as it stands, the dialogs and boxes as they open
    WindowZoom::setProgram(zoom);
    for (QMenu *menu : {m_menu->gameMenu, m_menu->optionsMenu, m_menu->sizeMenu, m_menu->helpMenu})
        WindowZoom::apply(menu, zoom);
    if (m_help)
        m_help->setZoom(zoom);
    m_boardArea->setLineWidth(std::max(1, static_cast<int>(zoom)));
    m_board->setZoom(zoom);
    m_panels->setZoom(zoom);
    fitToBoard(m_board->colCount(), m_board->rowCount());
}

void MainWindow::stepZoom(int step)
{
    const int at = static_cast<int>(Zooms.indexOf(m_zoom));
    const int next = std::clamp(at + step, 0, static_cast<int>(Zooms.size()) - 1);
    if (next != at)
        setZoom(Zooms[next]);
}

void MainWindow::fitToBoard(int cols, int rows)
{
    m_board->setBoardSize(cols, rows);
    m_panels->showLogo(rows >= 6);
    fitClientArea(cols >= 6 ? 310 : 215, rows >= 6 ? 219 : 124);
}

void MainWindow::fitClientArea(int width, int height)
{
    // the sizes of the layout, at the window's zoom
    const int clientWidth = qRound(width * m_zoom);
    const int clientHeight = qRound(height * m_zoom);
    const int column = StatusPanels::columnWidth(m_zoom);
    m_client->setFixedSize(clientWidth, clientHeight);
    m_boardArea->setGeometry(0, 0, clientWidth - column, clientHeight);
    m_panels->setGeometry(clientWidth - column, 0, column, clientHeight);
    // the board view is centred in the board area
    m_board->move((m_boardArea->width() - m_board->width()) / 2, (m_boardArea->height() - m_board->height()) / 2);
    adjustSize();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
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
    const QPoint position = pos();
    hide();
    m_soundStart->finish();
    m_closed = true;
    if (!m_settings.store().refusal().isEmpty())
        return;

    // All the values go to the disk in one save. The program closes even
    // when the store fails; the first failure is shown.
    try {
        m_settings.store().batch([&] {
            m_settings.setWindowTop(position.y());
            m_settings.setWindowLeft(position.x());
            m_options.write(m_settings);
            m_settings.writeSetup(m_session->engine());
            m_settings.setWindowSize(m_sizeKeptAbove != 0 && m_zoom == m_sizeBroughtDownTo ? m_sizeKeptAbove
                                                                                          : qRound(m_zoom * 100));
        });
    } catch (const std::exception &e) {
        DialogFrame::showErrorBox(this, QString::fromUtf8(e.what()));
    }
    // the game in progress waits for the next start
    if (m_options.isOn(GameOptions::Option::ContinueGame))
        m_session->keepLastGame();
}
