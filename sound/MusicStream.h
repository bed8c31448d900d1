// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <string>

// A recorded piece that the mixer plays as it decodes it: an Ogg Vorbis
// file read from the disk a little at a time, or a wave file held whole.
// Its sound comes as 16-bit stereo at the output's rate. Used by one thread
// at a time.
class MusicStream
{
public:
    virtual ~MusicStream() = default;

    // Opens the regular file at path (the file system's bytes). Null, with
    // the reason in failure, for a file that is not such a piece or not at
    // rate, or when the Ogg decoder cannot be loaded.
    static std::unique_ptr<MusicStream> open(const QByteArray &path, int rate, std::string &failure);

    // Fills up to frames frames of stereo; returns how many it filled, 0 at
    // the end of the piece.
    virtual int read(int16_t *stereo, int frames) = 0;
    // Goes back to the beginning; false when it cannot.
    virtual bool rewind() = 0;
};
