// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaPlayer.h"

#include "AudioDevice.h"

#include "MidiCheck.h"
#include "MixerThread.h"
#include "RegularFile.h"
#include "SdlLibrary.h"
#include "SoundMixer.h"
#include "WaveSound.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaObject>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

// What a player holds on the mixer. A wave player's sound is the window
// thread's, and each play hands the mixer a share of it; the synthesiser's
// piece and the streamed flag belong to the mixer thread alone. `started` is
// the play that the mixer runs now (set just before it starts it),
// `finished` the last play that ended (set by the end callbacks), `refused`
// the last play that the mixer would not start. `player` is the player's
// own, under the registry's lock, and empty once the player is gone.
struct MediaPlayer::Mixing
{
    std::atomic<unsigned> started{0};
    std::atomic<unsigned> finished{0};
    std::atomic<unsigned> refused{0};
    MediaPlayer *player = nullptr;

    std::shared_ptr<const WaveSound> sound;
    Mix_Music *music = nullptr; // the synthesiser's piece, loaded at its first play
    bool streamed = false;      // the piece plays from its rendering, in the own mixer
};

using Mixing = MediaPlayer::Mixing;

// Knows which player owns each mixer channel and the music stream, so that
// the end-of-play callbacks reach the right player. The callbacks run on
// SDL's audio thread, or inside Mix_HaltMusic on the mixer thread, always
// with the audio locked; the lock below is only ever taken after that one,
// never before it, and the window's thread holds it only for a moment.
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
        SoundMixer::setEndCallbacks(&MediaRegistry::channelFinished, &MediaRegistry::streamFinished);
        // SDL's mixer's end of a piece, once the output is the synthesiser's
        AudioDevice::setMusicEndHook(&MediaRegistry::musicFinished);
    }

    int acquireChannel(const std::shared_ptr<Mixing> &mixing)
    {
        int channel = 0;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            while (channel < int(m_channels.size()) && m_channels[size_t(channel)])
                ++channel;
            if (channel == int(m_channels.size()))
                m_channels.push_back(nullptr);
            m_channels[size_t(channel)] = mixing;
        }
        return channel;
    }

    void releaseChannel(int channel)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_channels[size_t(channel)] = nullptr;
    }

    bool ownsMusic(const std::shared_ptr<Mixing> &mixing)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_music == mixing;
    }

    // The player that owns the music stream now; null for none.
    MediaPlayer *musicOwner()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_music ? m_music->player : nullptr;
    }

    void setMusicOwner(const std::shared_ptr<Mixing> &mixing)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_music = mixing;
    }

    // The player is going: nothing reaches it any more.
    void forget(Mixing &mixing)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        mixing.player = nullptr;
    }

    void attach(Mixing &mixing, MediaPlayer *player)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        mixing.player = player;
    }

    // The mixer would not start the play: it counts as ended, and refused.
    void refuse(Mixing &mixing, unsigned serial)
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            mixing.refused.store(serial);
            mixing.finished.store(serial);
            tell(mixing);
        }
        m_ended.notify_all();
    }

    // Waits until the player's current play has ended, or the limit passed.
    void waitForEnd(const MediaPlayer *player, std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_ended.wait_for(guard, limit, [player] { return player->endReached(); });
    }

private:
    static void channelFinished(int channel, unsigned serial)
    {
        MediaRegistry &r = instance();
        {
            std::lock_guard<std::mutex> guard(r.m_lock);
            if (channel >= 0 && channel < int(r.m_channels.size()) && r.m_channels[size_t(channel)])
                ended(*r.m_channels[size_t(channel)], serial);
        }
        r.m_ended.notify_all();
    }

    static void streamFinished(unsigned serial)
    {
        MediaRegistry &r = instance();
        {
            std::lock_guard<std::mutex> guard(r.m_lock);
            if (r.m_music)
                ended(*r.m_music, serial);
        }
        r.m_ended.notify_all();
    }

    static void musicFinished()
    {
        MediaRegistry &r = instance();
        {
            std::lock_guard<std::mutex> guard(r.m_lock);
            if (r.m_music)
                ended(*r.m_music, r.m_music->started.load());
        }
        r.m_ended.notify_all();
    }

    // Marks the play serial as ended and lets the player's own thread take
    // note. Runs under m_lock.
    static void ended(Mixing &mixing, unsigned serial)
    {
        mixing.finished.store(serial);
        tell(mixing);
    }

    // Runs under m_lock, so the player cannot be destroyed meanwhile, and a
    // queued call to a player destroyed later is dropped with it.
    static void tell(Mixing &mixing)
    {
        if (MediaPlayer *player = mixing.player)
            QMetaObject::invokeMethod(player, [player] { player->noteEnd(); }, Qt::QueuedConnection);
    }

    std::mutex m_lock;
    std::condition_variable m_ended;
    std::vector<std::shared_ptr<Mixing>> m_channels;
    std::shared_ptr<Mixing> m_music;
};

