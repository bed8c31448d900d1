// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickExit.h"

#include "AudioDevice.h"
#include "MixerThread.h"

#include <cstdio>
#include <cstdlib>

void endProgramNow(int code)
{
#if defined(__SANITIZE_ADDRESS__)
    (void)code;
#else
    // the players' stops, handed to the mixer thread, have run: the output
    // plays silence when the process takes it away
    if (AudioDevice::openingFinished())
        MixerThread::waitUntilIdle(1000);
    std::fflush(nullptr);
    std::_Exit(code);
#endif
}
