#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cassert>
#include <stdexcept>
#include <string>

namespace {

bool g_open = false;
int g_users = 0;
std::string g_soundFont = QUORVEL_SOUNDFONT;

std::string systemText(const char *fallback)
{
    const char *text = SDL_GetError();
    return text && *text ? std::string(text) : std::string(fallback);
}

} // namespace

void AudioDevice::open()
{
    if (g_open)
        return;
    // The mixer looks for its sound fonts as it opens, so they are named first.
    Mix_SetSoundFonts(g_soundFont.c_str());
    // SDL would otherwise turn SIGTERM and SIGINT into events of its own that
    // nobody reads, and the program could no longer be ended by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(systemText("No audio output"));
    if (Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, Channels, BufferFrames, nullptr, 0) != 0) {
        const std::string text = systemText("No audio output");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(text);
    }
    // Without the MIDI library only the music fails to open.
    Mix_Init(MIX_INIT_MID);
    g_open = true;
}

bool AudioDevice::isOpen()
{
    return g_open;
}

bool AudioDevice::shutDown()
{
    if (!g_open)
        return true;
    if (g_users > 0)
        return false;
    // Mix_Quit is left out on purpose: the mixer of this SDL2_mixer
    // generation plays MIDI silently after its MIDI library was unloaded and
    // loaded again, and the library costs nothing while loaded.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
    return true;
}

std::string AudioDevice::soundFont()
{
    return g_soundFont;
}

void AudioDevice::setSoundFont(const std::string &path)
{
    g_soundFont = path;
    Mix_SetSoundFonts(g_soundFont.c_str());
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
