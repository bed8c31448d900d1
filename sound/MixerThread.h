// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The one thread that calls the mixer's functions that take SDL's audio
// lock (play, pause, resume, halt, free, load a piece, the end callbacks'
// setting). SDL's audio thread holds that lock while it mixes, and the
// synthesiser renders the music inside it: a piece that renders slowly holds
// it for long stretches. The window's thread therefore never takes it: it
// hands those calls here, in order, and goes on at once.
class MixerThread
{
public:
    // Runs job on the mixer thread after every job posted before it. The
    // thread starts with the first job and lasts as long as the process.
    static void post(std::function<void()> job);

    // Waits up to ms milliseconds for every job posted so far to have run;
    // returns whether they have.
    static bool waitUntilIdle(int ms);
};
