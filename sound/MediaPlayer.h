// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>

struct Mix_Chunk;
struct _Mix_Music;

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
//    "<file>: not a regular file".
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

    // A sequencer's piece rendered ahead of time, as it loops, to a stream
    // that the mixer plays as it is (Ogg Vorbis), played in place of
    // synthesising fileName() while looping: the same music, started without
    // the synthesiser's sound font. Empty for none. Open still checks the
    // MIDI file; a rendering that will not load, and a play that does not
    // loop, leave the piece to the synthesiser. Takes effect at the next open.
    void setRendering(const QString &streamFile) { m_rendering = streamFile; }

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
    void halt();
    void yieldStream();
    bool endReached() const;
    void noteEnd();
    void finishCommand();
    void report(NotifyValue value);
    void requireOpen() const;

    DeviceKind m_kind;
    QString m_fileName;
    QString m_rendering;
    QString m_openRendering; // the rendering taken at open
    bool m_musicStreamed = false; // m_music is the rendering
    State m_state = State::Closed;
    Mix_Chunk *m_chunk = nullptr;
    _Mix_Music *m_music = nullptr; // loaded at the first play
    QByteArray m_midi;             // the checked piece, until then
    int m_channel = -1;
    bool m_notify = false;
    bool m_looping = false;
    bool m_playReportPending = false;
    unsigned m_serial = 0;

    // Written on the window's thread before a play starts, read by SDL's
    // audio thread when it ends; the audio thread then copies it to
    // m_finishedSerial, so a play has ended once the two agree.
    std::atomic<unsigned> m_startedSerial{0};
    std::atomic<unsigned> m_finishedSerial{0};
};
