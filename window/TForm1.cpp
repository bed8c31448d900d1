/*
 * Joins the game engine to a fixed-size window: mouse, key, menu and timer signals become engine
 * calls, and the engine answers through hooks that redraw cells, update the panels, play effects
 * and wait. Engine operations run inside runEngineOp, which counts them in m_busy and keeps the
 * board disabled. PaceDelay handles events during an operation, so commands that would disturb it
 * pass through boardCommand and are held until m_busy is 0. Start-up is the constructor, then
 * FormShow; closing stores the options once and sets m_closed. guarded turns an exception from a
 * handler into a message box.
 */
#include "TForm1.h"

#include "BestResults.h"
#include "BevelPanel.h"
#include "DialogFrame.h"
#include "BoardView.h"
#include "HelpViewer.h"
#include "Look.h"
#include "MainMenu.h"
#include "Pictures.h"
#include "SettingsStore.h"
#include "SetupSettings.h"
#include "StatusPanels.h"
#include "SavedGame.h"
#include "SavedGameFile.h"
#include "TForm2.h"
#include "TForm4.h"
#include "TForm5.h"
#include "TForm6.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include <exception>

TForm1::TForm1(const QString &settingsFile, const QString &programDir, QWidget *parent)
    : QMainWindow(parent)
    , m_programDir(programDir)
    , m_settingsFile(settingsFile)
    , m_engine(*this, m_random, m_clock)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setFont(Look::windowFont());
    // Without a screen the depth counts as 8, which is below 16 and makes FormShow ask its
    // question.
    m_colourDepth = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->depth() : 8;
    };
    // The order matters: connectMenu needs the menu and the help built here, and FormCreate sets
    // check marks and moves a window that must already have its size.
    buildWindow();
    connectMenu();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::buildWindow()
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_menu = new MainMenu(menuBar());
    menuBar()->setFont(Look::windowFont());

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_client->setAutoFillBackground(true);
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, Look::buttonFace());
    m_client->setPalette(pal);
    setCentralWidget(m_client);
    // eventFilter waits for this widget's first paint to start the music.
    m_client->installEventFilter(this);
    // The layout holds the window at its size hint, so the fixed size that fitClientArea gives the
    // client area decides the window's size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_panel4 = new BevelPanel(m_client, BevelPanel::Outer::Raised);
    m_panel4->setObjectName(QStringLiteral("Panel4"));
    m_grid = new BoardView(m_engine, m_pictures, m_panel4);
    m_panels = new StatusPanels(m_pictures, m_client);
    m_panels->setBestResultSource(&m_engine.BestResult);
    fitClientArea(310, 219);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    // Handlers run through guarded because an exception must not escape into Qt's event loop.
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    connect(m_grid, &BoardView::mouseDown, this, [this](Qt::MouseButton b) { guarded([&] { GameGridMouseDown(b); }); });
    connect(m_grid, &BoardView::mouseUp, this, [this](Qt::MouseButton b) { guarded([&] { GameGridMouseUp(b); }); });
    connect(m_grid, &BoardView::keyPress, this, [this](QChar c) { guarded([&] { GameGridKeyPress(c); }); });
    connect(&m_sound, &SoundPlayers::musicNotify, this, [this] { guarded([this] { MediaMIDINotify(); }); });

    m_help = new HelpViewer(m_programDir + QStringLiteral("Quorv.html"), this);
    m_grid->setFocus();
}

