// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <string>

// SDL, the Ogg Vorbis decoder and SDL's mixer are loaded while the program
// runs, each when it is first needed, not when the program starts: SDL on
// the thread that opens the audio output, the decoder with the first piece
// that streams, and the mixer only for a piece that the synthesiser plays.
// The mixer brings the synthesiser and its libraries (some forty in all),
// which a game that plays its own recorded music never needs. The sound code
// calls them through this table only.
#define QUORVEL_SDL_FUNCTIONS(X)                                                                                       \
    X(SDL_GetError)                                                                                                    \
    X(SDL_SetError)                                                                                                    \
    X(SDL_ClearError)                                                                                                  \
    X(SDL_TLSCleanup)                                                                                                  \
    X(SDL_SetHint)                                                                                                     \
    X(SDL_InitSubSystem)                                                                                               \
    X(SDL_QuitSubSystem)                                                                                               \
    X(SDL_RWFromConstMem)                                                                                              \
    X(SDL_OpenAudioDevice)                                                                                             \
    X(SDL_CloseAudioDevice)                                                                                            \
    X(SDL_PauseAudioDevice)

#define QUORVEL_VORBIS_FUNCTIONS(X)                                                                                    \
    X(ov_open)                                                                                                         \
    X(ov_clear)                                                                                                        \
    X(ov_info)                                                                                                         \
    X(ov_read)                                                                                                         \
    X(ov_pcm_seek)

#define QUORVEL_MIXER_FUNCTIONS(X)                                                                                     \
    X(Mix_SetSoundFonts)                                                                                               \
    X(Mix_OpenAudioDevice)                                                                                             \
    X(Mix_Init)                                                                                                        \
    X(Mix_CloseAudio)                                                                                                  \
    X(Mix_HookMusicFinished)                                                                                           \
    X(Mix_SetPostMix)                                                                                                  \
    X(Mix_LoadMUSType_RW)                                                                                              \
    X(Mix_FreeMusic)                                                                                                   \
    X(Mix_PlayMusic)                                                                                                   \
    X(Mix_PauseMusic)                                                                                                  \
    X(Mix_ResumeMusic)                                                                                                 \
    X(Mix_HaltMusic)                                                                                                   \
    X(Mix_VolumeMusic)

struct SdlLibrary
{
#define QUORVEL_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    QUORVEL_SDL_FUNCTIONS(QUORVEL_SDL_MEMBER)
    QUORVEL_VORBIS_FUNCTIONS(QUORVEL_SDL_MEMBER)
    QUORVEL_MIXER_FUNCTIONS(QUORVEL_SDL_MEMBER)
#undef QUORVEL_SDL_MEMBER

    // Loads SDL and looks up its functions, once; later calls give the
    // first call's result. Empty when they are there, or the loader's text.
    // Safe from any thread.
    static std::string load();
    // Whether load() succeeded.
    static bool loaded();

    // The same for the Ogg Vorbis decoder, and for the mixer with its
    // synthesiser (which needs SDL loaded first). Safe from any thread.
    static std::string loadVorbis();
    static bool vorbisLoaded();
    static std::string loadMixer();
    static bool mixerLoaded();
};

// The table; each group of functions is there once its load has succeeded.
const SdlLibrary &sdl();
