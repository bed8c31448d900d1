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
#include "WindowSizing.h"
#include "WindowSystem.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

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
    // the dialogs and the help are built when first needed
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

    m_boardArea = new BevelPanel(m_client, BevelPanel::Outer::Raised);
    m_boardArea->setObjectName(QStringLiteral("boardArea"));
    m_board = new BoardView(m_session->engine().state(), m_pictures, m_boardArea);
    m_panels = new StatusPanels(m_pictures, m_client);
    // the board's first paint brings the window icon, the sound and the
    // dialogs; the client area itself is covered by its panels and never
    // painted
    m_board->installEventFilter(this);
    m_sizing = new WindowSizing(this, m_menu, m_client, m_boardArea, m_board, m_panels);
    m_sizing->fitToBoard(9, 9);

    m_board->setFocus();
}

HelpViewer *MainWindow::helpViewer()
{
    if (!m_help) {
        m_help = new HelpViewer(HelpViewer::helpFileIn(m_programDir, programLanguage()), this);
        m_sizing->setHelp(m_help);
    }
    return m_help;
}

void MainWindow::offerHelp(DialogFrame *dialog)
{
    connect(dialog, &DialogFrame::helpRequested, this, [this](int topic) { helpViewer()->showTopic(topic); });
}

GameSetupDialog *MainWindow::gameSetupDialog()
{
    if (!m_gameSetup) {
        m_gameSetup = new GameSetupDialog(m_settings.store(), m_session->engine().state(), this);
        connect(m_gameSetup, &GameSetupDialog::schemeRenumbered, m_session, &GameSession::chooseScheme);
        offerHelp(m_gameSetup);
        offerHelp(m_gameSetup->saveSchemeDialog());
    }
    return m_gameSetup;
}

BestResultsDialog *MainWindow::bestResultsDialog()
{
    if (!m_bestResults) {
        m_bestResults = new BestResultsDialog(
            {m_panels->placePicture(0), m_panels->placePicture(1), m_panels->placePicture(2)}, this);
        offerHelp(m_bestResults);
    }
    return m_bestResults;
}

PreferencesDialog *MainWindow::preferencesDialog()
{
    if (!m_preferences) {
        m_preferences = new PreferencesDialog(this);
        m_preferences->setMusicCheck([](const QString &file) { MediaPlayer::checkMusicFile(file); });
        offerHelp(m_preferences);
    }
    return m_preferences;
}

StatisticsDialog *MainWindow::statisticsDialog()
{
    if (!m_statistics) {
        m_statistics = new StatisticsDialog(this);
        offerHelp(m_statistics);
    }
    return m_statistics;
}

AboutBox *MainWindow::aboutBox()
{
    if (!m_about) {
        m_about = new AboutBox(m_panels->logo(), [this](int topic) { helpViewer()->showTopic(topic); }, this);
        m_about->setBallSet(m_pictures.ballSet());
    }
    return m_about;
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
    connect(m_menu->largerAction, &QAction::triggered, this, [this] { m_sizing->stepZoom(1); });
    connect(m_menu->smallerAction, &QAction::triggered, this, [this] { m_sizing->stepZoom(-1); });
    for (QAction *size : std::as_const(m_menu->sizeActions))
        connect(size, &QAction::triggered, this, [this, size] { m_sizing->setZoom(size->data().toReal()); });
    connect(m_menu->fullScreenAction, &QAction::triggered, this,
            [this](bool on) { m_sizing->showFullScreenWindow(on); });
    connect(m_menu->exitAction, &QAction::triggered, this, &MainWindow::close);
    connect(m_menu->contentsAction, &QAction::triggered, this, [this] { helpViewer()->showContents(); });
    connect(m_menu->aboutAction, &QAction::triggered, this, [this] { aboutBox()->exec(); });
    connect(m_menu, &MainMenu::menuHelpRequested, this, [this] { helpViewer()->showTopic(HelpTopic::Commands); });
    connect(m_session, &GameSession::boardResized, m_sizing, &WindowSizing::fitToBoard);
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
    m_sizing->readPlace(m_settings, [this](const std::function<void()> &f) { return m_session->guarded(f); });
    m_options.read(m_settings, [this](const std::function<void()> &f) { return m_session->guarded(f); });
    m_panels->showNextPanel(m_options.isOn(GameOptions::Option::ShowNext));
    m_pictures.setSymbols(m_options.isOn(GameOptions::Option::Symbols));
    m_pictures.setBallSet(static_cast<BallSet>(m_options.ballSet()));
    m_board->setShowPath(m_options.isOn(GameOptions::Option::ShowPath));
    m_session->guarded([&] { m_sound.setEffectsVolume(m_settings.soundVolume()); });
    m_session->guarded([&] { m_sound.music.setVolume(m_settings.musicVolume()); });
    m_session->setAnimSpeed(speed);
}

bool MainWindow::start()
{
    m_session->readSetup();

    //: the title of the question asked at start on a screen of few colors
    const QString warning = tr("Warning");
    if (m_colourDepth() < 16
        && !DialogFrame::askYesNo(this, QMessageBox::Warning, warning,
                                  //: asked at start on a screen of few colors; 64K is 65,536 colors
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

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_sizing->windowStateChanged();
    // right to left the panels' column changes sides
    if (event->type() == QEvent::LayoutDirectionChange)
        m_sizing->relayout();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    m_sizing->windowMoved();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        m_sizing->relayout();
    // Esc leaves full screen, once no ball is selected (which it puts down)
    if (watched == m_board && event->type() == QEvent::KeyPress && isFullScreen()
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !m_session->engine().state().Selected) {
        m_sizing->showFullScreenWindow(false);
        return true;
    }
    if (watched == m_board && event->type() == QEvent::Paint && m_soundStart->waitsForFirstFrame())
        QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::afterFirstFrame()
{
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(::windowIcon());
    // the drop-down menus at the window's zoom, which the first frame did
    // not show
    m_menu->applyHeldZoom();
    m_soundStart->startOnce();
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
    // What the window leaves is on the disk before it goes: a player who
    // sees it gone may end the session or switch off at once.
    const QPoint position = m_sizing->normalPosition();
    m_soundStart->finish();
    m_closed = true;
    storeOnExit(position, [this](const QString &text) { DialogFrame::showErrorBox(this, text); });
    hide();
}

void MainWindow::storeLeftBehind()
{
    if (m_closed)
        return;
    m_closed = true;
    // what the window last showed: no window is asked, no box shown
    storeOnExit(m_sizing->normalPosition(),
                [](const QString &text) { std::fprintf(stderr, "quorvel: %s\n", qPrintable(text)); });
}

void MainWindow::storeOnExit(const QPoint &position, const std::function<void(const QString &)> &report)
{
    if (!m_settings.store().refusal().isEmpty())
        return;
    // a maximised or full-screen window keeps the size it comes back to
    const bool fullScreen = isFullScreen();
    const bool maximised = m_sizing->maximisedToStore();

    // All the values go to the disk in one save. The program closes even
    // when the store fails; the first failure is shown.
    try {
        m_settings.store().batch([&] {
            // where no position can be known, the one stored stays for a
            // desktop that has them
            if (WindowSystem::placesWindows()) {
                m_settings.setWindowTop(position.y());
                m_settings.setWindowLeft(position.x());
            }
            m_options.write(m_settings);
            m_settings.writeSetup(m_session->engine());
            m_settings.setWindowSize(m_sizing->sizeToStore());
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
