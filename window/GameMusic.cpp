// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameMusic.h"

#include "GameOptions.h"
#include "GameSound.h"

using Option = GameOptions::Option;

void GameMusic::playersOpened()
{
    m_playersOpen = true;
}

void GameMusic::startIfWanted(bool paused)
{
    if (m_playersOpen && m_options.isOn(Option::Music) && !paused && !m_sound.musicPlaying())
        m_sound.playMusic();
}

void GameMusic::pauseChanged(bool paused)
{
    if (!m_playersOpen || !m_options.isOn(Option::Music))
        return;
    if (paused)
        m_sound.stopMusic();
    else
        m_sound.playMusic();
}

void GameMusic::applyOption()
{
    // before the players open, the check mark alone is the option
    if (!m_playersOpen)
        return;
    if (m_options.isOn(Option::Music))
        m_sound.playMusic();
    else
        m_sound.stopMusic();
}

void GameMusic::notified(bool paused)
{
    // a closed player reports no mode of stopped, so its reports start nothing
    if (m_sound.musicStopped() && m_options.isOn(Option::Music) && !paused)
        m_sound.playMusic();
}

void GameMusic::unavailable()
{
    m_options.setOffForRun(Option::Music);
}

void GameMusic::checkFile(const QString &file) const
{
    m_sound.checkMusicFile(file);
}

void GameMusic::changeFile(const QString &file)
{
    m_sound.reopenMusic(file);
}

QString GameMusic::file() const
{
    return m_sound.musicFile();
}

void GameMusic::askReport()
{
    m_sound.askMusicReport();
}
