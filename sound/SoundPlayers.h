#pragma once

#include "EngineHooks.h"
#include "MediaPlayer.h"

#include <QObject>
#include <QString>

// The main window's eight media players: one for each game effect and one
// for the background music, with their start-up and shut-down. The window
// owns this object and keeps the Sound and Music options; the players are
// public so that it can give the music its commands by name. The music
// player loops (MediaPlayer::setLooping), so a piece that plays on reaches
// no end and sends no report between its rounds.
class SoundPlayers : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayers(QObject *parent = nullptr);
    // Closes every player and lets the audio output go.
    ~SoundPlayers() override;

    MediaPlayer MediaPut{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer MediaMove{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer MediaError{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer MediaGet{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer MediaStart{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer MediaJump{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer MediaEnd{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer MediaMIDI{MediaPlayer::DeviceKind::Sequencer};

    // Gives the seven effect players their files in programDir (with or
    // without its trailing separator) and opens them in the order Put, Move,
    // Error, Get, Start, Jump, End. The first that fails ends the group and
    // leaves the later ones closed. Returns whether all seven opened; false
    // means the Sound option is to be switched off.
    bool openEffects(const QString &programDir);

    // Gives the music player fileName, opens it and asks it to report the
    // completion of its next command. Returns false when it does not open;
    // the Music option is then to be switched off.
    bool openMusic(const QString &fileName);

    // Gives the effect's player a play command; Error plays and waits until
    // it has sounded. The caller checks the Sound option. An effect whose
    // player is not open is skipped, so a game event never fails for want of
    // a sound.
    void playEffect(Effect effect);

    // Closes the players in the order Put, Move, Error, Get, Jump, Start,
    // End, MIDI. Players that are not open are left alone.
    void closeAll();

    MediaPlayer &effectPlayer(Effect effect);

signals:
    // Every completion report of the music player; the window's
    // MediaMIDINotify takes these.
    void musicNotify(MediaPlayer::NotifyValue value);
};
