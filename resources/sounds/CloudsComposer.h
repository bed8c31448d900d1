// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MidiWriter.h"

// "Clouds": the background music, a calm General MIDI piece of twenty bars at
// 80 beats a minute (one minute), made to loop. Its last bar, on the
// dominant, leads back into its first; neither end fades, and the piece ends
// exactly at the end of its last bar, so that played again from the beginning
// it goes on without a seam.
class CloudsComposer
{
public:
    static MidiWriter compose();
};
