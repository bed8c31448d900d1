// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundMixer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Mixes sounds and one music stream into 16-bit stereo. The commands change a shared state under
// its lock. On the audio thread, mix works through the output in blocks: under that lock it adds
// each voice that is playing and not paused, then the stream, into 32-bit sums, and afterwards
// clamps them into the buffer. Ends are noted during mixing and reported once the lock is free;
// the tap sees the finished buffer last.
constexpr int MaxLevel = 128;

// One effects channel; its index in State::voices is the channel number. It is mixed only while
// playing is set and paused is not. After its end it keeps its sound until the next play or halt.
struct Voice
{
    std::shared_ptr<const WaveSound> sound;
    size_t at = 0; // the next frame
    // The caller's number for this play, handed back with its end, so that a late report can be
    // told from a newer play on the same channel.
    unsigned serial = 0;
    int level = MaxLevel;
    bool playing = false;
    bool paused = false;
    bool loop = false;
};

struct Stream
{
    std::unique_ptr<MusicStream> source;
    unsigned serial = 0;
    int level = MaxLevel;
    bool playing = false;
    bool paused = false;
    bool loop = false;
};

struct Ended
{
    int channel; // -1 for the stream
    unsigned serial;
};

// The voices and the stream are touched only under the lock. The callbacks and the tap are atomic
// because mix loads them without it.
struct State
{
    std::mutex lock;
    std::vector<Voice> voices;
    Stream stream;
    std::atomic<SoundMixer::VoiceEnded> voiceEnded{nullptr};
    std::atomic<SoundMixer::StreamEnded> streamEnded{nullptr};
    std::atomic<SoundMixer::Tap> tap{nullptr};
    std::atomic<void *> tapData{nullptr};
    // the audio thread's own: which plays ended in the buffer just mixed
    std::vector<Ended> ended;
};

// Never destroyed: the audio thread may still mix while the program's
// statics are being torn down.
State &state()
{
    static State *s = [] {
        auto *made = new State;
        // clear() keeps this room, so noting up to 64 ends in one buffer allocates nothing on the
        // audio thread.
        made->ended.reserve(64);
        return made;
    }();
    return *s;
}

// Call with the lock held and use the result only while it is: growing the vector may move every
// voice. A negative channel gives null, as does one beyond the vector unless grow is set.
Voice *voice(State &s, int channel, bool grow)
{
    if (channel < 0)
        return nullptr;
    if (size_t(channel) >= s.voices.size()) {
        if (!grow)
            return nullptr;
        s.voices.resize(size_t(channel) + 1);
    }
    return &s.voices[size_t(channel)];
}

int16_t clamped(int32_t value)
{
    return int16_t(std::clamp<int32_t>(value, -32768, 32767));
}

// A sample at a level, as SDL's own mixing scales it.
int32_t scaled(int32_t sample, int level)
{
    return sample * level / MaxLevel;
}

constexpr int Block = 1024; // frames mixed at a time

// Mixes one voice into sum; notes its end.
void mixVoice(Voice &v, int channel, int32_t *sum, int frames, std::vector<Ended> &ended)
{
    const WaveSound &sound = *v.sound;
    const size_t length = sound.frames();
    const int channels = sound.channels;
    int done = 0;
    while (done < frames) {
        if (v.at >= length) {
            // The length check makes an empty looping sound end here; starting it over would never
            // fill the buffer.
            if (v.loop && length > 0) {
                v.at = 0;
            } else {
                v.playing = false;
                ended.push_back({channel, v.serial});
                return;
            }
        }
        const int count = int(std::min<size_t>(length - v.at, size_t(frames - done)));
        const int16_t *from = sound.samples.data() + v.at * size_t(channels);
        int32_t *into = sum + done * 2;
        if (channels == 1) {
            for (int i = 0; i < count; ++i) {
                const int32_t s = scaled(from[i], v.level);
                into[2 * i] += s;
                into[2 * i + 1] += s;
            }
        } else {
            for (int i = 0; i < count * 2; ++i)
                into[i] += scaled(from[i], v.level);
        }
        v.at += size_t(count);
        done += count;
    }
    // A sound whose last frame falls exactly on the block's end leaves the loop before its end is
    // seen, so it is noted here rather than one block later: 2048 frames end so in their second
    // block of 1024. An end noted inside the loop has already returned, so none is noted twice.
    if (v.at >= length && !v.loop) {
        v.playing = false;
        ended.push_back({channel, v.serial});
    }
}

void mixStream(Stream &st, int32_t *sum, int frames, std::vector<Ended> &ended)
{
    std::array<int16_t, Block * 2> decoded;
    int done = 0;
    bool rewound = false; // one rewind per call: a piece of no length ends
    while (done < frames) {
        const int got = st.source->read(decoded.data(), frames - done);
        if (got <= 0) {
            if (st.loop && !rewound && st.source->rewind()) {
                rewound = true;
                continue;
            }
            st.playing = false;
            ended.push_back({-1, st.serial});
            return;
        }
        // Frames came, so the next end may rewind again: a looping piece of 300 frames needs three
        // rewinds to fill 1024.
        rewound = false;
        int32_t *into = sum + done * 2;
        for (int i = 0; i < got * 2; ++i)
            into[i] += scaled(decoded[size_t(i)], st.level);
        done += got;
    }
}

} // namespace