namespace {

// The contents of the regular file fileName, of at most limit bytes; a
// larger file sets tooLarge and gives nothing. A FIFO or a device is refused
// before it is opened, and the open does not wait. Anything else that goes
// wrong throws, naming the file and why.
QByteArray readMediaFile(const QString &fileName, qint64 limit, bool &tooLarge)
{
    const QByteArray path = QFile::encodeName(fileName);
    auto failure = [&path](const char *why) { return std::runtime_error(path.toStdString() + ": " + why); };
    QByteArray bytes;
    int error = 0;
    tooLarge = false;
    switch (readRegularFile(fileName, limit, bytes, &error)) {
    case ReadOutcome::Read:
        return bytes;
    case ReadOutcome::TooLarge:
        tooLarge = true;
        return QByteArray();
    case ReadOutcome::NotRegular:
        throw failure("not a regular file");
    case ReadOutcome::CannotOpen:
        break;
    }
    if (error != 0)
        throw failure(std::strerror(error));
    // refused before any open: say why the name leads to no file
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        throw failure(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        throw failure("not a regular file");
    throw failure("cannot be read");
}

// Why a MIDI file is refused, for the player.
QString refusal(const QString &fileName, const MidiCheck &check, const MidiLimits &limits)
{
    auto damaged = [&](const char *why) {
        //: %1 the file's name, %2 where the fault lies (a byte offset), %3 what is wrong there (one of the texts below)
        return MediaPlayer::tr("%1: the MIDI file is damaged at byte %2: %3")
            .arg(fileName, QLocale().toString(qulonglong(check.offset)), MediaPlayer::tr(why));
    };
    switch (check.problem) {
    case MidiProblem::None:
        break;
    case MidiProblem::NotMidi:
        //: %1 the file's name
        return MediaPlayer::tr("%1: not a MIDI sequence").arg(fileName);
    case MidiProblem::BadHeader:
        //: what is wrong in a damaged MIDI file, after "the MIDI file is damaged at byte …:"; "it" is the file
        return damaged(QT_TRANSLATE_NOOP("MediaPlayer", "its header is not one of a MIDI file that can be played"));
    case MidiProblem::BadChunk:
        //: what is wrong in a damaged MIDI file, after "the MIDI file is damaged at byte …:"; "it" is the file
        return damaged(QT_TRANSLATE_NOOP("MediaPlayer", "a part of it runs past the end of the file"));
    case MidiProblem::MissingTrack:
        //: what is wrong in a damaged MIDI file, after "the MIDI file is damaged at byte …:"; "it" is the file
        return damaged(QT_TRANSLATE_NOOP("MediaPlayer", "it holds fewer tracks than its header counts"));
    case MidiProblem::EventOutsideTrack:
        //: what is wrong in a damaged MIDI file, after "the MIDI file is damaged at byte …:"; "it" is the file
        return damaged(QT_TRANSLATE_NOOP("MediaPlayer", "an event runs past the end of its track"));
    case MidiProblem::BadNumber:
        //: what is wrong in a damaged MIDI file, after "the MIDI file is damaged at byte …:"; a number of the
        //: file's own notation, which takes at most four bytes
        return damaged(QT_TRANSLATE_NOOP("MediaPlayer", "a number is longer than four bytes"));
    case MidiProblem::NoRunningStatus:
        //: what is wrong in a damaged MIDI file, after "the MIDI file is damaged at byte …:"; an event
        //: (a note or the like) lacks the byte that says what kind of event it is
        return damaged(QT_TRANSLATE_NOOP("MediaPlayer", "an event has no status"));
    case MidiProblem::BadEvent:
        //: what is wrong in a damaged MIDI file, after "the MIDI file is damaged at byte …:"; "it" is the file
        return damaged(QT_TRANSLATE_NOOP("MediaPlayer", "an event that the synthesizer does not play"));
    case MidiProblem::TooLarge:
        //: %1 the file's name; the count is the largest size allowed, in megabytes
        return MediaPlayer::tr("%1: the MIDI file is larger than %n MB, too large for background music", nullptr,
                               static_cast<int>(limits.bytes / (1024 * 1024)))
            .arg(fileName);
    case MidiProblem::TooManyTracks:
        //: %1 the file's name, the count its tracks, %2 the most tracks allowed (a few hundred)
        return MediaPlayer::tr("%1: the MIDI file has %n tracks; background music may have at most %2", nullptr,
                               check.tracks)
            .arg(fileName)
            .arg(limits.tracks);
    case MidiProblem::TooManyEvents:
        //: %1 the file's name; the count is the most notes and other events allowed (a million)
        return MediaPlayer::tr("%1: the MIDI file has more than %Ln events, too many for background music", nullptr,
                               static_cast<int>(limits.events))
            .arg(fileName);
    case MidiProblem::TooDense:
        //: %1 the file's name; the count is the most events allowed in one second of music (thousands)
        return MediaPlayer::tr("%1: the MIDI file has more than %Ln events in one second, too many for the synthesizer",
                               nullptr, static_cast<int>(limits.eventsPerSecond))
            .arg(fileName);
    case MidiProblem::SmpteTiming:
        //: %1 the file's name; SMPTE frames are a way of timing music for film and video
        return MediaPlayer::tr("%1: the MIDI file is timed in SMPTE frames, which the synthesizer does not play")
            .arg(fileName);
    case MidiProblem::TooLong:
        //: %1 the file's name, the count how many minutes it plays, %2 the most minutes allowed (an hour's worth)
        return MediaPlayer::tr("%1: the MIDI file plays for %Ln minutes; background music may play for at most %2", nullptr,
                               static_cast<int>(std::min(std::ceil(check.seconds / 60), double(INT_MAX))))
            .arg(fileName, QLocale().toString(int(limits.seconds / 60)));
    }
    return QString();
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

QByteArray MediaPlayer::checkMusicFile(const QString &fileName)
{
    const MidiLimits limits;
    bool tooLarge = false;
    const QByteArray contents = readMediaFile(fileName, qint64(limits.bytes), tooLarge);
    MidiCheck check;
    if (tooLarge) {
        check.problem = MidiProblem::TooLarge;
        check.offset = limits.bytes;
    } else {
        check = checkMidi(reinterpret_cast<const uint8_t *>(contents.constData()), size_t(contents.size()), limits);
    }
    if (!check.passed())
        throw std::runtime_error(refusal(fileName, check, limits).toStdString());
    return contents.mid(qsizetype(check.smfOffset), qsizetype(check.smfSize));
}

void MediaPlayer::open()
{
    close();

    AudioDevice::open();
    sdl().SDL_ClearError(); // so that a failure below reports its own text
    MediaRegistry::installCallbacks();

    auto mixing = std::make_shared<Mixing>();
    if (m_kind == DeviceKind::WaveAudio) {
        constexpr qint64 LargestWave = 64 * 1024 * 1024;
        bool tooLarge = false;
        const QByteArray wave = m_wave.isEmpty() ? readMediaFile(m_fileName, LargestWave, tooLarge) : m_wave;
        if (tooLarge)
            throw std::runtime_error(QFile::encodeName(m_fileName).toStdString() + ": too large for a sound");
        // The sound is kept in the file's own channels, at the output's rate.
        auto sound = std::make_shared<WaveSound>();
        std::string failure;
        if (!decodeWave(reinterpret_cast<const uint8_t *>(wave.constData()), size_t(wave.size()), AudioDevice::Rate,
                        *sound, failure))
            throw std::runtime_error(QFile::encodeName(m_fileName).toStdString() + ": " + failure);
        m_waveBytes = qint64(sound->frames()) * AudioDevice::Channels * 2;
        mixing->sound = std::move(sound);
        m_channel = MediaRegistry::instance().acquireChannel(mixing);
    } else {
        // The synthesiser takes any bytes and only fails later, over and over
        // as the piece loops, so the file is checked here; and without its
        // sound font it would play nothing at all. A piece with a rendering
        // plays that, with no sound font.
        const QByteArray midi = checkMusicFile(m_fileName);
        const QString rendering = QFileInfo(m_rendering).isFile() ? m_rendering : QString();
        const std::string soundFont = AudioDevice::soundFont();
        if (rendering.isEmpty() && !QFileInfo(QFile::decodeName(soundFont.c_str())).isReadable())
            //: %1 the path of the sound font, the instruments' sounds that MIDI music is played with
            throw std::runtime_error(QCoreApplication::translate("MediaPlayer", "Cannot open the sound font %1").arg(QFile::decodeName(soundFont.c_str())).toStdString());
        // A piece without a rendering is the synthesiser's from the start:
        // without it, it does not open.
        if (rendering.isEmpty()) {
            const std::string missing = needSynthesiser();
            if (!missing.empty())
                throw std::runtime_error(missing);
        }
        // The synthesiser loads its sound font with the piece, which takes
        // time and memory: that waits for the first play.
        m_midi = midi;
        m_openRendering = rendering;
    }

    m_mixing = mixing;
    MediaRegistry::instance().attach(*m_mixing, this);
    AudioDevice::retain();
    m_state = State::Ready;
    finishCommand();
}

void MediaPlayer::close()
{
    if (m_state == State::Closed)
        return;

    halt();
    MediaRegistry &registry = MediaRegistry::instance();
    registry.forget(*m_mixing);
    if (m_kind == DeviceKind::WaveAudio) {
        registry.releaseChannel(m_channel);
        m_channel = -1;
        m_mixing->sound.reset();
    } else {
        if (registry.ownsMusic(m_mixing))
            registry.setMusicOwner(nullptr);
        MixerThread::post([mixing = m_mixing] {
            if (mixing->music)
                sdl().Mix_FreeMusic(mixing->music);
            mixing->music = nullptr;
        });
        m_midi.clear();
    }
    m_mixing.reset();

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
            SoundMixer::resume(m_channel);
        else
            MixerThread::post([mixing = m_mixing] {
                if (mixing->streamed)
                    SoundMixer::resumeStream();
                else
                    sdl().Mix_ResumeMusic();
            });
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
        limit = milliseconds(1000LL * m_waveBytes / bytesPerSecond + 1000);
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
            SoundMixer::pause(m_channel);
        else
            MixerThread::post([mixing = m_mixing] {
                if (mixing->streamed)
                    SoundMixer::pauseStream();
                else
                    sdl().Mix_PauseMusic();
            });
        m_state = State::Stopped;
        if (m_playReportPending) {
            m_playReportPending = false;
            report(NotifyValue::Aborted);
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

int MediaPlayer::mixerLevel(int percent)
{
    const int p = std::clamp(percent, 0, 100);
    return (p * p * MIX_MAX_VOLUME + 5000) / 10000;
}

void MediaPlayer::setVolume(int percent)
{
    m_volume = std::clamp(percent, 0, 100);
    if (m_state == State::Closed)
        return; // the next play sets it
    const int level = mixerLevel(m_volume);
    if (m_kind == DeviceKind::WaveAudio)
        SoundMixer::setLevel(m_channel, level);
    else if (MediaRegistry::instance().ownsMusic(m_mixing))
        MixerThread::post([level] {
            SoundMixer::setStreamLevel(level);
            if (SdlLibrary::mixerLoaded())
                sdl().Mix_VolumeMusic(level);
        });
}

void MediaPlayer::start()
{
    const unsigned serial = ++m_serial;
    const int loops = m_looping ? -1 : 0;
    const int level = mixerLevel(m_volume);
    if (m_kind == DeviceKind::WaveAudio) {
        m_mixing->started.store(serial);
        SoundMixer::play(m_channel, m_mixing->sound, serial, m_looping, level);
    } else {
        MediaRegistry &registry = MediaRegistry::instance();
        MediaPlayer *owner = registry.musicOwner();
        if (owner && owner != this)
            owner->yieldStream();
        registry.setMusicOwner(m_mixing);
        // The rendering holds the piece as it loops; a single round is
        // the synthesiser's.
        const bool streamed = m_looping && !m_openRendering.isEmpty();
        // the job below refuses the play when the synthesiser cannot take it
        if (!streamed)
            needSynthesiser();
        MixerThread::post([mixing = m_mixing, serial, loops, streamed, rendering = QFile::encodeName(m_openRendering),
                           midi = m_midi, level] {
            // whatever the stream played before ends here
            SoundMixer::haltStream();
            if (SdlLibrary::mixerLoaded() && AudioDevice::synthesiserOutput())
                sdl().Mix_HaltMusic();
            mixing->started.store(serial);
            mixing->streamed = false;
            if (streamed) {
                // the rendering streams from the disk as it plays, a little at a time
                std::string failure;
                std::unique_ptr<MusicStream> stream = MusicStream::open(rendering, AudioDevice::Rate, failure);
                if (stream) {
                    mixing->streamed = true;
                    SoundMixer::playStream(std::move(stream), serial, loops < 0, level);
                    return;
                }
                // a rendering that will not load leaves the piece to the synthesiser
                if (!AudioDevice::useSynthesiser().empty()) {
                    MediaRegistry::instance().refuse(*mixing, serial);
                    return;
                }
            }
            if (!AudioDevice::synthesiserOutput()) {
                MediaRegistry::instance().refuse(*mixing, serial);
                return;
            }
            if (!mixing->music)
                mixing->music = sdl().Mix_LoadMUSType_RW(sdl().SDL_RWFromConstMem(midi.constData(), int(midi.size())), MUS_MID, 1);
            sdl().Mix_VolumeMusic(level);
            // The mixer loops the piece itself: a restart from the window's
            // thread would come only after the synthesiser reports the end,
            // two seconds after the last sound.
            if (!mixing->music || sdl().Mix_PlayMusic(mixing->music, loops) < 0)
                MediaRegistry::instance().refuse(*mixing, serial);
        });
    }
    m_state = State::Playing;
}

// Hands the output to the synthesiser for a piece that it plays; empty, or
// why it cannot play. A play that it cannot play is refused by the mixer.
std::string MediaPlayer::needSynthesiser()
{
    return AudioDevice::synthesiserOutput() ? std::string() : AudioDevice::useSynthesiser();
}

// Ends any play on the device, the position with it; a play cut short reports
// Aborted.
void MediaPlayer::halt()
{
    noteEnd();
    if (m_kind == DeviceKind::WaveAudio)
        SoundMixer::halt(m_channel);
    else if (MediaRegistry::instance().ownsMusic(m_mixing))
        MixerThread::post([] {
            SoundMixer::haltStream();
            if (SdlLibrary::mixerLoaded() && AudioDevice::synthesiserOutput())
                sdl().Mix_HaltMusic();
        });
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
    return m_mixing && m_mixing->finished.load() == m_serial;
}

void MediaPlayer::noteEnd()
{
    if (m_state != State::Playing || !endReached())
        return;
    // a play that the mixer would not start leaves the position where it was
    const bool refused = m_mixing->refused.load() == m_serial;
    m_state = refused ? State::Ready : State::AtEnd;
    if (m_playReportPending) {
        m_playReportPending = false;
        report(refused ? NotifyValue::Failure : NotifyValue::Successful);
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
        //: a sound or the music was asked to play while its player is closed; a fault of the program
        throw std::runtime_error(QCoreApplication::translate("MediaPlayer", "No MCI device open").toStdString());
}
