// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes: the MIDI file check reads only within them, and a file it passes
// lies inside every limit, under the limits given and under tight ones.
#include "MidiCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "MIDI file check breaks: %s\n", what);
        std::abort();
    }
}

void checkWith(const uint8_t *data, size_t size, const MidiLimits &limits)
{
    const MidiCheck result = checkMidi(data, size, limits);
    require(result.offset <= size || result.problem == MidiProblem::TooLarge, "offset");
    if (!result.passed())
        return;
    require(size <= limits.bytes, "bytes");
    require(result.tracks >= 1 && result.tracks <= limits.tracks, "tracks");
    require(result.events <= limits.events, "events");
    require(result.seconds >= 0 && result.seconds <= limits.seconds, "seconds");
    require(result.smfOffset + result.smfSize <= size, "place of the standard MIDI file");
    require(limits.smpteTiming || !result.smpte, "SMPTE timing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkWith(data, size, MidiLimits{});
    MidiLimits tight;
    tight.tracks = 2;
    tight.events = 20;
    tight.eventsPerSecond = 4;
    tight.seconds = 1;
    tight.smpteTiming = true;
    checkWith(data, size, tight);
    return 0;
}
