// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EventLoopClock.h"
#include "GameOptions.h"
#include "Pictures.h"
#include "ProgramSettings.h"
#include "SettingsGameStore.h"
#include "WindowSizing.h"

#include <QMainWindow>
#include <QString>

#include <functional>

class AboutBox;
class BestResultsDialog;
class BevelPanel;
class BoardView;
class DemoPlayer;
class DialogFrame;
class GameSession;
class GameSetupDialog;
class HelpViewer;
class HintCommands;
class MainMenu;
class PreferencesDialog;
class SettingsStore;
class SoundPlayers;
class SoundStart;
class StatisticsDialog;
class StatusPanels;

// The main window: the board, the status panels and the menu, and the
// dialogs and help it opens. It assembles these parts, connects the menu to
// the game session, reads the options at start-up and writes them when it
// closes; the session runs the game itself.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The store and the sound players are not owned and must outlive the
    // window. programDir: the folder that holds the sounds, the music and the
    // help, with its trailing separator. Construction reads the options and
    // opens the players.
    MainWindow(SettingsStore &store, SoundPlayers &sound, const QString &programDir, QWidget *parent = nullptr);
    ~MainWindow() override = default;

    // Reads the setup, asks about a low colour depth, starts the music and
    // the first game. Returns false when the player chose not to start.
    bool start();

    GameSession *session() const { return m_session; }
    HintCommands *hints() const { return m_hints; }
    DemoPlayer *demo() const { return m_demo; }
    BoardView *board() const { return m_board; }
    StatusPanels *panels() const { return m_panels; }
    MainMenu *menu() const { return m_menu; }
    GameOptions *options() { return &m_options; }
    BevelPanel *boardArea() const { return m_boardArea; }
    QWidget *clientArea() const { return m_client; }
    // The dialogs and the help, each built when it is first needed: a
    // player who never opens one never pays for it.
    HelpViewer *helpViewer();
    GameSetupDialog *gameSetupDialog();
    BestResultsDialog *bestResultsDialog();
    PreferencesDialog *preferencesDialog();
    StatisticsDialog *statisticsDialog();
    AboutBox *aboutBox();
    // The pictures that the board, the "Next:" panel and the dialogs draw
    // their balls from.
    const PictureLists &pictures() const { return m_pictures; }
    // The window's zoom: 1 is the layout's own size. It follows the window's
    // size; setZoom gives the window the size of that zoom (a preset).
    qreal zoom() const { return m_sizing->zoom(); }
    void setZoom(qreal zoom) { m_sizing->setZoom(zoom); }
    // The zoom a first start picks for a screen of that available size: the
    // largest preset whose window fills at most 60 % of the screen's height
    // and fits its width; 1 at the least.
    static qreal firstZoom(const QSize &screen) { return WindowSizing::firstZoom(screen); }

    // Closes the program as the window's close does, from outside the
    // window (the desktop's session ending, a kill): dialogs that are open
    // are cancelled first (a Game over dialog keeps its result, as its title
    // bar's close does), a move under way ends, then the options and the
    // setup are stored and the program ends.
    void closeFromOutside();
    // The process ends without the window's close (the display has gone
    // away): the options, the setup and the game in progress are stored as
    // the close stores them, without asking the window system anything and
    // with failures written to the standard error. Nothing is stored when
    // the window has closed already.
    void storeLeftBehind();

    // The colour depth that start() compares with 16; by default the
    // primary screen's, 8 without a screen.
    void setColourDepthSource(std::function<int()> source) { m_colourDepth = std::move(source); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    // Sends the dialog's help requests to the help viewer.
    void offerHelp(DialogFrame *dialog);
    void connectMenu();
    void readOptions();
    void writeOptions();
    // What the close stores, with the window's position given; failures go
    // to report.
    void storeOnExit(const QPoint &position, const std::function<void(const QString &)> &report);
    // "Symbols on balls" or a "Ball set" chosen: every ball picture shows
    // it at once.
    void applyPictures();
    // "Continue last game" switched: off forgets the kept game.
    void applyContinueGame();
    // What waits for the window's first frame: the window icon, the sound
    // and the dialogs.
    void afterFirstFrame();

    ProgramSettings m_settings;
    SettingsGameStore m_gameStore;
    SoundPlayers &m_sound;
    EventLoopClock m_clock;
    GameOptions m_options;
    QString m_programDir;
    PictureLists m_pictures;
    GameSession *m_session;
    HintCommands *m_hints = nullptr;
    DemoPlayer *m_demo = nullptr;
    SoundStart *m_soundStart;

    QWidget *m_client = nullptr;
    BevelPanel *m_boardArea = nullptr;
    BoardView *m_board = nullptr;
    StatusPanels *m_panels = nullptr;
    MainMenu *m_menu = nullptr;
    HelpViewer *m_help = nullptr;
    GameSetupDialog *m_gameSetup = nullptr;
    BestResultsDialog *m_bestResults = nullptr;
    PreferencesDialog *m_preferences = nullptr;
    StatisticsDialog *m_statistics = nullptr;
    AboutBox *m_about = nullptr;

    std::function<int()> m_colourDepth;
    WindowSizing *m_sizing = nullptr;
    bool m_closed = false;
};
