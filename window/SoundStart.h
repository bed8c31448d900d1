// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class GameOptions;
class GameSession;
class ProgramSettings;
class QTimer;
class QWidget;
class SoundPlayers;

// The sound's start and end for the main window: the music file as stored,
// the libraries loaded and the output opened in the background once the
// window shows (so that it shows without waiting for them), then the
// players opened, the first game's start heard and its music started; at
// close, the players closed. A player that does not open puts its option
// off for this run.
class SoundStart : public QObject
{
    Q_OBJECT

public:
    // None is owned; all outlive this object. programDir holds the
    // program's sounds and its own piece, with its trailing separator.
    SoundStart(SoundPlayers &sound, GameOptions &options, GameSession &session, QWidget *window,
               const QString &programDir);

    // The music file as stored; the program's own piece when none is.
    void readMusicFile(ProgramSettings &settings);
    // The sound starts at the window's first frame from now on.
    void expectFirstFrame() { m_atFirstFrame = true; }
    bool waitsForFirstFrame() const { return m_atFirstFrame; }
    // The window's first frame: the output opens, once.
    void startOnce();
    // The window closes: a window closed before its players opened learns
    // now which of them cannot open, so that the options are stored as
    // always (an audio system that has not answered within 5 s is not
    // waited for); nothing plays. Then every player closes.
    void finish();
    // The window closed without a game: nothing more starts.
    void cancel() { m_closed = true; }

private:
    void outputReady();
    void openPlayers();

    SoundPlayers &m_sound;
    GameOptions &m_options;
    GameSession &m_session;
    QWidget *m_window;
    QString m_programDir;
    QTimer *m_wait = nullptr;
    bool m_atFirstFrame = false;
    bool m_closed = false;
    bool m_musicChosen = false; // the music file is the player's, not the program's own piece
};
