// SPDX-License-Identifier: GPL-3.0-or-later
#include "MusicStream.h"

#include "RegularFile.h"
#include "SdlLibrary.h"
#include "WaveSound.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The regular file at path opened for reading, without blocking on anything
// else; -1, with the reason in failure, when it is not there or not one.
int openRegular(const QByteArray &path, std::string &failure)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one; both kinds are then turned away below.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failure = path.toStdString() + ": " + std::strerror(errno);
        return -1;
    }
    struct stat info {};
    // The check is made on the open descriptor rather than the path, so it holds for the very file
    // that will be read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        failure = path.toStdString() + ": not a regular file";
        return -1;
    }
    return fd;
}

// Decodes as it is read, through the function table of sdl(), so loadVorbis() must have succeeded
// before an object is opened.
class OggStream : public MusicStream
{
public:
    ~OggStream() override
    {
        // ov_clear also closes the file that ov_open took over, and may run only after ov_open
        // succeeded.
        if (m_open)
            sdl().ov_clear(&m_file);
    }

    bool open(const QByteArray &path, int rate, std::string &failure)
    {
        // the decoder owns the file from here
        const int fd = openRegular(path, failure);
        if (fd < 0)
            return false;
        FILE *file = fdopen(fd, "rb");
        if (!file) {
            ::close(fd);
            failure = path.toStdString() + ": cannot be read";
            return false;
        }
        if (sdl().ov_open(file, &m_file, nullptr, 0) != 0) {
            // A failed ov_open leaves the file with the caller, so it is closed here.
            std::fclose(file);
            failure = path.toStdString() + ": not an Ogg Vorbis file";
            return false;
        }
        // Set before the checks below, so that a piece refused for its rate or channels is still
        // released by the destructor.
        m_open = true;
        const vorbis_info *info = sdl().ov_info(&m_file, -1);
        if (!info || info->rate != rate || info->channels < 1 || info->channels > 2) {
            failure = path.toStdString() + ": the piece's rate or channels do not play here";
            return false;
        }
        m_channels = info->channels;
        return true;
    }

    // Loops because ov_read may give less than was asked for. An error other than a hole ends the
    // loop just as the end of the piece does.
    int read(int16_t *stereo, int frames) override
    {
        int filled = 0;
        while (filled < frames) {
            int section = 0;
            char *into = reinterpret_cast<char *>(stereo + filled * 2);
            // a mono piece decodes into the first half of its room and
            // spreads to both sides below
            const long want = long(frames - filled) * 2 * m_channels;
            const long got = sdl().ov_read(&m_file, into, int(want), 0, 2, 1, &section);
            // A gap in the data is not the end; decoding goes on behind it.
            if (got == OV_HOLE)
                continue;
            if (got <= 0)
                break;
            // Bytes to frames at two bytes a sample: 4096 bytes are 1024 stereo frames or 2048
            // mono ones.
            const int count = int(got / (2 * m_channels));
            if (m_channels == 1) {
                int16_t *at = stereo + filled * 2;
                // Runs from the last frame down, so that no sample is overwritten before it is
                // copied: with three, at[2] goes to 4 and 5, then at[1] to 2 and 3.
                for (int i = count - 1; i >= 0; --i)
                    at[2 * i] = at[2 * i + 1] = at[i];
            }
            filled += count;
        }
        return filled;
    }

    bool rewind() override { return sdl().ov_pcm_seek(&m_file, 0) == 0; }

private:
    OggVorbis_File m_file {};
    bool m_open = false;
    int m_channels = 2;
};

class WaveStream : public MusicStream
{
public:
    bool open(const QByteArray &path, int rate, std::string &failure)
    {
        QByteArray bytes;
        constexpr int64_t LargestWave = 64 * 1024 * 1024;
        if (readRegularFile(QFile::decodeName(path), LargestWave, bytes) != ReadOutcome::Read) {
            failure = path.toStdString() + ": cannot be read";
            return false;
        }
        return decodeWave(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()), rate, m_sound,
                          failure);
    }

    int read(int16_t *stereo, int frames) override
    {
        const size_t left = m_sound.frames() - m_at;
        const int count = int(std::min<size_t>(left, size_t(frames)));
        for (int i = 0; i < count; ++i, ++m_at) {
            // m_at counts frames, not samples: in stereo, frame 10 starts at sample 20.
            const int16_t *from = &m_sound.samples[m_at * size_t(m_sound.channels)];
            stereo[2 * i] = from[0];
            // The last channel of the frame: the right one in stereo, and the same sample again in
            // mono.
            stereo[2 * i + 1] = from[m_sound.channels - 1];
        }
        return count;
    }

    bool rewind() override
    {
        m_at = 0;
        return true;
    }

private:
    WaveSound m_sound;
    size_t m_at = 0;
};

} // namespace

std::unique_ptr<MusicStream> MusicStream::open(const QByteArray &path, int rate, std::string &failure)
{
    const int fd = openRegular(path, failure);
    if (fd < 0)
        return nullptr;
    char head[4] = {};
    // Only the first four bytes are needed to choose the decoder; the chosen stream opens the path
    // anew and starts from its beginning.
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    {
        if (n == 4 && std::memcmp(head, "RIFF", 4) == 0) {
            auto wave = std::make_unique<WaveStream>();
            if (wave->open(path, rate, failure))
                return wave;
            return nullptr;
        }
    }
    // Reached only by files that do not begin with RIFF, so wave files play without the Vorbis
    // library.
    const std::string missing = SdlLibrary::loadVorbis();
    if (!missing.empty()) {
        failure = missing;
        return nullptr;
    }
    auto ogg = std::make_unique<OggStream>();
    if (ogg->open(path, rate, failure))
        return ogg;
    return nullptr;
}