void TForm1::connectMenu()
{
    // Connects one menu action to one member function; both captures are values, so the lambda
    // stays valid after this helper is gone.
    auto on = [this](QAction *action, void (TForm1::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    connect(m_menu->Game1, &QMenu::aboutToShow, this, [this] { guarded([this] { Game1Click(); }); });
    on(m_menu->Start1, &TForm1::Start1Click);
    on(m_menu->Pause1, &TForm1::Pause1Click);
    on(m_menu->Undo1, &TForm1::Undo1Click);
    on(m_menu->Load1, &TForm1::Load1Click);
    on(m_menu->Save1, &TForm1::Save1Click);
    on(m_menu->HighScores1, &TForm1::HighScores1Click);
    on(m_menu->Preferences1, &TForm1::Preferences1Click);
    on(m_menu->Exit1, &TForm1::Exit1Click);
    on(m_menu->Next1, &TForm1::Next1Click);
    on(m_menu->Music1, &TForm1::Music1Click);
    on(m_menu->Sound1, &TForm1::Sound1Click);
    on(m_menu->Board1, &TForm1::Board1Click);
    on(m_menu->Contents1, &TForm1::Contents1Click);
    on(m_menu->About1, &TForm1::About1Click);
    connect(m_menu, &MainMenu::menuHelpRequested, this, [this] { m_help->showTopic(HelpViewer::MenuTopic); });
    m_menu->Undo1->setEnabled(false);

    // Pauses the game when the application loses the focus and restores the earlier state when it
    // returns; other application states are ignored.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            guarded([this] { AppActivate(); });
        else if (state == Qt::ApplicationInactive)
            guarded([this] { AppDeactivate(); });
    });
}

// The command handlers test these pointers, so a dialog passed as null makes its command do
// nothing, and GameOver then keeps the result without asking.
void TForm1::attachDialogs(TForm2 *setup, TForm4 *bestResults, TForm5 *preferences, TForm6 *about)
{
    m_form2 = setup;
    m_form4 = bestResults;
    m_form5 = preferences;
    m_form6 = about;
}

// ---------------------------------------------------------------- start-up

void TForm1::FormCreate()
{
    m_settings = std::make_unique<SettingsStore>(m_settingsFile);
    SettingsStore &s = *m_settings;
    const QString top; // the program's own values

    // A value that cannot be read is reported and keeps its default: the
    // program still starts, with its players open and its timers set.
    MediaMIDI.setFileName(m_programDir + QStringLiteral("Clouds.mid"));
    // Each value has a guard of its own, so one that cannot be read does not keep the next from
    // being tried.
    guarded([&] { MediaMIDI.setFileName(s.ReadText(top, QStringLiteral("MIDI Music"), MediaMIDI.fileName())); });
    guarded([&] { m_engine.AnimSpeed = readAnimSpeed(s); });
    int topEdge = 0;
    int leftEdge = 0;
    guarded([&] { topEdge = s.ReadInteger(top, QStringLiteral("Top"), 0); });
    guarded([&] { leftEdge = s.ReadInteger(top, QStringLiteral("Left"), 0); });
    // Needs the size set by buildWindow, since it checks how much of the window would be visible.
    placeOnScreen(leftEdge, topEdge);
    guarded([&] { m_menu->Next1->setChecked(s.ReadBool(top, QStringLiteral("Show Next"), true)); });
    // setChecked emits no triggered signal, so Next1Click does not run and the panel has to be
    // switched here.
    m_panels->showNextPanel(m_menu->Next1->isChecked());
    guarded([&] { m_menu->Music1->setChecked(s.ReadBool(top, QStringLiteral("Music"), true)); });
    guarded([&] { m_menu->Sound1->setChecked(s.ReadBool(top, QStringLiteral("Sound"), true)); });
    // Comes after AnimSpeed has been read, as both intervals derive from it.
    applyTimers();
    // Follows the reading of the check marks, so that a player that fails to open can clear its
    // mark again.
    openPlayers();

    // In force until FormShow reads the stored setup.
    m_engine.BWidth = 9;
    m_engine.BHeight = 9;
    m_engine.NPut = 3;
    m_engine.NGet = 5;
    m_engine.NColors = 6;
    m_engine.PlayerName = "Nobody";
}

void TForm1::openPlayers()
{
    // The seven effects open as one group: the first that fails switches
    // the Sound option off for the whole run.
    if (!m_sound.openEffects(m_programDir)) {
        m_menu->Sound1->setChecked(false);
        m_menu->Sound1->setEnabled(false);
    }
    // The music fails independently of the effects. Its menu item comes back when
    // Preferences1Click opens another file.
    if (!m_sound.openMusic(MediaMIDI.fileName())) {
        m_menu->Music1->setChecked(false);
        m_menu->Music1->setEnabled(false);
    }
}

