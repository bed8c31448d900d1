// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickExit.h"

#include "AudioDevice.h"
#include "MixerThread.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

void endProgramNow(int code)
{
#if defined(__SANITIZE_ADDRESS__)
    (void)code;
#else
    // Text the player copied (from the help) is handed to the desktop's
    // clipboard keeper as Qt takes itself apart: that end is kept then.
    if (const QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard && (clipboard->ownsClipboard() || clipboard->ownsSelection()))
        return;
    // the players' stops, handed to the mixer thread, have run: the output
    // plays silence when the process takes it away
    if (AudioDevice::openingFinished())
        MixerThread::waitUntilIdle(1000);
    std::fflush(nullptr);
    std::_Exit(code);
#endif
}
