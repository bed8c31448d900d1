// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"
#include "SettingsStore.h"

#include <QString>

#include <array>
#include <cstdint>

#include <exception>

class GameEngine;

// The board setup as the store holds it.
struct StoredSetup
{
    GameSetup setup;
    int32_t scheme = -1;
    // The first value that could not be read (it keeps its default); null
    // when every value was read.
    std::exception_ptr failure;
};

// The program's own values at the store's top level: the options, the music
// file, the saved games' folder, the animation speed, the window's position and the board setup. Each
// stored name is written here and nowhere else. Store failures throw
// StoreError; a value outside its range is brought to its nearest bound.
class ProgramSettings
{
public:
    // The check-mark options of the menu, each stored as "1" or "0".
    enum class Option { ShowNext, Music, Sound, Symbols, ContinueGame, ShowPath, Tones };
    // Every option, in the order they are read and written.
    static constexpr std::array<Option, 7> Options{Option::ShowNext, Option::Music,        Option::Sound,
                                                   Option::Symbols,  Option::ContinueGame, Option::ShowPath,
                                                   Option::Tones};
    // The option's value when nothing is stored.
    static bool onByDefault(Option option);

    // The store is not owned and must outlive this object.
    explicit ProgramSettings(SettingsStore &store) : m_store(store) {}

    SettingsStore &store() { return m_store; }

    // "Show Next", "Music", "Sound", "Show Path" (on when nothing is stored),
    // "Symbols", "Continue Game" and "Tones" (off when nothing is stored).
    bool option(Option option);
    void setOption(Option option, bool on);
    // Whether a value of the option is stored (false at the first start).
    bool optionStored(Option option);

    // "MIDI Music": the music file's full path; def when none is stored or
    // the stored text is longer than any path can be.
    QString musicFile(const QString &def);
    void setMusicFile(const QString &path);

    // "Saved Games Folder": the folder of the saved game last loaded or
    // saved; the empty text when none is stored or the stored text is longer
    // than any path can be.
    QString savedGamesFolder();
    void setSavedGamesFolder(const QString &folder);

    // "Ball Set": 0 glossy balls (the default), 1 flat balls, 2 shapes;
    // brought into 0 to 2.
    int32_t ballSet();
    void setBallSet(int32_t set);

    // "Anim Speed" (default 50), brought into 0 to 100.
    int32_t animSpeed();
    void setAnimSpeed(int32_t speed);

    // "Sound Volume" and "Music Volume": the loudness of the effects and of
    // the music in per cent (default 100), brought into 0 to 100.
    int32_t soundVolume();
    void setSoundVolume(int32_t percent);
    int32_t musicVolume();
    void setMusicVolume(int32_t percent);

    // "Size": the main window's zoom in per cent (100 is the layout's own
    // size, any value between the presets too) as neither maximised nor
    // full screen; def when nothing is stored.
    int32_t windowSize(int32_t def);
    void setWindowSize(int32_t percent);

    // "Top" and "Left": the window's position on the desktop (default 0).
    int32_t windowTop();
    int32_t windowLeft();
    void setWindowTop(int32_t top);
    void setWindowLeft(int32_t left);
    // Whether a position was stored at all: a first start has none.
    bool windowPositionStored();
    // "Maximized" and "Full Screen": the window's state when it closed (off
    // when nothing is stored).
    bool windowMaximised();
    bool windowFullScreen();
    void setWindowMaximised(bool on);
    void setWindowFullScreen(bool on);

    // "Setup Scheme", "BHeight", "BWidth", "NPut", "NGet", "NColors" and
    // "InitBalls", read and written in that order (defaults -1, 9, 9, 3, 5,
    // 6, 3). Each value is brought into its range: sides 3 to 10, put 2 to
    // 5, get 3 to the board's limit, colours 3 to 8, initial balls put to
    // width x height - 1, scheme -1 or more. A value that cannot be read
    // keeps its default on its own; the first such failure comes back with
    // the setup, for the caller to throw once the setup is applied.
    StoredSetup readSetup();
    void writeSetup(const GameEngine &engine);

private:
    SettingsStore &m_store;
};
