// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The one audio output that every media player shares: 44.1 kHz, 16-bit
// stereo, 1024 frames a buffer, opened on first use, with SDL loaded then
// (SdlLibrary). The program's own mixer (SoundMixer) fills it. Only a piece
// that the synthesiser plays needs SDL's mixer: the output then passes to
// it, once, and the own mixer adds the effects to what it mixed. Used from
// the window's thread, but for useSynthesiser().
class AudioDevice
{
public:
    // Starts loading the sound libraries and opening the output on a thread
    // of its own, so that the program goes on meanwhile; the next open()
    // takes the result. Does nothing when the output is open or being opened.
    // With synthesiser set, the output then passes to the synthesiser too
    // (useSynthesiser), for a piece that it is to play.
    static void openInBackground(bool synthesiser = false);
    // True unless an opening started in the background is still under way:
    // open() then returns without waiting.
    static bool openingFinished();
    // Waits up to ms milliseconds for an opening started in the background
    // to end; returns openingFinished(). An audio system that does not answer
    // can hold the opening for ever, and whoever waits must not wait with it.
    static bool waitForOpening(int ms);

    // Opens the output unless it is open already, waiting for an opening
    // started in the background. Throws std::runtime_error with the system's
    // text when no output can be opened; the next call tries again.
    static void open();

    static bool isOpen();

    // Hands the open output to SDL's mixer with its synthesiser, loading
    // them, unless it has it already; the effects play on through it.
    // Empty when the synthesiser can play, or why not (the output then
    // stays as it was). Safe from the window's thread and the mixer thread.
    static std::string useSynthesiser();
    // Whether SDL's mixer holds the output.
    static bool synthesiserOutput();
    // What SDL's mixer calls when a piece ends, set as it takes the output.
    static void setMusicEndHook(void (*hook)());

    // Closes the output and SDL's audio when no player holds anything on it,
    // once the mixer thread has done what the players left it; returns false
    // (and leaves it open) while a player holds something, or when the mixer
    // thread has not finished within 10 s. The sound players call it as they
    // go; tests call it to end one output file and start the next.
    static bool shutDown();

    // The program's end: its players have stopped and freed everything, so
    // the output plays nothing but silence. Closing it would wait for SDL's
    // audio thread to wake from its wait on the device (up to a buffer's
    // length and more) for nothing anybody hears or the system keeps, so it
    // is left open and goes with the process; shutDown() does nothing from
    // now on.
    static void leaveToExit();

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
