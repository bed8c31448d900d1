// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// The synthesiser writes its complaints to stderr, and one about a piece it
// cannot play comes again at every round of the loop, thousands of times a
// second. Its messages go through this log instead: the first ones reach
// stderr whole, up to Budget bytes in a run, then one line says that the
// rest is left out.
namespace SynthLog {

constexpr size_t Budget = 8 * 1024;

// Sends the synthesiser's messages of every level here. Call once its
// library is loaded (after Mix_Init with MIDI); does nothing when the mixer
// plays MIDI without it. Returns whether the log is in place.
bool install();

// Bytes written to stderr so far, the closing line included.
size_t written();

// The log itself: what the synthesiser calls with each message.
void write(int level, const char *message, void *data);

} // namespace SynthLog