void TForm1::placeOnScreen(int left, int top)
{
    // A stored position off every screen (a monitor since removed) comes
    // back to the primary screen's corner.
    const QRect wanted(left, top, width(), height());
    bool visible = false;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(wanted);
        // At least 40 by 20 pixels must lie on one screen. With the left edge at 1900 on a lone
        // screen 1920 wide, 20 pixels show and the window is brought back.
        if (shown.width() >= 40 && shown.height() >= 20)
            visible = true;
    }
    if (!visible) {
        const QScreen *primary = QGuiApplication::primaryScreen();
        const QPoint corner = primary ? primary->availableGeometry().topLeft() : QPoint(0, 0);
        left = corner.x();
        top = corner.y();
    }
    move(left, top);
}

void TForm1::applyTimers()
{
    // An AnimSpeed of 100 gives a jump step of 250 ms and a bonus interval of 5000.
    Timer1.setInterval(m_engine.AnimSpeed * 2 + 50);
    m_panels->setBonusInterval(m_engine.AnimSpeed * 50);
}

bool TForm1::FormShow()
{
    // Must precede StartNewGame below, so that the first game uses the stored setup.
    guarded([this] { readBoardSetup(*m_settings, m_engine); });

    if (m_colourDepth() < 16
        && !DialogFrame::askYesNo(this, QMessageBox::Warning, tr("Warning"),
                                  tr("Your display preferences are set to less than 16 bit color.\n"
                                     "Quorvel requires at least 16 bit color (64K colors).\n"
                                     "Do you really want to start Quorvel?"))) {
        m_closed = true; // nothing is written back
        return false;
    }

    // the music (and the synthesiser's sound font with it) starts once the
    // window has been painted, so that the window shows without waiting
    m_musicAtFirstPaint = true;
    // A failure here is shown in a message box, and the start still counts as done.
    guarded([this] { runEngineOp([this] { m_engine.StartNewGame(); }); });
    return true;
}

// --------------------------------------------------------------- shut-down

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // The flag is cleared on the first paint, so this happens once. The zero timer lets the paint
    // finish before the player is called.
    if (watched == m_client && event->type() == QEvent::Paint && m_musicAtFirstPaint) {
        m_musicAtFirstPaint = false;
        QTimer::singleShot(0, this, [this] {
            guarded([this] {
                // Checked when the timer fires, as the option, the pause or the player may have
                // changed since the paint.
                if (m_menu->Music1->isChecked() && !m_engine.Paused && MediaMIDI.mode() != MediaPlayer::Mode::Playing)
                    playMusic();
            });
        });
    }
    // The paint event is only observed, so it goes on to the client area as usual.
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Reached after a refused start or a finished FormClose; nothing is stored again.
    if (m_closed) {
        event->accept();
        return;
    }
    if (m_busy > 0) {
        // the window closes once the operation under way has returned
        event->ignore();
        // The held command calls close() once m_busy is 0, which brings control back here and past
        // this test.
        boardCommand(Held::Close, [this] { close(); });
        return;
    }
    FormClose();
    event->accept();
    m_help->close();
    // Ends the event loop explicitly; where quitting on the last closed window is switched off,
    // closing alone would not.
    qApp->quit();
}

void TForm1::FormClose()
{
    m_sound.closeAll();

    // The program closes even when the store fails; the first failure is
    // shown and the remaining values are still tried.
    QString firstError;
    // Runs one write and keeps only the first error text, so a store that fails each time still
    // leads to a single message.
    auto attempt = [&](const std::function<void()> &write) {
        try {
            write();
        } catch (const std::exception &e) {
            if (firstError.isEmpty())
                firstError = QString::fromUtf8(e.what());
        }
    };
    // The store is null once a FormClose has run.
    if (m_settings) {
        SettingsStore &s = *m_settings;
        const QString top;
        attempt([&] { s.WriteInteger(top, QStringLiteral("Top"), y()); });
        attempt([&] { s.WriteInteger(top, QStringLiteral("Left"), x()); });
        attempt([&] { s.WriteBool(top, QStringLiteral("Show Next"), m_menu->Next1->isChecked()); });
        attempt([&] { s.WriteBool(top, QStringLiteral("Music"), m_menu->Music1->isChecked()); });
        attempt([&] { s.WriteBool(top, QStringLiteral("Sound"), m_menu->Sound1->isChecked()); });
        attempt([&] { writeBoardSetup(s, m_engine); });
    }
    if (!firstError.isEmpty())
        DialogFrame::showErrorBox(this, firstError);
    // From here on ApplySetup and GameOver find no store and skip their reads and writes.
    m_settings.reset();
    m_closed = true;
}

