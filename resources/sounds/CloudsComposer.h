#pragma once

#include "MidiWriter.h"

// "Clouds": the background music, a calm General MIDI piece of twenty bars at
// 80 beats a minute (one minute). It fades in at its start and thins out in
// its last bars and ends on the dominant, so that playing it again from the
// beginning continues it without a jolt.
class CloudsComposer
{
public:
    static MidiWriter compose();
};
