// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaPlayer.h"

#include "AudioDevice.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include "SdlLibrary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

// Knows which player owns each mixer channel and the music stream, so that
// SDL's end-of-play callbacks reach the right player. The callbacks run on
// SDL's audio thread, or inside Mix_HaltChannel and Mix_HaltMusic on the
// window's thread, always with the audio locked; the lock below is only ever
// taken after that one, never before it.
class MediaRegistry
{
public:
    static MediaRegistry &instance()
    {
        // Never destroyed: the audio thread may still call in while the
        // program's statics are being torn down.
        static MediaRegistry *registry = new MediaRegistry;
        return *registry;
    }

    static void installCallbacks()
    {
        sdl().Mix_ChannelFinished(&MediaRegistry::channelFinished);
        sdl().Mix_HookMusicFinished(&MediaRegistry::musicFinished);
    }

    int acquireChannel(MediaPlayer *player)
    {
        int channel = 0;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            while (channel < int(m_channels.size()) && m_channels[size_t(channel)])
                ++channel;
            if (channel == int(m_channels.size()))
                m_channels.push_back(nullptr);
            m_channels[size_t(channel)] = player;
        }
        if (channel >= sdl().Mix_AllocateChannels(-1))
            sdl().Mix_AllocateChannels(channel + 1);
        return channel;
    }

    void releaseChannel(int channel)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_channels[size_t(channel)] = nullptr;
    }

    MediaPlayer *musicOwner()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_music;
    }

    void setMusicOwner(MediaPlayer *player)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_music = player;
    }

    // Waits until the player's current play has ended, or the limit passed.
    void waitForEnd(const MediaPlayer *player, std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_ended.wait_for(guard, limit, [player] { return player->endReached(); });
    }

private:
    static void channelFinished(int channel)
    {
        MediaRegistry &r = instance();
        {
            std::lock_guard<std::mutex> guard(r.m_lock);
            if (channel >= 0 && channel < int(r.m_channels.size()) && r.m_channels[size_t(channel)])
                ended(r.m_channels[size_t(channel)]);
        }
        r.m_ended.notify_all();
    }

    static void musicFinished()
    {
        MediaRegistry &r = instance();
        {
            std::lock_guard<std::mutex> guard(r.m_lock);
            if (r.m_music)
                ended(r.m_music);
        }
        r.m_ended.notify_all();
    }

    // Marks the play as ended and lets the player's own thread take note.
    // Runs under m_lock, so the player cannot be destroyed meanwhile, and a
    // queued call to a player destroyed later is dropped with it.
    static void ended(MediaPlayer *player)
    {
        player->m_finishedSerial.store(player->m_startedSerial.load());
        QMetaObject::invokeMethod(player, [player] { player->noteEnd(); }, Qt::QueuedConnection);
    }

    std::mutex m_lock;
    std::condition_variable m_ended;
    std::vector<MediaPlayer *> m_channels;
    MediaPlayer *m_music = nullptr;
};

namespace {

uint32_t bigEndian32(const QByteArray &bytes, qsizetype at)
{
    uint32_t value = 0;
    for (qsizetype i = at; i < at + 4; ++i)
        value = (value << 8) | uint8_t(bytes[i]);
    return value;
}

uint32_t littleEndian32(const QByteArray &bytes, qsizetype at)
{
    uint32_t value = 0;
    for (qsizetype i = at + 3; i >= at; --i)
        value = (value << 8) | uint8_t(bytes[i]);
    return value;
}

bool isStandardMidi(const QByteArray &bytes)
{
    if (bytes.size() < 14 || !bytes.startsWith("MThd") || bigEndian32(bytes, 4) < 6)
        return false;
    const int format = (uint8_t(bytes[8]) << 8) | uint8_t(bytes[9]);
    const int tracks = (uint8_t(bytes[10]) << 8) | uint8_t(bytes[11]);
    return format <= 2 && tracks >= 1;
}

// The standard MIDI file in contents: the whole of it, or the "data" chunk
// of a RIFF MIDI (.rmi) file. Empty when there is none.
QByteArray standardMidi(const QByteArray &contents)
{
    if (isStandardMidi(contents))
        return contents;
    if (contents.size() < 12 || !contents.startsWith("RIFF") || contents.mid(8, 4) != "RMID")
        return {};
    qsizetype at = 12;
    while (at + 8 <= contents.size()) {
        const uint32_t size = littleEndian32(contents, at + 4);
        if (size > uint32_t(contents.size() - at - 8))
            return {};
        if (contents.mid(at, 4) == "data") {
            const QByteArray data = contents.mid(at + 8, qsizetype(size));
            return isStandardMidi(data) ? data : QByteArray();
        }
        at += 8 + qsizetype(size) + (size & 1);
    }
    return {};
}

// The contents of the regular file fileName: at most limit + 1 bytes, so that
// the caller sees whether it holds more than limit. A FIFO would block the
// open (and a device the read) for good, so anything but a regular file is
// refused before it is opened, and the open itself does not wait: the name
// may have changed hands between the look and the open.
QByteArray readRegularFile(const QString &fileName, qint64 limit)
{
    const QByteArray path = QFile::encodeName(fileName);
    auto failure = [&path](const char *why) { return std::runtime_error(path.toStdString() + ": " + why); };
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        throw failure(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        throw failure("not a regular file");
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw failure(std::strerror(errno));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw failure("not a regular file");
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw failure("cannot be read");
    }
    return file.read(limit + 1);
}

std::runtime_error systemError(const QString &fileName)
{
    const char *text = sdl().SDL_GetError();
    if (text && *text)
        return std::runtime_error(text);
    return std::runtime_error(QCoreApplication::translate("MediaPlayer", "Cannot open %1").arg(fileName).toStdString());
}

} // namespace