void SoundMixer::setEndCallbacks(VoiceEnded voice, StreamEnded stream)
{
    state().voiceEnded.store(voice);
    state().streamEnded.store(stream);
}

void SoundMixer::play(int channel, std::shared_ptr<const WaveSound> sound, unsigned serial, bool loop, int level)
{
    State &s = state();
    // Declared before the guard and so destroyed after it: freeing the old sound does not keep the
    // audio thread waiting.
    std::shared_ptr<const WaveSound> before;
    std::lock_guard<std::mutex> guard(s.lock);
    Voice *v = voice(s, channel, true);
    if (!v)
        return;
    before = std::move(v->sound);
    v->sound = std::move(sound);
    v->at = 0;
    v->serial = serial;
    v->level = std::clamp(level, 0, MaxLevel);
    v->loop = loop;
    v->paused = false;
    // A null sound therefore just silences the channel, with no end report.
    v->playing = v->sound != nullptr;
}

void SoundMixer::pause(int channel)
{
    State &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    if (Voice *v = voice(s, channel, false))
        v->paused = true;
}

void SoundMixer::resume(int channel)
{
    State &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    if (Voice *v = voice(s, channel, false))
        v->paused = false;
}

void SoundMixer::halt(int channel)
{
    State &s = state();
    std::shared_ptr<const WaveSound> gone; // freed after the lock is let go
    std::lock_guard<std::mutex> guard(s.lock);
    if (Voice *v = voice(s, channel, false)) {
        gone = std::move(v->sound);
        *v = Voice();
    }
}

void SoundMixer::setLevel(int channel, int level)
{
    State &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    if (Voice *v = voice(s, channel, true))
        v->level = std::clamp(level, 0, MaxLevel);
}

void SoundMixer::playStream(std::unique_ptr<MusicStream> stream, unsigned serial, bool loop, int level)
{
    State &s = state();
    std::unique_ptr<MusicStream> before;
    std::lock_guard<std::mutex> guard(s.lock);
    before = std::move(s.stream.source);
    s.stream.source = std::move(stream);
    s.stream.serial = serial;
    s.stream.level = std::clamp(level, 0, MaxLevel);
    s.stream.loop = loop;
    s.stream.paused = false;
    s.stream.playing = s.stream.source != nullptr;
}

void SoundMixer::pauseStream()
{
    State &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.stream.paused = true;
}

void SoundMixer::resumeStream()
{
    State &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.stream.paused = false;
}

void SoundMixer::haltStream()
{
    State &s = state();
    std::unique_ptr<MusicStream> gone;
    std::lock_guard<std::mutex> guard(s.lock);
    gone = std::move(s.stream.source);
    s.stream = Stream();
}

void SoundMixer::setStreamLevel(int level)
{
    State &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.stream.level = std::clamp(level, 0, MaxLevel);
}

void SoundMixer::mix(int16_t *stereo, int frames, bool add)
{
    State &s = state();
    // Clipping waits until everything is added: 30000 + 10000 - 20000 comes out as 20000, where
    // clamping at each step would give 12767.
    std::array<int32_t, Block * 2> sum;
    s.ended.clear();
    for (int done = 0; done < frames;) {
        const int count = std::min(Block, frames - done);
        int16_t *out = stereo + done * 2;
        for (int i = 0; i < count * 2; ++i)
            sum[size_t(i)] = add ? out[i] : 0;
        {
            // Taken anew for each block, so that a command can get in between the blocks of a long
            // buffer.
            std::lock_guard<std::mutex> guard(s.lock);
            for (size_t c = 0; c < s.voices.size(); ++c) {
                Voice &v = s.voices[c];
                if (v.playing && !v.paused)
                    mixVoice(v, int(c), sum.data(), count, s.ended);
            }
            if (s.stream.playing && !s.stream.paused)
                mixStream(s.stream, sum.data(), count, s.ended);
        }
        for (int i = 0; i < count * 2; ++i)
            out[i] = clamped(sum[size_t(i)]);
        done += count;
    }
    // The lock is free by now, so a callback may itself call play or halt; the mutex is not
    // recursive.
    const VoiceEnded voiceEnded = s.voiceEnded.load();
    const StreamEnded streamEnded = s.streamEnded.load();
    for (const Ended &e : s.ended) {
        if (e.channel >= 0 && voiceEnded)
            voiceEnded(e.channel, e.serial);
        else if (e.channel < 0 && streamEnded)
            streamEnded(e.serial);
    }
    if (const Tap tap = s.tap.load())
        tap(s.tapData.load(), stereo, frames);
}

void SoundMixer::setTap(Tap tap, void *data)
{
    // The data goes first because mix loads the tap first: once it sees the new tap, the data is
    // there too.
    state().tapData.store(data);
    state().tap.store(tap);
}
