// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <string>

// One media player: a wave file on a mixer channel of its own, or a MIDI file
// on the music stream. It lives on the window's thread; its completion
// reports arrive there as queued signals, after the command that caused them
// has returned.
//
// Commands and what they promise:
//  - open: closes the player if it is open, then opens fileName() for its
//    kind. Throws std::runtime_error with the system's text when the file or
//    the audio output cannot be opened; the player is then closed.
//  - close: does nothing on a closed player. A play that it interrupts
//    reports Aborted.
//  - play: plays from the current position without waiting; when the
//    position stands at the end, from the beginning. A player already playing
//    plays on (a sounding effect is not restarted). Every play asks for a
//    completion report: Successful when the file has played to its end,
//    Aborted when a stop or close cuts it short, Superseded when a later play
//    takes its report over, Failure when the device refuses to play.
//  - playAndWait: the same, returning only when playing has ended (which a
//    looping play does not do by itself).
//  - stop: halts playing and keeps the position; a play that it interrupts
//    reports Aborted.
//  - play and stop on a closed player throw std::runtime_error
//    "No MCI device open".
//  - open reads only regular files: a FIFO, a device or a folder would hold
//    the program up or make no sense as a sound, and is refused with
//    "<file>: not a regular file". A sequencer opens only a MIDI file that
//    passes checkMusicFile().
//
// The commands never wait for SDL's audio lock: a wave player's go to the
// program's own mixer (SoundMixer), whose lock mixing holds only for
// moments; what the music asks of SDL's mixer runs on the mixer's own thread
// (MixerThread), in order, and they return at once. Only playAndWait waits,
// for a bounded time, for its sound to end.
class MediaPlayer : public QObject
{
    Q_OBJECT

public:
    enum class DeviceKind { WaveAudio, Sequencer };
    // Only NotReady (closed), Stopped and Playing occur here; the others are
    // the states of devices that can record, seek or be paused.
    enum class Mode { NotReady, Stopped, Playing };
    enum class NotifyValue { Successful, Superseded, Aborted, Failure };
    Q_ENUM(DeviceKind)
    Q_ENUM(Mode)
    Q_ENUM(NotifyValue)

    explicit MediaPlayer(DeviceKind kind, QObject *parent = nullptr);
    ~MediaPlayer() override; // closes the player; reports still queued are dropped

    DeviceKind deviceKind() const { return m_kind; }
    QString fileName() const { return m_fileName; }
    // Takes effect at the next open.
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    // A wave player's sound held in memory (a whole wave file), played in
    // place of fileName(); empty for the file. Takes effect at the next open.
    void setWave(const QByteArray &wave) { m_wave = wave; }

    // A sequencer's piece rendered ahead of time, as it loops, to a stream
    // that the mixer plays as it is (Ogg Vorbis), played in place of
    // synthesising fileName() while looping: the same music, played without
    // the synthesiser's sound font. Empty for none. Open still checks the
    // MIDI file, but with a rendering that is there it needs no sound font;
    // a rendering that will not load, and a play that does not loop, leave
    // the piece to the synthesiser (which without a sound font refuses to
    // play). Takes effect at the next open.
    void setRendering(const QString &streamFile) { m_rendering = streamFile; }

    // Reads fileName and checks it as a background piece (MidiCheck with its
    // limits): returns the standard MIDI file in it. Throws
    // std::runtime_error with a message for the player, in the player's
    // language, when the file cannot be read or is refused.
    static QByteArray checkMusicFile(const QString &fileName);

    void open();
    void close();
    void play();
    void playAndWait();
    void stop();

    Mode mode() const;
    bool isOpen() const { return m_state != State::Closed; }

    // While set, a play that starts the file from its beginning has the mixer
    // start it over the moment it ends, for as long as it plays: a
    // background piece loops without a hole and without a report between
    // rounds, and the mode stays Playing. Stop and close report Aborted as
    // ever, and a play after a stop goes on from where the stop left it, still
    // looping. A change takes effect at the next play that starts the file;
    // it is kept across close and open. Off when the player is made.
    void setLooping(bool looping) { m_looping = looping; }
    bool looping() const { return m_looping; }

    // When set, the next command (open, close, play or stop) reports its
    // completion; the request is used up by that command. A play reports
    // whether it is set or not.
    void setNotify(bool notify) { m_notify = notify; }
    bool notify() const { return m_notify; }

    // How loud the player plays, 0 (silent) to 100 (the file as it is; the
    // default), in steps that sound even (the mixer's level grows with the
    // square). Heard at once in a sound that plays, and in every later play.
    void setVolume(int percent);
    int volume() const { return m_volume; }
    // The mixer's level (0 to 128) for a volume.
    static int mixerLevel(int percent);

    // What a player holds on the mixer; the player's own source defines it.
    struct Mixing;

signals:
    // The completion report of a command that asked for one.
    void notified(MediaPlayer::NotifyValue value);

private:
    enum class State {
        Closed,
        Ready,   // open, at the beginning
        Playing,
        Stopped, // halted in the middle, keeping the position
        AtEnd,   // played to its end
    };

    friend class MediaRegistry;

    void start();
    std::string needSynthesiser();
    void halt();
    void yieldStream();
    bool endReached() const;
    void noteEnd();
    void finishCommand();
    void report(NotifyValue value);
    void requireOpen() const;

    DeviceKind m_kind;
    QString m_fileName;
    QByteArray m_wave;
    QString m_rendering;
    QString m_openRendering; // the rendering taken at open
    State m_state = State::Closed;
    // What the player holds on the mixer, shared with the jobs that the
    // mixer thread has still to run, so that it outlives the player until
    // they have.
    std::shared_ptr<Mixing> m_mixing;
    QByteArray m_midi;             // the checked piece
    qint64 m_waveBytes = 0;        // the loaded sound's length in output bytes
    int m_channel = -1;
    int m_volume = 100;
    bool m_notify = false;
    bool m_looping = false;
    bool m_playReportPending = false;
    // The last play asked for; it has ended once the mixer's end report
    // (Mixing::finished) has reached it.
    unsigned m_serial = 0;
};