MediaPlayer::MediaPlayer(DeviceKind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
}

MediaPlayer::~MediaPlayer()
{
    close();
}

void MediaPlayer::open()
{
    close();

    AudioDevice::open();
    sdl().SDL_ClearError(); // so that a failure below reports its own text
    MediaRegistry::installCallbacks();

    if (m_kind == DeviceKind::WaveAudio) {
        constexpr qint64 LargestWave = 64 * 1024 * 1024;
        const QByteArray wave = readRegularFile(m_fileName, LargestWave);
        if (wave.size() > LargestWave)
            throw std::runtime_error(QFile::encodeName(m_fileName).toStdString() + ": too large for a sound");
        // the mixer decodes the sound into a buffer of its own
        m_chunk = sdl().Mix_LoadWAV_RW(sdl().SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1);
        if (!m_chunk)
            throw systemError(m_fileName);
        m_channel = MediaRegistry::instance().acquireChannel(this);
    } else {
        // The synthesiser takes any bytes and only fails later, silently, so
        // the file is checked here; and without its sound font it would play
        // nothing at all.
        constexpr qint64 LargestMidi = 16 * 1024 * 1024;
        const QByteArray contents = readRegularFile(m_fileName, LargestMidi);
        const QByteArray midi = contents.size() <= LargestMidi ? standardMidi(contents) : QByteArray();
        if (midi.isEmpty())
            throw std::runtime_error(QCoreApplication::translate("MediaPlayer", "%1: not a MIDI sequence").arg(m_fileName).toStdString());
        const std::string soundFont = AudioDevice::soundFont();
        if (!QFileInfo(QFile::decodeName(soundFont.c_str())).isReadable())
            throw std::runtime_error(QCoreApplication::translate("MediaPlayer", "Cannot open the sound font %1").arg(QFile::decodeName(soundFont.c_str())).toStdString());
        // The synthesiser loads its sound font with the piece, which takes
        // time and memory: that waits for the first play.
        m_midi = midi;
        m_openRendering = QFileInfo(m_rendering).isFile() ? m_rendering : QString();
    }

    AudioDevice::retain();
    m_state = State::Ready;
    finishCommand();
}

void MediaPlayer::close()
{
    if (m_state == State::Closed)
        return;

    halt();
    if (m_kind == DeviceKind::WaveAudio) {
        MediaRegistry::instance().releaseChannel(m_channel);
        m_channel = -1;
        sdl().Mix_FreeChunk(m_chunk);
        m_chunk = nullptr;
    } else {
        if (MediaRegistry::instance().musicOwner() == this)
            MediaRegistry::instance().setMusicOwner(nullptr);
        if (m_music)
            sdl().Mix_FreeMusic(m_music);
        m_music = nullptr;
        m_midi.clear();
    }

    AudioDevice::release();
    m_state = State::Closed;
    finishCommand();
}

void MediaPlayer::play()
{
    requireOpen();
    noteEnd();
    if (m_playReportPending)
        report(NotifyValue::Superseded);
    m_playReportPending = true;
    m_notify = false;

    switch (m_state) {
    case State::Playing:
        break; // plays on from where it is
    case State::Stopped:
        if (m_kind == DeviceKind::WaveAudio)
            sdl().Mix_Resume(m_channel);
        else
            sdl().Mix_ResumeMusic();
        m_state = State::Playing;
        break;
    case State::Ready:
    case State::AtEnd:
        start();
        break;
    case State::Closed:
        break;
    }
}

