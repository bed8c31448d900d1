// SPDX-License-Identifier: GPL-3.0-or-later
#include "AudioDevice.h"

#include "MixerThread.h"
#include "SdlLibrary.h"
#include "SoundMixer.h"
#include "SynthLog.h"

#include <atomic>
#include <cassert>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

bool g_open = false;
int g_users = 0;

// The output itself, which the mixer thread closes and either thread may
// hand to SDL's mixer: SDL's device that the own mixer fills, or SDL's
// mixer's, with the sound font it was given.
std::mutex g_outputLock;
SDL_AudioDeviceID g_device = 0;
std::atomic<bool> g_synthesiser{false};
void (*g_musicEnded)() = nullptr;
std::string g_soundFont = QUORVEL_SOUNDFONT;

// An opening under way in the background, and its failure once it is over.
// Never destroyed: a program that exits while it runs must not be ended by
// the thread's destructor.
std::thread &g_opening = *new std::thread;
std::string g_openingFailure;
std::atomic<bool> g_openingDone{true};
bool g_leftToExit = false;

void SDLCALL fillOutput(void *, Uint8 *stream, int len)
{
    SoundMixer::mix(reinterpret_cast<int16_t *>(stream), len / 4, false);
}

void SDLCALL addEffects(void *, Uint8 *stream, int len)
{
    SoundMixer::mix(reinterpret_cast<int16_t *>(stream), len / 4, true);
}

// SDL's device, with the own mixer filling it; 0 when it does not open.
SDL_AudioDeviceID openDevice()
{
    SDL_AudioSpec wanted {};
    wanted.freq = AudioDevice::Rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Uint8(AudioDevice::Channels);
    wanted.samples = Uint16(AudioDevice::BufferFrames);
    wanted.callback = fillOutput;
    SDL_AudioSpec got {};
    const SDL_AudioDeviceID device = sdl().SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device != 0)
        sdl().SDL_PauseAudioDevice(device, 0);
    return device;
}

void closeOutput()
{
    std::lock_guard<std::mutex> guard(g_outputLock);
    if (g_synthesiser) {
        // Mix_Quit is left out on purpose: the mixer of this SDL2_mixer
        // generation plays MIDI silently after its MIDI library was unloaded
        // and loaded again, and the library costs nothing while loaded.
        sdl().Mix_CloseAudio();
        g_synthesiser = false;
    } else if (g_device != 0) {
        sdl().SDL_CloseAudioDevice(g_device);
    }
    g_device = 0;
    sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string systemText(const char *fallback)
{
    const char *text = sdl().SDL_GetError();
    return text && *text ? std::string(text) : std::string(fallback);
}

// Opens SDL's audio and the output; the failure's text, or empty.
std::string openOutput()
{
    const std::string missing = SdlLibrary::load();
    if (!missing.empty())
        return missing;
    // SDL would otherwise turn SIGTERM and SIGINT into events of its own that
    // nobody reads, and the program could no longer be ended by a signal.
    sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return systemText("No audio output");
    const SDL_AudioDeviceID device = openDevice();
    if (device == 0) {
        const std::string text = systemText("No audio output");
        sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return text;
    }
    std::lock_guard<std::mutex> guard(g_outputLock);
    g_device = device;
    return std::string();
}

} // namespace

void AudioDevice::openInBackground(bool synthesiser)
{
    if (g_open || g_opening.joinable())
        return;
    g_openingFailure.clear();
    g_openingDone = false;
    g_opening = std::thread([synthesiser] {
        g_openingFailure = openOutput();
        // a synthesiser that cannot play leaves the output as it is; the
        // piece finds out as it opens
        if (g_openingFailure.empty() && synthesiser)
            useSynthesiser();
        // SDL keeps this thread's error text in memory of its own, which it
        // frees only when told, in the thread, before the thread ends
        if (SdlLibrary::loaded())
            sdl().SDL_TLSCleanup();
        g_openingDone = true;
    });
}

bool AudioDevice::openingFinished()
{
    return g_openingDone;
}

bool AudioDevice::waitForOpening(int ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!g_openingDone && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return g_openingDone;
}

void AudioDevice::open()
{
    if (g_open)
        return;
    std::string failure;
    if (g_opening.joinable()) {
        g_opening.join();
        failure = g_openingFailure;
    } else {
        failure = openOutput();
    }
    if (!failure.empty()) {
        // SDL keeps its error text per thread: the caller's own is set too.
        if (SdlLibrary::loaded())
            sdl().SDL_SetError("%s", failure.c_str());
        throw std::runtime_error(failure);
    }
    g_open = true;
}

bool AudioDevice::isOpen()
{
    return g_open;
}

bool AudioDevice::shutDown()
{
    if (g_leftToExit)
        return true;
    // an opening under way ends first
    if (g_opening.joinable()) {
        try {
            open();
        } catch (const std::exception &) {
            return true;
        }
    }
    if (!g_open)
        return true;
    if (g_users > 0)
        return false;
    g_open = false;
    // after whatever the players left to the mixer thread
    MixerThread::post(closeOutput);
    return MixerThread::waitUntilIdle(10000);
}

void AudioDevice::leaveToExit()
{
    g_leftToExit = true;
}

std::string AudioDevice::useSynthesiser()
{
    std::lock_guard<std::mutex> guard(g_outputLock);
    if (g_synthesiser)
        return std::string();
    if (g_device == 0)
        return "No audio output";
    const std::string missing = SdlLibrary::loadMixer();
    if (!missing.empty())
        return missing;
    // The mixer opens the device anew; whatever the effects play goes on
    // from where it was, a buffer or two later.
    sdl().SDL_CloseAudioDevice(g_device);
    g_device = 0;
    // it looks for its sound fonts as it opens, so they are named first
    sdl().Mix_SetSoundFonts(g_soundFont.c_str());
    if (sdl().Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, Channels, BufferFrames, nullptr, 0) != 0) {
        const std::string text = systemText("No audio output");
        g_device = openDevice();
        return text;
    }
    g_synthesiser = true;
    sdl().Mix_SetPostMix(addEffects, nullptr);
    if (g_musicEnded)
        sdl().Mix_HookMusicFinished(g_musicEnded);
    // Without the MIDI library only the music fails to play.
    if (sdl().Mix_Init(MIX_INIT_MID) & MIX_INIT_MID)
        SynthLog::install();
    return std::string();
}

bool AudioDevice::synthesiserOutput()
{
    return g_synthesiser;
}

void AudioDevice::setMusicEndHook(void (*hook)())
{
    std::lock_guard<std::mutex> guard(g_outputLock);
    if (hook == g_musicEnded)
        return;
    g_musicEnded = hook;
    // a synthesiser that took the output before has it from its thread
    if (g_synthesiser)
        MixerThread::post([hook] { sdl().Mix_HookMusicFinished(hook); });
}

std::string AudioDevice::soundFont()
{
    std::lock_guard<std::mutex> guard(g_outputLock);
    return g_soundFont;
}

void AudioDevice::setSoundFont(const std::string &path)
{
    std::lock_guard<std::mutex> guard(g_outputLock);
    g_soundFont = path;
    // an output that the synthesiser has not yet names it as it passes to
    // it; the synthesiser's reads it as it loads a piece, on the mixer thread
    if (g_synthesiser)
        MixerThread::post([font = g_soundFont] { sdl().Mix_SetSoundFonts(font.c_str()); });
}

void AudioDevice::retain()
{
    ++g_users;
}

void AudioDevice::release()
{
    assert(g_users > 0);
    --g_users;
}
