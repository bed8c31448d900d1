// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundStart.h"

#include "AudioDevice.h"
#include "DialogFrame.h"
#include "GameOptions.h"
#include "GameCommands.h"
#include "GameSession.h"
#include "SoundPlayers.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

SoundStart::SoundStart(SoundPlayers &sound, GameOptions &options, GameSession &session, QWidget *window,
                       const QString &programDir)
    : QObject(window)
    , m_sound(sound)
    , m_options(options)
    , m_session(session)
    , m_window(window)
    , m_programDir(programDir)
{
    // a piece that ended starts again
    connect(&m_sound, &SoundPlayers::musicNotify, this,
            [this] { m_session.guarded([this] { m_session.commands().musicNotified(); }); });
}

void SoundStart::readMusicFile(ProgramSettings &settings)
{
    MediaPlayer &music = m_sound.music;
    const QString ownPiece = m_programDir + QStringLiteral("Clouds.mid");
    music.setFileName(ownPiece);
    m_sound.setDefaultMusic(ownPiece);
    m_session.guarded([&] { music.setFileName(settings.musicFile(ownPiece)); });
    m_musicChosen = music.fileName() != ownPiece;
}

void SoundStart::startOnce()
{
    if (!m_atFirstFrame || m_closed)
        return;
    m_atFirstFrame = false;
    // a piece that the player picked is the synthesiser's, which loads
    // with the output, on its thread
    AudioDevice::openInBackground(m_musicChosen);
    // the window goes on taking events while the libraries load
    m_wait = new QTimer(this);
    m_wait->setInterval(10);
    connect(m_wait, &QTimer::timeout, this, [this] {
        if (AudioDevice::openingFinished() || m_closed)
            outputReady();
    });
    m_wait->start();
}

void SoundStart::outputReady()
{
    if (m_wait)
        m_wait->stop();
    if (m_closed || m_session.playersOpen())
        return;
    openPlayers();
    m_session.guarded([this] { m_session.playersOpened(); });
}

void SoundStart::finish()
{
    if (!m_session.playersOpen() && !m_closed) {
        AudioDevice::openInBackground();
        if (AudioDevice::waitForOpening(5000))
            openPlayers();
    }
    m_sound.closeAll();
    AudioDevice::leaveToExit();
    m_closed = true;
}

void SoundStart::openPlayers()
{
    // A player that does not open is off for this run only: the stored
    // option stays as the player set it (a sound system that starts late at
    // login, or a driver that fails once, must not switch it off for good),
    // and the player is told once, after the window is up.
    using Option = GameOptions::Option;
    const bool soundWanted = m_options.isOn(Option::Sound);
    const bool musicWanted = m_options.isOn(Option::Music);
    // The seven effects open as one group: the first that fails switches
    // the Sound option off for the run.
    QString effectsFailure;
    if (!m_sound.openEffects(m_programDir, &effectsFailure)) {
        m_options.setOffForRun(Option::Sound);
        // the cues play where the effects do
        m_options.setOffForRun(Option::Tones);
    }
    QString musicFailure;
    const bool musicOpen = m_sound.openMusic(m_sound.music.fileName(), &musicFailure);
    if (!musicOpen)
        m_session.musicUnavailable();

    QString told;
    if (!AudioDevice::isOpen()) {
        // no output at all: one word for both options, when either was on
        if (soundWanted || musicWanted)
            //: no sound output at all; %1 why; Sound and Music are the options of that name in the Options menu
            told = QCoreApplication::translate(
                       "MainWindow", "Quorvel cannot play sound: %1\nSound and Music are off until the program starts again")
                       .arg(effectsFailure.isEmpty() ? musicFailure : effectsFailure);
    } else if (!musicOpen && m_musicChosen) {
        // The program's own files missing from its folder (an effect, its
        // piece) go without a word, as a broken installation; a piece the
        // player chose is named.
        //: %1 why the music file the player chose cannot be played; Preferences is the dialog of that name
        told = QCoreApplication::translate("MainWindow",
                                           "%1\nThe music is off until the program starts again "
                                           "or Preferences names a music file that can be played")
                   .arg(musicFailure);
    }
    if (!told.isEmpty() && !m_closed) {
        QTimer::singleShot(0, this, [this, told] {
            if (!m_closed)
                DialogFrame::showErrorBox(m_window, told);
        });
    }
}
