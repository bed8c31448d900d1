// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayers.h"

#include "AudioDevice.h"

#include <QFileInfo>

#include <exception>

namespace {

// The default piece's rendering, when fileName is that piece; empty otherwise.
// The rendering plays whatever sound font the system has, or none.
QString renderingOf(const QString &fileName, const QString &defaultMusic)
{
    if (defaultMusic.isEmpty())
        return QString();
    // The canonical path resolves links and relative parts, so the default piece is recognised
    // however it is spelled. It is empty for a file that does not exist, and the test below turns
    // that away so that two missing files never count as the same piece.
    const QString piece = QFileInfo(fileName).canonicalFilePath();
    if (piece.isEmpty() || piece != QFileInfo(defaultMusic).canonicalFilePath())
        return QString();
    QString rendering = defaultMusic;
    // The last four characters give way to the new ending, so "Clouds.mid" becomes "Clouds.ogg".
    // The default piece's name must therefore end in a dot and three letters.
    rendering.replace(rendering.size() - 4, 4, QStringLiteral(".ogg"));
    return rendering;
}

} // namespace

SoundPlayers::SoundPlayers(QObject *parent)
    : QObject(parent)
{
    connect(&music, &MediaPlayer::notified, this, &SoundPlayers::musicNotify);
    // The background music starts over in the mixer, without a hole; its
    // reports still come for the plays that a stop or a close cuts short.
    music.setLooping(true);
}

SoundPlayers::~SoundPlayers()
{
    // The players close while the audio output is still there; the members themselves are
    // destroyed only after this body.
    closeAll();
    AudioDevice::shutDown();
}

bool SoundPlayers::openEffects(const QString &programDir, QString *failure)
{
    QString dir = programDir;
    // An empty folder stays empty, so the names remain relative to the current directory and do
    // not turn into "/SoundPut.wav".
    if (!dir.isEmpty() && !dir.endsWith('/'))
        dir += '/';

    putSound.setFileName(dir + "SoundPut.wav");
    moveSound.setFileName(dir + "SoundMove.wav");
    errorSound.setFileName(dir + "SoundError.wav");
    getSound.setFileName(dir + "SoundGet.wav");
    startSound.setFileName(dir + "SoundStart.wav");
    jumpSound.setFileName(dir + "SoundJump.wav");
    endSound.setFileName(dir + "SoundEnd.wav");

    try {
        for (MediaPlayer *player : {&putSound, &moveSound, &errorSound, &getSound, &startSound, &jumpSound, &endSound})
            player->open();
    } catch (const std::exception &e) {
        if (failure)
            *failure = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool SoundPlayers::openMusic(const QString &fileName, QString *failure)
{
    music.setFileName(fileName);
    // This is set for every piece, so an empty result replaces the rendering left from an earlier
    // one.
    music.setRendering(renderingOf(fileName, m_defaultMusic));
    try {
        music.open();
    } catch (const std::exception &e) {
        if (failure)
            *failure = QString::fromUtf8(e.what());
        return false;
    }
    music.setNotify(true);
    return true;
}

void SoundPlayers::playEffect(Effect effect)
{
    MediaPlayer &player = effectPlayer(effect);
    if (!player.isOpen())
        return;
    if (effect == Effect::Error)
        player.playAndWait();
    else
        player.play();
}

void SoundPlayers::playCue(const QByteArray &wave)
{
    // without the effects there is no output to play on
    if (!putSound.isOpen())
        return;
    // each cue is its own sound: the one before stops where it is
    cueSound.close();
    cueSound.setWave(wave);
    try {
        cueSound.open();
        cueSound.play();
    } catch (const std::exception &) {
        // a cue that will not play leaves the game as it is
        cueSound.close();
    }
}

void SoundPlayers::closeAll()
{
    for (MediaPlayer *player :
         {&putSound, &moveSound, &errorSound, &getSound, &jumpSound, &startSound, &endSound, &music, &cueSound})
        player->close();
}

void SoundPlayers::setEffectsVolume(int percent)
{
    for (MediaPlayer *player :
         {&putSound, &moveSound, &errorSound, &getSound, &jumpSound, &startSound, &endSound, &cueSound})
        player->setVolume(percent);
}

MediaPlayer &SoundPlayers::effectPlayer(Effect effect)
{
    switch (effect) {
    case Effect::Start:
        return startSound;
    case Effect::Put:
        return putSound;
    case Effect::Move:
        return moveSound;
    case Effect::Error:
        return errorSound;
    case Effect::Get:
        return getSound;
    case Effect::Jump:
        return jumpSound;
    case Effect::End:
        return endSound;
    }
    // Reached only by a value outside the listed effects.
    return putSound;
}

void SoundPlayers::reopenMusic(const QString &file)
{
    music.close();
    music.setFileName(file);
    // the default piece's rendering belongs to it alone: another piece
    // streams nothing of it
    music.setRendering(renderingOf(file, m_defaultMusic));
    music.open();
}