// ------------------------------------------------------------------ guards

void TForm1::guarded(const std::function<void()> &f)
{
    // The last barrier for handlers: known exceptions show their own text, anything else a general
    // one. Work already done before the throw is not undone.
    try {
        f();
    } catch (const std::exception &e) {
        DialogFrame::showErrorBox(this, QString::fromUtf8(e.what()));
    } catch (...) {
        DialogFrame::showErrorBox(this, tr("Unexpected failure"));
    }
}

void TForm1::runEngineOp(const std::function<void()> &f)
{
    // A counter, not a flag, so that a nested operation does not switch the board on before the
    // outer one ends.
    ++m_busy;
    updateBoardEnabled();
    auto done = [this] {
        // Only the end of the outermost operation restores the board, the focus and the Undo item.
        if (--m_busy == 0) {
            // an operation cut short by a failure leaves no board switched off
            m_boardInput = true;
            updateBoardEnabled();
            // A disabled widget cannot take the focus, so a request made by FocusBoard during the
            // operation is carried out now. If the game is paused, the request is dropped.
            if (m_focusWanted && m_grid->isEnabled())
                m_grid->setFocus(Qt::OtherFocusReason);
            m_focusWanted = false;
            syncUndo();
            // Held commands start from the event loop, after the current call chain has returned.
            if (!m_held.empty())
                QTimer::singleShot(0, this, [this] { runHeldCommands(); });
        }
    };
    try {
        f();
    } catch (...) {
        // The clean-up has to run on failure too, or m_busy would stay above 0 and the board would
        // remain off. The exception then travels on to guarded.
        done();
        throw;
    }
    done();
}

void TForm1::boardCommand(Held command, const std::function<void()> &f)
{
    if (m_busy > 0) {
        // Each kind of command waits at most once: choosing Undo three times during a move undoes
        // once afterwards.
        for (const auto &h : m_held)
            if (h.first == command)
                return;
        // The function outlives the caller, so it may capture this or values, but no references to
        // the caller's locals.
        m_held.emplace_back(command, f);
        return;
    }
    f();
}

void TForm1::runHeldCommands()
{
    // If another operation has begun meanwhile, the list stays and its end schedules this again.
    if (m_busy > 0)
        return;
    // The list is emptied first, so commands arriving while these run are collected for the next
    // round instead of changing the list being walked.
    const auto held = std::exchange(m_held, {});
    for (const auto &h : held) {
        // A held Close may have ended the program's work; the commands behind it are dropped.
        if (m_closed)
            break;
        guarded(h.second);
    }
}

void TForm1::syncUndo()
{
    // a shortcut acts exactly while its item is enabled, so the item follows
    // the engine's state at all times, not only when the menu opens
    m_menu->Undo1->setEnabled(m_engine.UndoAvailable);
}

void TForm1::updateBoardEnabled()
{
    // All three conditions must hold, so SetBoardInput(true) during an operation takes effect only
    // when the operation ends.
    m_grid->setEnabled(m_boardInput && !m_engine.Paused && m_busy == 0);
}

// ------------------------------------------------------------------- hooks

void TForm1::RedrawCell(int col, int row)
{
    m_grid->RedrawCell(col, row);
}

void TForm1::RedrawBoard()
{
    m_grid->RedrawBoard();
}

void TForm1::PlayEffect(Effect effect)
{
    // The option is tested here for every effect, so the engine can ask for sounds without knowing
    // it.
    if (m_menu->Sound1->isChecked())
        m_sound.playEffect(effect);
}

