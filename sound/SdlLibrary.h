// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

// SDL and its mixer are loaded while the program runs, on the thread that
// opens the audio output, not when the program starts: with the synthesiser
// and the decoders they bring about forty more libraries, whose loading
// would otherwise hold up the window's first frame. The sound code calls
// them through this table only.
#define QUORVEL_SDL_FUNCTIONS(X)                                                                                       \
    X(SDL_GetError)                                                                                                    \
    X(SDL_SetError)                                                                                                    \
    X(SDL_ClearError)                                                                                                  \
    X(SDL_TLSCleanup)                                                                                                  \
    X(SDL_SetHint)                                                                                                     \
    X(SDL_InitSubSystem)                                                                                               \
    X(SDL_QuitSubSystem)                                                                                               \
    X(SDL_RWFromConstMem)                                                                                              \
    X(Mix_SetSoundFonts)                                                                                               \
    X(Mix_OpenAudioDevice)                                                                                             \
    X(Mix_Init)                                                                                                        \
    X(Mix_CloseAudio)                                                                                                  \
    X(Mix_ChannelFinished)                                                                                             \
    X(Mix_HookMusicFinished)                                                                                           \
    X(Mix_AllocateChannels)                                                                                            \
    X(Mix_LoadWAV_RW)                                                                                                  \
    X(Mix_FreeChunk)                                                                                                   \
    X(Mix_LoadMUS)                                                                                                     \
    X(Mix_LoadMUSType_RW)                                                                                              \
    X(Mix_FreeMusic)                                                                                                   \
    X(Mix_PlayChannelTimed)                                                                                            \
    X(Mix_PlayMusic)                                                                                                   \
    X(Mix_Pause)                                                                                                       \
    X(Mix_PauseMusic)                                                                                                  \
    X(Mix_Resume)                                                                                                      \
    X(Mix_ResumeMusic)                                                                                                 \
    X(Mix_HaltChannel)                                                                                                 \
    X(Mix_HaltMusic)                                                                                                   \
    X(Mix_Volume)                                                                                                      \
    X(Mix_VolumeMusic)

struct SdlLibrary
{
#define QUORVEL_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    QUORVEL_SDL_FUNCTIONS(QUORVEL_SDL_MEMBER)
#undef QUORVEL_SDL_MEMBER

    // Loads the libraries and looks up every function, once; later calls
    // give the first call's result. Empty when they are there, or the
    // loader's text. Safe from any thread.
    static std::string load();
    // Whether load() succeeded.
    static bool loaded();
};

// The table, once SdlLibrary::load() has succeeded.
const SdlLibrary &sdl();
