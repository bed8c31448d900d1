// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The one audio output that every media player shares: 44.1 kHz, 16-bit
// stereo, 1024 frames a buffer, opened on first use. Used from the window's
// thread only.
class AudioDevice
{
public:
    // Starts opening the output on a thread of its own, so that the program
    // can go on building its window meanwhile; the next open() takes the
    // result. Does nothing when the output is open or being opened.
    static void openInBackground();

    // Opens the output unless it is open already, waiting for an opening
    // started in the background. Throws std::runtime_error with the system's
    // text when no output can be opened; the next call tries again.
    static void open();

    static bool isOpen();

    // Closes the output and SDL's audio when no player holds anything on it;
    // returns false (and leaves it open) while one does. The program calls it
    // once its players are closed; tests call it to end one output file and
    // start the next.
    static bool shutDown();

    // The same, with the closing done on a thread of its own (it waits for
    // the audio thread to stop): the program saves its settings meanwhile.
    // The next open() or shutDown() waits for it.
    static bool shutDownInBackground();

    // The General MIDI sound font that music is played with: the one the
    // build names, unless set otherwise. A change holds for music opened
    // afterwards.
    static std::string soundFont();
    static void setSoundFont(const std::string &path);

    // Players count themselves in while they hold a sound or a piece, so that
    // the output is never shut down under them.
    static void retain();
    static void release();

    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;
    static constexpr int BufferFrames = 1024;
};