void TForm1::PaceDelay(int32_t ms)
{
    // the first game's fill runs before the window is shown: nobody would
    // see its pauses
    if (!isVisible()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // Handles what is pending, then waits for the rest: with ms 20 and 8 ms spent on events, 12
    // remain. The time left is worked out afresh on each round, so an early wake-up does not
    // shorten the pause. Menu commands can arrive in here, in the middle of a move, which is why
    // boardCommand holds them.
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const qint64 left = ms - clock.elapsed();
        if (left <= 0)
            return;
        // sleep on the event loop until the time is up or an event comes
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void TForm1::ShowScore(int32_t score)
{
    m_panels->ShowScore(score);
}

void TForm1::ShowRank(int32_t place)
{
    m_panels->ShowRank(place);
}

void TForm1::ShowBestResult(int32_t value)
{
    m_panels->ShowBestResult(value);
}

void TForm1::ShowBonus(int32_t bonus)
{
    m_panels->ShowBonus(bonus);
}

void TForm1::ShowNextBalls()
{
    std::array<int32_t, 5> colours;
    // The engine counts the next balls from 1, the array from 0.
    for (int k = 1; k <= 5; ++k)
        colours[k - 1] = m_engine.NextBalls[k];
    m_panels->ShowNextBalls(colours);
}

void TForm1::SetBoardInput(bool on)
{
    m_boardInput = on;
    updateBoardEnabled();
}

void TForm1::FocusBoard()
{
    // While the board is disabled the wish is only noted; runEngineOp fulfils it at the end.
    if (m_grid->isEnabled())
        m_grid->setFocus(Qt::OtherFocusReason);
    else
        m_focusWanted = true;
}

void TForm1::StopJump()
{
    Timer1.stop();
}

void TForm1::fitClientArea(int clientWidth, int clientHeight)
{
    m_client->setFixedSize(clientWidth, clientHeight);
    // The board area gets what the status column leaves: 310 less 91 is 219, a square with the
    // height of 219; 215 less 91 is 124, again equal to the small height.
    m_panel4->setGeometry(0, 0, clientWidth - StatusPanels::ColumnWidth, clientHeight);
    m_panels->setGeometry(clientWidth - StatusPanels::ColumnWidth, 0, StatusPanels::ColumnWidth, clientHeight);
    // the board view is centred in the board area
    m_grid->move((m_panel4->width() - m_grid->width()) / 2, (m_panel4->height() - m_grid->height()) / 2);
    adjustSize();
}

void TForm1::ApplySetup()
{
    const int w = m_engine.BWidth;
    const int h = m_engine.BHeight;
    // Comes before fitClientArea, which centres the board view by its new size.
    m_grid->setBoardSize(w, h);
    // The small client height is 124 while the logo panel starts at 125, so below 6 rows there is
    // no room for it.
    m_panels->showLogo(h >= 6);
    // Width and height are chosen separately: a board 5 wide and 9 high gets 215 by 219.
    fitClientArea(w >= 6 ? 310 : 215, h >= 6 ? 219 : 124);
    RedrawBoard();
    m_panels->showSetup(w, h, m_engine.NColors, m_engine.NPut, m_engine.NGet);

    // Loaded before RankFromTable is called, so that it works on the loaded results.
    if (m_settings)
        loadBestResults(*m_settings, m_engine);
    m_engine.RankFromTable();
    m_panels->repaintScore();
    // A move kept for undo belongs to the board before this setup.
    m_engine.UndoAvailable = false;
    syncUndo();
    // Pause1Click toggles, so it is called only when paused; the new setup then starts running.
    if (m_engine.Paused)
        Pause1Click();
    m_engine.RollNextBalls();
}

void TForm1::GameOver()
{
    StopJump();
    // The result is entered before the dialog is prepared from the engine.
    m_engine.EnterResult();
    int result = QDialog::Accepted;
    if (m_form4) {
        m_form4->prepareGameOver(m_engine);
        // Played first, because exec() does not return until the dialog closes.
        PlayEffect(Effect::End);
        result = m_form4->exec();
    } else {
        PlayEffect(Effect::End);
    }
    // closing the dialog by its title bar keeps the result, as OK does
    if (result != TForm4::ResetResult) {
        if (m_form4) {
            for (int p = 1; p <= 3; ++p)
                m_engine.HighScoreNames[p] = m_form4->nameText(p).toStdString();
        }
        // The name standing at the reached rank becomes the player name from now on.
        m_engine.PlayerName = m_engine.HighScoreNames[m_engine.Rank];
        if (m_settings)
            storeBestResults(*m_settings, m_engine);
    } else if (m_settings) {
        eraseBestResults(*m_settings, m_engine);
    }
    // Called in both cases, after the results are stored or erased.
    m_engine.StartNewGame();
}

// ---------------------------------------------------------------- the board

void TForm1::GameGridClick()
{
    GameEngine &e = m_engine;
    const int col = m_grid->currentCol();
    const int row = m_grid->currentRow();
    e.CursorFrame = false;
    if (!e.Selected) {
        // With nothing selected, a click on an empty cell has no effect.
        if (e.Board[col][row] != 0) {
            e.Selected = true;
            e.SelCol = static_cast<uint8_t>(col);
            e.SelRow = static_cast<uint8_t>(row);
        }
    } else if (e.Board[col][row] == 0) {
        e.JumpPhase = 1;
        bool arrived = false;
        runEngineOp([&] {
            // The target is an empty cell. If the ball does not arrive, it stays selected and the
            // player can choose another cell.
            arrived = e.MoveBall(e.SelCol, e.SelRow, static_cast<uint8_t>(col), static_cast<uint8_t>(row));
        });
        e.Selected = !arrived;
    } else {
        // A click on an occupied cell moves the selection. The phase is set before the redraw, so
        // the ball left behind is not drawn at whatever phase the timer had reached.
        e.JumpPhase = 1;
        RedrawCell(e.SelCol, e.SelRow);
        e.SelCol = static_cast<uint8_t>(col);
        e.SelRow = static_cast<uint8_t>(row);
    }
    // During a pause the timer is not started here; Pause1Click starts it on resuming if a ball is
    // selected.
    if (e.Selected && !e.Paused)
        Timer1.start();
    else if (!e.Selected)
        Timer1.stop();
    // The next timer step then reaches phase 1, the one with the jump sound.
    e.JumpPhase = 0;
}

void TForm1::GameGridMouseDown(Qt::MouseButton button)
{
    // Pressing only selects and releasing only acts on a selection. A click on a ball thus selects
    // it and then selects it again, while a release with an empty cell current sends it there.
    if (button == Qt::LeftButton && !m_engine.Selected)
        GameGridClick();
}

void TForm1::GameGridMouseUp(Qt::MouseButton button)
{
    if (button == Qt::LeftButton && m_engine.Selected)
        GameGridClick();
}

void TForm1::GameGridKeyPress(QChar key)
{
    if (key == QLatin1Char('\r') || key == QLatin1Char(' '))
        GameGridClick();
}

void TForm1::Timer1Timer()
{
    GameEngine &e = m_engine;
    // The phase runs 0, 1, 2 and back to 0, so the jump sounds on every third step: at 250 ms a
    // step, every 750 ms.
    e.JumpPhase = static_cast<uint8_t>((e.JumpPhase + 1) % 3);
    if (e.JumpPhase == 1 && m_menu->Sound1->isChecked())
        PlayEffect(Effect::Jump);
    RedrawCell(e.SelCol, e.SelRow);
}

// ---------------------------------------------------------------- commands

void TForm1::Game1Click()
{
    syncUndo();
}

void TForm1::Start1Click()
{
    boardCommand(Held::Restart, [this] { runEngineOp([this] { m_engine.StartNewGame(); }); });
}

void TForm1::Pause1Click()
{
    GameEngine &e = m_engine;
    // Flipped before the music stops, since MediaMIDINotify restarts a stopped player unless the
    // game is paused.
    e.Paused = !e.Paused;
    // A music command that fails (no music device open) is reported once the
    // rest of the pause or resume has been carried out.
    std::exception_ptr musicFailure;
    if (m_menu->Music1->isChecked()) {
        try {
            if (e.Paused)
                stopMusic();
            else
                playMusic();
        } catch (...) {
            musicFailure = std::current_exception();
        }
    }
    if (e.Paused) {
        if (e.Selected)
            Timer1.stop();
        m_menu->Pause1->setText(tr("Resume &play"));
    } else {
        if (e.Selected)
            Timer1.start();
        m_menu->Pause1->setText(tr("&Pause"));
    }
    // a pause inside a move keeps the board off until the game resumes
    updateBoardEnabled();
    // The focus goes to the board only when it is enabled; inside an operation it would still be
    // off.
    if (!e.Paused && m_busy == 0 && m_boardInput)
        m_grid->setFocus(Qt::OtherFocusReason);
    if (musicFailure)
        std::rethrow_exception(musicFailure);
}

void TForm1::Undo1Click()
{
    boardCommand(Held::Undo, [this] {
        Game1Click();
        // Tested again because a held Undo runs later than it was chosen, when the move may no
        // longer be there.
        if (!m_engine.UndoAvailable)
            return;
        runEngineOp([this] { m_engine.UndoMove(); });
    });
}

void TForm1::Load1Click()
{
    boardCommand(Held::Load, [this] {
        // The file is chosen outside the engine operation, so cancelling leaves the game
        // untouched.
        const QString path = m_fileDialogs.chooseOpenFile(this);
        if (path.isEmpty())
            return;
        // the whole file is read and checked before the game changes
        runEngineOp([&] {
            loadSavedGameInto(path, m_engine);
            // Follows the load, because it fits the window to the board size now in the engine.
            ApplySetup();
        });
    });
}

void TForm1::Save1Click()
{
    // Held during a move, so that a half-finished board is never written.
    boardCommand(Held::Save, [this] {
        const QString path = m_fileDialogs.chooseSaveFile(this);
        if (path.isEmpty())
            return;
        saveSavedGame(path, SavedGame::fromEngine(m_engine));
    });
}

void TForm1::HighScores1Click()
{
    if (!m_form4)
        return;
    m_form4->prepareBestResults(m_engine);
    m_form4->exec();
}

void TForm1::Preferences1Click()
{
    if (!m_form5)
        return;
    m_form5->setMusicFile(MediaMIDI.fileName());
    m_form5->setAnimSpeed(m_engine.AnimSpeed);
    if (m_form5->exec() == QDialog::Accepted) {
        const QString file = m_form5->musicFile();
        // The old file is closed before the name changes and the new one opens.
        MediaMIDI.close();
        MediaMIDI.setFileName(file);
        // a file that will not open is reported here, and nothing of the
        // dialog is applied or stored
        MediaMIDI.open();
        // Stored at once, like the speed below; FormClose writes neither.
        m_settings->WriteText(QString(), QStringLiteral("MIDI Music"), file);
        m_menu->Music1->setEnabled(true);
        m_engine.AnimSpeed = m_form5->animSpeed();
        m_settings->WriteInteger(QString(), QStringLiteral("Anim Speed"), m_engine.AnimSpeed);
        applyTimers();
    }
    MediaMIDI.setNotify(true);
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::Next1Click()
{
    m_panels->showNextPanel(m_menu->Next1->isChecked());
}

void TForm1::Music1Click()
{
    // The action has already flipped its check mark when triggered arrives, so this reads the new
    // state.
    if (m_menu->Music1->isChecked())
        playMusic();
    else
        stopMusic();
}

void TForm1::Sound1Click()
{
    // only the check mark changes; an effect that sounds plays on
}

void TForm1::Board1Click()
{
    boardCommand(Held::Setup, [this] {
        if (!m_form2 || m_form2->exec() != QDialog::Accepted)
            return;
        // The accepted setup must be in place before the new game starts; cancelling keeps the
        // current game.
        m_form2->applySetup();
        runEngineOp([this] { m_engine.StartNewGame(); });
    });
}

void TForm1::Contents1Click()
{
    m_help->showContents();
}

void TForm1::About1Click()
{
    if (m_form6)
        m_form6->exec();
}

void TForm1::AppDeactivate()
{
    // Remembers whether the player had paused, so that a game paused by hand is still paused on
    // return.
    m_engine.PausedOnDeactivate = m_engine.Paused;
    if (!m_engine.Paused)
        Pause1Click();
}

void TForm1::AppActivate()
{
    // Toggles only if the state differs from the remembered one: paused now but not before means
    // this resumes the game.
    if (m_engine.Paused != m_engine.PausedOnDeactivate)
        Pause1Click();
}

// ------------------------------------------------------------------- music

void TForm1::playMusic()
{
    MediaMIDI.play();
}

void TForm1::stopMusic()
{
    MediaMIDI.stop();
}

void TForm1::MediaMIDINotify()
{
    // a closed player reports no mode of stopped, so its reports start nothing
    if (MediaMIDI.mode() == MediaPlayer::Mode::Stopped && m_menu->Music1->isChecked() && !m_engine.Paused)
        playMusic();
}