void MediaPlayer::playAndWait()
{
    play();
    if (m_state != State::Playing)
        return;
    using namespace std::chrono;
    milliseconds limit = hours(24);
    if (m_kind == DeviceKind::WaveAudio) {
        // Whatever is left of the sound, and a margin, so that a stalled
        // audio thread cannot hold the window for ever.
        const auto bytesPerSecond = AudioDevice::Rate * AudioDevice::Channels * 2;
        limit = milliseconds(1000LL * m_chunk->alen / bytesPerSecond + 1000);
    }
    MediaRegistry::instance().waitForEnd(this, limit);
    noteEnd();
}

void MediaPlayer::stop()
{
    requireOpen();
    noteEnd();
    if (m_state == State::Playing) {
        if (m_kind == DeviceKind::WaveAudio)
            sdl().Mix_Pause(m_channel);
        else
            sdl().Mix_PauseMusic();
        noteEnd(); // it may have come to its end just before the pause
        if (m_state == State::Playing) {
            m_state = State::Stopped;
            if (m_playReportPending) {
                m_playReportPending = false;
                report(NotifyValue::Aborted);
            }
        }
    }
    finishCommand();
}

MediaPlayer::Mode MediaPlayer::mode() const
{
    switch (m_state) {
    case State::Closed:
        return Mode::NotReady;
    case State::Playing:
        return endReached() ? Mode::Stopped : Mode::Playing;
    default:
        return Mode::Stopped;
    }
}

void MediaPlayer::start()
{
    ++m_serial;
    m_startedSerial.store(m_serial);

    int result;
    if (m_kind == DeviceKind::WaveAudio) {
        result = sdl().Mix_PlayChannelTimed(m_channel, m_chunk, m_looping ? -1 : 0, -1);
    } else {
        MediaRegistry &registry = MediaRegistry::instance();
        MediaPlayer *owner = registry.musicOwner();
        if (owner && owner != this)
            owner->yieldStream();
        registry.setMusicOwner(this);
        // The rendering holds the piece as it loops; a single round is
        // the synthesiser's.
        const bool streamed = m_looping && !m_openRendering.isEmpty();
        if (m_music && streamed != m_musicStreamed) {
            sdl().Mix_FreeMusic(m_music);
            m_music = nullptr;
        }
        m_musicStreamed = streamed;
        if (!m_music && streamed)
            m_music = sdl().Mix_LoadMUS(QFile::encodeName(m_openRendering).constData());
        if (!m_music) {
            m_musicStreamed = false;
            m_music = sdl().Mix_LoadMUSType_RW(sdl().SDL_RWFromConstMem(m_midi.constData(), int(m_midi.size())), MUS_MID, 1);
        }
        // The mixer loops the piece itself: a restart from the window's
        // thread would come only after the synthesiser reports the end, two
        // seconds after the last sound.
        result = m_music ? sdl().Mix_PlayMusic(m_music, m_looping ? -1 : 0) : -1;
    }

    if (result < 0) {
        // The device refused: there is nothing to wait for.
        m_finishedSerial.store(m_serial);
        m_playReportPending = false;
        report(NotifyValue::Failure);
        return;
    }
    m_state = State::Playing;
}

// Ends any play on the device, the position with it; a play cut short reports
// Aborted.
void MediaPlayer::halt()
{
    noteEnd();
    if (m_kind == DeviceKind::WaveAudio)
        sdl().Mix_HaltChannel(m_channel);
    else if (MediaRegistry::instance().musicOwner() == this)
        sdl().Mix_HaltMusic();
    if (m_state == State::Playing || m_state == State::Stopped)
        m_state = State::Ready;
    if (m_playReportPending) {
        m_playReportPending = false;
        report(NotifyValue::Aborted);
    }
}

// Another music player takes the music stream over.
void MediaPlayer::yieldStream()
{
    halt();
    MediaRegistry::instance().setMusicOwner(nullptr);
}

bool MediaPlayer::endReached() const
{
    return m_finishedSerial.load() == m_startedSerial.load();
}

void MediaPlayer::noteEnd()
{
    if (m_state != State::Playing || !endReached())
        return;
    m_state = State::AtEnd;
    if (m_playReportPending) {
        m_playReportPending = false;
        report(NotifyValue::Successful);
    }
}

void MediaPlayer::finishCommand()
{
    if (m_notify) {
        m_notify = false;
        report(NotifyValue::Successful);
    }
}

void MediaPlayer::report(NotifyValue value)
{
    QMetaObject::invokeMethod(this, [this, value] { emit notified(value); }, Qt::QueuedConnection);
}

void MediaPlayer::requireOpen() const
{
    if (m_state == State::Closed)
        throw std::runtime_error(QCoreApplication::translate("MediaPlayer", "No MCI device open").toStdString());
}
