// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class GameSession;
class MainMenu;

// The game session's part that runs the commands of the menus and follows
// the application's activation: Restart, Pause, Undo, Load, Save, the
// dialogs, the options that act at once. The commands that read or replace
// the board are held while an engine operation runs and carried out once it
// returns. The caller runs each inside the error guard.
class GameCommands
{
public:
    explicit GameCommands(GameSession &session) : m_session(session) {}

    // The menu's items run their commands, and the application's activation
    // pauses and resumes the game, each inside the error guard.
    void takeCommandsFrom(const MainMenu &menu);

    void restart();
    void togglePause();
    void undoMove();
    void loadGame();
    // Loads the saved game at path; a file that cannot be read or checked
    // throws, and the game stays as it was.
    void loadGameFrom(const QString &path);
    void saveGame();
    void showBestResults();
    void showStatistics();
    void showPreferences();
    void showGameSetup();
    void applyShowNext();
    void applyMusicOption();
    void applicationActivated();
    void applicationDeactivated();
    // A completion report of the music player: a piece that ended starts again.
    void musicNotified();

private:
    GameSession &m_session;
};
