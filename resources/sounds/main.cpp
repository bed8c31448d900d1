// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's seven sound effects and its background music into the
// folder given as the only argument.

#include "CloudsComposer.h"
#include "EffectSynth.h"
#include "WaveWriter.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output folder>\n";
        return 2;
    }
    // The folder must exist already, since opening an output file does not create directories.
    const std::string folder = std::string(argv[1]) + "/";

    struct Effect
    {
        // The name is appended to the folder as it stands; make returns the samples as floats,
        // which toPcm16 clamps to -1..1.
        const char *file;
        std::vector<float> (*make)();
    };
    const Effect effects[] = {
        {"SoundStart.wav", EffectSynth::start}, {"SoundPut.wav", EffectSynth::put},
        {"SoundMove.wav", EffectSynth::move},   {"SoundError.wav", EffectSynth::error},
        {"SoundGet.wav", EffectSynth::get},     {"SoundJump.wav", EffectSynth::jump},
        {"SoundEnd.wav", EffectSynth::end},
    };

    // The first failure ends the run with status 1, and files saved before it stay in the folder.
    try {
        for (const Effect &effect : effects) {
            const auto samples = WaveWriter::toPcm16(effect.make());
            WaveWriter::save(folder + effect.file, WaveWriter::encode(samples, 1, EffectSynth::Rate));
        }
        // The composer's bytes are already a whole MIDI file, so they go to save without encode,
        // which would put a wave header before them.
        WaveWriter::save(folder + "Clouds.mid", CloudsComposer::compose().bytes());
    } catch (const std::exception &e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
