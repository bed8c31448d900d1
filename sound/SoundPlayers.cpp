#include "SoundPlayers.h"

#include "AudioDevice.h"

#include <exception>

SoundPlayers::SoundPlayers(QObject *parent)
    : QObject(parent)
{
    connect(&MediaMIDI, &MediaPlayer::notified, this, &SoundPlayers::musicNotify);
    // The background music starts over in the mixer, without a hole; its
    // reports still come for the plays that a stop or a close cuts short.
    MediaMIDI.setLooping(true);
}

SoundPlayers::~SoundPlayers()
{
    closeAll();
    AudioDevice::shutDown();
}

bool SoundPlayers::openEffects(const QString &programDir)
{
    QString dir = programDir;
    if (!dir.isEmpty() && !dir.endsWith('/'))
        dir += '/';

    MediaPut.setFileName(dir + "SoundPut.wav");
    MediaMove.setFileName(dir + "SoundMove.wav");
    MediaError.setFileName(dir + "SoundError.wav");
    MediaGet.setFileName(dir + "SoundGet.wav");
    MediaStart.setFileName(dir + "SoundStart.wav");
    MediaJump.setFileName(dir + "SoundJump.wav");
    MediaEnd.setFileName(dir + "SoundEnd.wav");

    try {
        for (MediaPlayer *player : {&MediaPut, &MediaMove, &MediaError, &MediaGet, &MediaStart, &MediaJump, &MediaEnd})
            player->open();
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

bool SoundPlayers::openMusic(const QString &fileName)
{
    MediaMIDI.setFileName(fileName);
    try {
        MediaMIDI.open();
    } catch (const std::exception &) {
        return false;
    }
    MediaMIDI.setNotify(true);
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

void SoundPlayers::closeAll()
{
    for (MediaPlayer *player :
         {&MediaPut, &MediaMove, &MediaError, &MediaGet, &MediaJump, &MediaStart, &MediaEnd, &MediaMIDI})
        player->close();
}

MediaPlayer &SoundPlayers::effectPlayer(Effect effect)
{
    switch (effect) {
    case Effect::Start:
        return MediaStart;
    case Effect::Put:
        return MediaPut;
    case Effect::Move:
        return MediaMove;
    case Effect::Error:
        return MediaError;
    case Effect::Get:
        return MediaGet;
    case Effect::Jump:
        return MediaJump;
    case Effect::End:
        return MediaEnd;
    }
    return MediaPut;
}
