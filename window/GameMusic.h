// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class GameOptions;
class GameSound;

// The background music as the game runs it: it plays while its option is
// on and the game is not paused, a piece that ends starts again, and a
// file that cannot play puts the option off for this run. Until the sound
// players have opened the music commands have nothing to play or stop.
class GameMusic
{
public:
    // Neither is owned; both must outlive this object.
    GameMusic(GameSound &sound, GameOptions &options) : m_sound(sound), m_options(options) {}

    // The players have opened (or failed to).
    void playersOpened();
    bool playersOpen() const { return m_playersOpen; }
    // Starts the music when its option is on, the game is not paused and it
    // does not play already.
    void startIfWanted(bool paused);
    // The game paused or resumed; throws when the music cannot follow.
    void pauseChanged(bool paused);
    // The player switched the option.
    void applyOption();
    // A completion report: a piece that ended starts again.
    void notified(bool paused);
    // The music file cannot be played in this run.
    void unavailable();
    // Preferences named a new file. checkFile throws for one that is
    // refused; changeFile opens it, and throws, leaving the music closed,
    // for one that passed the check and still does not open.
    void checkFile(const QString &file) const;
    void changeFile(const QString &file);
    QString file() const;
    // Asks the music for a report of its next command's completion.
    void askReport();

private:
    GameSound &m_sound;
    GameOptions &m_options;
    bool m_playersOpen = false;
};
