// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EngineHooks.h"

#include <QByteArray>
#include <QString>

// The sound as the game session uses it: the effects and the music's
// commands. The program's SoundPlayers is one; the session's tests give a
// fake that records the commands. Music commands throw when the player is
// closed (no device), as MediaPlayer's do.
class GameSound
{
public:
    virtual ~GameSound() = default;

    // Plays the effect; one whose player is not open is skipped. The caller
    // checks the Sound option.
    virtual void playEffect(Effect effect) = 0;
    // Plays a sound made in memory (a whole wave file) beside the effects,
    // at their loudness, cutting short the cue before it; skipped while the
    // effects are not open. The caller checks the options.
    virtual void playCue(const QByteArray &wave) = 0;
    virtual void playMusic() = 0;
    virtual void stopMusic() = 0;
    // True while the music plays.
    virtual bool musicPlaying() const = 0;
    // True when the music is open and stopped: a piece that ended.
    virtual bool musicStopped() const = 0;
    virtual QString musicFile() const = 0;
    // Throws, with the reason, for a file that cannot be played.
    virtual void checkMusicFile(const QString &file) const = 0;
    // Closes the music, gives it the file and opens it again; throws when
    // it does not open, leaving it closed.
    virtual void reopenMusic(const QString &file) = 0;
    // Asks the music for a report of its next command's completion.
    virtual void askMusicReport() = 0;
    // The loudness of the effects and of the music, 0 to 100 per cent,
    // heard at once.
    virtual void setEffectsVolume(int percent) = 0;
    virtual int effectsVolume() const = 0;
    virtual void setMusicVolume(int percent) = 0;
    virtual int musicVolume() const = 0;
};
