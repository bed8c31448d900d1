// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EngineHooks.h"
#include "GameSound.h"
#include "MediaPlayer.h"

#include <QObject>
#include <QString>

// The program's eight media players: one for each game effect and one for
// the background music, with their start-up and shut-down. The program owns
// this object; the game keeps the Sound and Music options and gives the music
// its commands. The music player loops (MediaPlayer::setLooping), so a piece
// that plays on reaches no end and sends no report between its rounds.
class SoundPlayers : public QObject, public GameSound
{
    Q_OBJECT

public:
    explicit SoundPlayers(QObject *parent = nullptr);
    // Closes every player and lets the audio output go.
    ~SoundPlayers() override;

    MediaPlayer putSound{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer moveSound{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer errorSound{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer getSound{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer startSound{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer jumpSound{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer endSound{MediaPlayer::DeviceKind::WaveAudio};
    // The cues made in memory, one at a time (CueTones).
    MediaPlayer cueSound{MediaPlayer::DeviceKind::WaveAudio};
    MediaPlayer music{MediaPlayer::DeviceKind::Sequencer};

    // Gives the seven effect players their files in programDir (with or
    // without its trailing separator) and opens them in the order Put, Move,
    // Error, Get, Start, Jump, End. The first that fails ends the group and
    // leaves the later ones closed. Returns whether all seven opened, with
    // the first failure's reason in failure when given; false means the
    // Sound option is to be switched off for the run.
    bool openEffects(const QString &programDir, QString *failure = nullptr);

    // Gives the music player fileName, opens it and asks it to report the
    // completion of its next command. Returns false when it does not open,
    // with the reason in failure when given; the Music option is then to be
    // switched off for the run.
    bool openMusic(const QString &fileName, QString *failure = nullptr);

    // The program's own piece: when the music to open is this very file, the
    // player streams its rendering made at build time (the same name ending
    // in ".ogg"), whatever sound font the system has and without any: only a
    // piece that the player picked needs the synthesiser and its font.
    void setDefaultMusic(const QString &midiFile) { m_defaultMusic = midiFile; }

    // Gives the effect's player a play command; Error plays and waits until
    // it has sounded. The caller checks the Sound option. An effect whose
    // player is not open is skipped, so a game event never fails for want of
    // a sound.
    void playEffect(Effect effect) override;
    void playCue(const QByteArray &wave) override;

    void playMusic() override { music.play(); }
    void stopMusic() override { music.stop(); }
    bool musicPlaying() const override { return music.mode() == MediaPlayer::Mode::Playing; }
    bool musicStopped() const override { return music.mode() == MediaPlayer::Mode::Stopped; }
    QString musicFile() const override { return music.fileName(); }
    void checkMusicFile(const QString &file) const override { MediaPlayer::checkMusicFile(file); }
    void reopenMusic(const QString &file) override;
    void askMusicReport() override { music.setNotify(true); }

    // Closes the players in the order Put, Move, Error, Get, Jump, Start,
    // End, MIDI, and the cue last. Players that are not open are left alone.
    void closeAll();

    MediaPlayer &effectPlayer(Effect effect);

    // The loudness of the seven effects together, and of the music.
    void setEffectsVolume(int percent) override;
    int effectsVolume() const override { return putSound.volume(); }
    void setMusicVolume(int percent) override { music.setVolume(percent); }
    int musicVolume() const override { return music.volume(); }

signals:
    // Every completion report of the music player; the game takes these to
    // start a piece that ended again.
    void musicNotify(MediaPlayer::NotifyValue value);

private:
    QString m_defaultMusic;
};
