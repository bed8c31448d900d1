// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MusicStream.h"
#include "WaveSound.h"

#include <cstdint>
#include <memory>

// The program's own mixer: the effects, each on a channel of its own, and
// one recorded piece, mixed into the output's 16-bit stereo. It runs in
// SDL's audio callback, either as the whole output or after SDL's mixer has
// mixed the synthesiser's music. Its commands take only its own lock, which
// mixing holds for the few microseconds a buffer takes: a slow synthesiser
// holds SDL's audio lock, never this one. Safe from any thread.
//
// Levels run from 0 to 128 (the file as it is). A play's serial comes back
// with its end: when a sound or the piece has played to its end (and does
// not loop), or when the stream cannot be read on.
class SoundMixer
{
public:
    using VoiceEnded = void (*)(int channel, unsigned serial);
    using StreamEnded = void (*)(unsigned serial);
    // Called on the audio thread, outside the mixer's lock.
    static void setEndCallbacks(VoiceEnded voice, StreamEnded stream);

    // Plays sound on channel from its beginning, over anything the channel
    // played; looping starts it over at its end, for as long as it plays.
    static void play(int channel, std::shared_ptr<const WaveSound> sound, unsigned serial, bool loop, int level);
    // Pause holds a playing sound where it is, resume lets it go on.
    static void pause(int channel);
    static void resume(int channel);
    // Ends the channel's sound (without its end report) and lets it go.
    static void halt(int channel);
    static void setLevel(int channel, int level);

    // The same for the piece; play takes the stream over, halt destroys it.
    static void playStream(std::unique_ptr<MusicStream> stream, unsigned serial, bool loop, int level);
    static void pauseStream();
    static void resumeStream();
    static void haltStream();
    static void setStreamLevel(int level);

    // Mixes frames frames into stereo: over what is there when add is set,
    // over silence otherwise. SDL's audio thread calls it.
    static void mix(int16_t *stereo, int frames, bool add);

    // Something that looks at every buffer as it leaves the mixer (a
    // benchmark, a test); called on the audio thread after mixing, outside
    // the mixer's lock. Null for none.
    using Tap = void (*)(void *data, int16_t *stereo, int frames);
    static void setTap(Tap tap, void *data);
};
