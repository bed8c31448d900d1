#pragma once

#include "EngineHooks.h"
#include "GameEngine.h"
#include "MediaPlayer.h"
#include "Pictures.h"
#include "SoundPlayers.h"
#include "Random.h"
#include "SavedGameDialogs.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class BevelPanel;
class BoardView;
class HelpViewer;
class MainMenu;
class SettingsStore;
class StatusPanels;
class TForm2;
class TForm4;
class TForm5;
class TForm6;

// The main window: the board, the status panels and the menu. It owns the
// game (the engine and its state), the settings store, the media players and
// the two timers, carries out the engine's hooks, and runs every command.
//
// Commands that read or replace the board (Restart, Undo, Load, Save, Game
// setup) and closing the window never run in the middle of an engine
// operation: they are held and carried out once it returns. Every command
// and event handler runs inside one error guard, which shows a failure in
// the standard error box.
class TForm1 : public QMainWindow, public EngineHooks
{
    Q_OBJECT

public:
    // settingsFile: the store's INI file; programDir: the folder that holds
    // the sounds, the music and the help, with its trailing separator.
    // Construction runs FormCreate.
    TForm1(const QString &settingsFile, const QString &programDir, QWidget *parent = nullptr);
    ~TForm1() override;

    // The dialogs, created after the main window (the Save setup scheme
    // dialog belongs to the Game Setup dialog).
    void attachDialogs(TForm2 *setup, TForm4 *bestResults, TForm5 *preferences, TForm6 *about);

    // Reads the setup, asks about a low colour depth, starts the music and
    // the first game. Returns false when the player chose not to start.
    bool FormShow();

    GameEngine &engine() { return m_engine; }
    SettingsStore *settings() const { return m_settings.get(); }
    BoardView *grid() const { return m_grid; }
    StatusPanels *panels() const { return m_panels; }
    MainMenu *menu() const { return m_menu; }
    BevelPanel *boardArea() const { return m_panel4; }
    QWidget *clientArea() const { return m_client; }
    QTimer *jumpTimer() { return &Timer1; }
    HelpViewer *helpViewer() const { return m_help; }
    MediaPlayer &musicPlayer() { return MediaMIDI; }
    QString programDir() const { return m_programDir; }
    // True while an engine operation is under way.
    bool busy() const { return m_busy > 0; }
    // The colour depth that FormShow compares with 16; by default the
    // primary screen's, 8 without a screen.
    void setColourDepthSource(std::function<int()> source) { m_colourDepth = std::move(source); }

    // Engine hooks.
    void RedrawCell(int col, int row) override;
    void RedrawBoard() override;
    void PlayEffect(Effect effect) override;
    void PaceDelay(int32_t ms) override;
    void ShowScore(int32_t score) override;
    void ShowRank(int32_t place) override;
    void ShowBestResult(int32_t value) override;
    void ShowBonus(int32_t bonus) override;
    void ShowNextBalls() override;
    void SetBoardInput(bool on) override;
    void FocusBoard() override;
    void StopJump() override;
    void ApplySetup() override;
    void GameOver() override;

    // Handlers, each guarded.
    void GameGridClick();
    void GameGridMouseDown(Qt::MouseButton button);
    void GameGridMouseUp(Qt::MouseButton button);
    void GameGridKeyPress(QChar key);
    void Timer1Timer();
    void Game1Click();
    void Start1Click();
    void Pause1Click();
    void Undo1Click();
    void Load1Click();
    void Save1Click();
    void HighScores1Click();
    void Preferences1Click();
    void Exit1Click();
    void Next1Click();
    void Music1Click();
    void Sound1Click();
    void Board1Click();
    void Contents1Click();
    void About1Click();
    void AppActivate();
    void AppDeactivate();
    void MediaMIDINotify();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Held { Restart, Undo, Load, Save, Setup, Close };

    void FormCreate();
    void FormClose();
    void fitClientArea(int clientWidth, int clientHeight);
    void openPlayers();
    void buildWindow();
    void connectMenu();
    void applyTimers();
    void placeOnScreen(int left, int top);
    void updateBoardEnabled();

    // Runs f under the error guard.
    void guarded(const std::function<void()> &f);
    // Runs an engine operation: the board takes no input until it returns.
    void runEngineOp(const std::function<void()> &f);
    // Carries out a board command now, or holds it while an operation runs.
    void boardCommand(Held command, const std::function<void()> &f);
    void runHeldCommands();
    void syncUndo();
    void playMusic();
    void stopMusic();

    QString m_programDir;
    QString m_settingsFile;
    SystemSeedClock m_clock;
    MersenneGenerator m_random;
    GameEngine m_engine;
    PictureLists m_pictures;
    std::unique_ptr<SettingsStore> m_settings;

    // the eight media players; the music player by its own name
    SoundPlayers m_sound;
    MediaPlayer &MediaMIDI = m_sound.MediaMIDI;

    QTimer Timer1;
    QWidget *m_client = nullptr;
    BevelPanel *m_panel4 = nullptr;
    BoardView *m_grid = nullptr;
    StatusPanels *m_panels = nullptr;
    MainMenu *m_menu = nullptr;
    HelpViewer *m_help = nullptr;

    TForm2 *m_form2 = nullptr;
    TForm4 *m_form4 = nullptr;
    TForm5 *m_form5 = nullptr;
    TForm6 *m_form6 = nullptr;

    SavedGameDialogs m_fileDialogs;
    std::function<int()> m_colourDepth;
    int m_busy = 0;
    bool m_boardInput = true;
    bool m_focusWanted = false;
    bool m_musicAtFirstPaint = false;
    bool m_closed = false;
    std::vector<std::pair<Held, std::function<void()>>> m_held;
};
