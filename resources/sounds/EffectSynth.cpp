// SPDX-License-Identifier: GPL-3.0-or-later
#include "EffectSynth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// One partial of a tone: its frequency as a multiple of the fundamental, its
// level, and how much faster than the fundamental it dies away.
struct Partial
{
    double ratio;
    double gain;
    double decayScale;
};

struct Tone
{
    double at = 0;        // seconds from the start of the sound
    double length = 0.1;  // seconds, release included
    double freq = 440;    // Hz at the start
    double freqEnd = 0;   // Hz at the end (an exponential glide); 0 keeps freq
    double amp = 1;
    double attack = 0.004;
    double decay = 0.2;   // time constant of the exponential decay, seconds
    double release = 0.01;
    std::vector<Partial> partials = {{1, 1, 1}};
};

std::vector<float> silence(double seconds)
{
    return std::vector<float>(size_t(seconds * EffectSynth::Rate + 0.5), 0.0f);
}

void add(std::vector<float> &buffer, const Tone &tone)
{
    const double rate = EffectSynth::Rate;
    const size_t first = size_t(tone.at * rate);
    const size_t count = size_t(tone.length * rate);
    const double freqEnd = tone.freqEnd > 0 ? tone.freqEnd : tone.freq;
    const double glide = std::log(freqEnd / tone.freq) / tone.length;
    std::vector<double> phase(tone.partials.size(), 0.0);

    for (size_t i = 0; i < count && first + i < buffer.size(); ++i) {
        const double t = double(i) / rate;
        const double freq = tone.freq * std::exp(glide * t);
        double env = tone.amp;
        if (t < tone.attack)
            env *= t / tone.attack;
        const double untilEnd = tone.length - t;
        if (untilEnd < tone.release)
            env *= 0.5 - 0.5 * std::cos(Pi * untilEnd / tone.release);

        double value = 0;
        for (size_t p = 0; p < tone.partials.size(); ++p) {
            const Partial &partial = tone.partials[p];
            const double f = freq * partial.ratio;
            if (f >= rate / 2)
                continue;
            phase[p] += 2 * Pi * f / rate;
            value += partial.gain * std::exp(-t * partial.decayScale / tone.decay) * std::sin(phase[p]);
        }
        buffer[first + i] += float(env * value);
    }
}

// Scales the sound so that its loudest sample stands at peak, and fades its
// last few milliseconds out. The peaks stay near a third of full scale, so
// that the music and two or three effects sounding at once do not clip.
std::vector<float> finish(std::vector<float> buffer, double peak)
{
    float loudest = 0;
    for (float s : buffer)
        loudest = std::max(loudest, std::abs(s));
    if (loudest > 0) {
        const float gain = float(peak) / loudest;
        for (float &s : buffer)
            s *= gain;
    }
    const size_t fade = std::min(buffer.size(), size_t(0.004 * EffectSynth::Rate));
    for (size_t i = 0; i < fade; ++i)
        buffer[buffer.size() - 1 - i] *= float(i) / float(fade);
    return buffer;
}

double midiHz(int key)
{
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

const std::vector<Partial> bell = {{1, 1, 1}, {2, 0.35, 1.8}, {3, 0.12, 2.6}, {4.2, 0.05, 4}};
const std::vector<Partial> epiano = {{1, 1, 1}, {2, 0.4, 2.2}, {3, 0.15, 3}, {4, 0.05, 4}};

// A round, muted timbre: a strong fundamental, a little of the octave and
// the twelfth, and no upper partials that could rasp.
const std::vector<Partial> felt = {{1, 1, 1}, {2, 0.3, 1.6}, {3, 0.08, 2.4}};

} // namespace

std::vector<float> EffectSynth::start()
{
    std::vector<float> out = silence(0.62);
    const int keys[] = {72, 76, 79, 84}; // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        Tone t;
        t.at = 0.07 * i;
        t.length = 0.62 - t.at;
        t.freq = midiHz(keys[i]);
        t.amp = 1.0 - 0.1 * i;
        t.decay = 0.18;
        t.release = 0.05;
        t.partials = bell;
        add(out, t);
    }
    return finish(out, 0.32);
}

std::vector<float> EffectSynth::put()
{
    std::vector<float> out = silence(0.09);
    Tone t;
    t.length = 0.09;
    t.freq = 520;
    t.freqEnd = 330;
    t.attack = 0.002;
    t.decay = 0.028;
    t.release = 0.02;
    t.partials = {{1, 1, 1}, {2, 0.25, 1.5}};
    add(out, t);
    return finish(out, 0.3);
}

std::vector<float> EffectSynth::move()
{
    std::vector<float> out = silence(0.035);
    Tone t;
    t.length = 0.035;
    t.freq = 1400;
    t.attack = 0.001;
    t.decay = 0.008;
    t.release = 0.01;
    t.partials = {{1, 1, 1}, {1.5, 0.4, 1.3}};
    add(out, t);
    return finish(out, 0.25);
}

std::vector<float> EffectSynth::error()
{
    // Two soft notes a minor third apart, the second lower: a gentle "uh-uh".
    constexpr double Length = 0.24;
    std::vector<float> out = silence(Length);
    const int keys[] = {62, 59}; // D4 B3
    const double starts[] = {0.0, 0.1};
    for (int i = 0; i < 2; ++i) {
        Tone t;
        t.at = starts[i];
        t.length = i == 0 ? 0.11 : Length - starts[i];
        t.freq = midiHz(keys[i]);
        t.attack = 0.006;
        t.decay = 0.12;
        t.release = i == 0 ? 0.03 : 0.06;
        t.partials = felt;
        add(out, t);
    }
    // a held tone carries more energy than a click at the same peak, so its
    // peak stays lower to sound as loud as the other effects
    return finish(out, 0.155);
}

std::vector<float> EffectSynth::get()
{
    std::vector<float> out = silence(0.2);
    const int keys[] = {88, 95}; // E6 B6
    for (int i = 0; i < 2; ++i) {
        Tone t;
        t.at = 0.04 * i;
        t.length = 0.2 - t.at;
        t.freq = midiHz(keys[i]);
        t.attack = 0.002;
        t.decay = 0.06;
        t.release = 0.03;
        t.partials = {{1, 1, 1}, {2, 0.2, 2}};
        add(out, t);
    }
    return finish(out, 0.28);
}

std::vector<float> EffectSynth::jump()
{
    std::vector<float> out = silence(0.07);
    Tone t;
    t.length = 0.07;
    t.freq = 330;
    t.freqEnd = 520;
    t.attack = 0.01;
    t.decay = 0.04;
    t.release = 0.03;
    t.partials = {{1, 1, 1}, {2, 0.15, 1.5}};
    add(out, t);
    return finish(out, 0.2);
}

std::vector<float> EffectSynth::end()
{
    std::vector<float> out = silence(1.7);
    const int phrase[] = {79, 76, 74}; // G5 E5 D5, falling onto the chord
    for (int i = 0; i < 3; ++i) {
        Tone t;
        t.at = 0.2 * i;
        t.length = 0.45;
        t.freq = midiHz(phrase[i]);
        t.decay = 0.3;
        t.release = 0.15;
        t.partials = epiano;
        add(out, t);
    }
    const int chord[] = {60, 64, 67, 72}; // C major, C4 to C5
    for (int key : chord) {
        Tone t;
        t.at = 0.6;
        t.length = 1.1;
        t.freq = midiHz(key);
        t.amp = key == 72 ? 0.8 : 0.6;
        t.decay = 0.5;
        t.release = 0.3;
        t.partials = epiano;
        add(out, t);
    }
    return finish(out, 0.35);
}
