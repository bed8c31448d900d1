// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace {

SdlLibrary g_library;

// One library loaded once, by the first caller; its failure is kept.
struct Loading
{
    std::once_flag once;
    std::atomic<bool> loaded{false};
    std::string failure;
};

Loading g_sdl;
Loading g_vorbis;
Loading g_mixer;

// By their run-time names, the ones that the packages the program depends
// on install. They stay loaded to the end of the process.
void *open(const char *name, std::string &failure)
{
    void *library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char *text = dlerror();
        failure = std::string(name) + ": " + (text ? text : "cannot be loaded");
    }
    return library;
}

#define QUORVEL_SDL_LOOKUP(name)                                                                                       \
    g_library.name = reinterpret_cast<decltype(g_library.name)>(dlsym(library, #name));                               \
    if (!g_library.name)                                                                                               \
        return "The sound library has no " #name;

std::string loadSdl()
{
    std::string failure;
    void *library = open("libSDL2-2.0.so.0", failure);
    if (!library)
        return failure;
    QUORVEL_SDL_FUNCTIONS(QUORVEL_SDL_LOOKUP)
    return std::string();
}

std::string loadVorbisFile()
{
    std::string failure;
    void *library = open("libvorbisfile.so.3", failure);
    if (!library)
        return failure;
    QUORVEL_VORBIS_FUNCTIONS(QUORVEL_SDL_LOOKUP)
    return std::string();
}

std::string loadSdlMixer()
{
    std::string failure;
    void *library = open("libSDL2_mixer-2.0.so.0", failure);
    if (!library)
        return failure;
    QUORVEL_MIXER_FUNCTIONS(QUORVEL_SDL_LOOKUP)
    return std::string();
}

#undef QUORVEL_SDL_LOOKUP

std::string loadOnce(Loading &loading, std::string (*load)())
{
    std::call_once(loading.once, [&loading, load] {
        loading.failure = load();
        loading.loaded.store(loading.failure.empty());
    });
    return loading.failure;
}

} // namespace

std::string SdlLibrary::load()
{
    return loadOnce(g_sdl, loadSdl);
}

bool SdlLibrary::loaded()
{
    return g_sdl.loaded.load();
}

std::string SdlLibrary::loadVorbis()
{
    return loadOnce(g_vorbis, loadVorbisFile);
}

bool SdlLibrary::vorbisLoaded()
{
    return g_vorbis.loaded.load();
}

std::string SdlLibrary::loadMixer()
{
    const std::string missing = load();
    if (!missing.empty())
        return missing;
    return loadOnce(g_mixer, loadSdlMixer);
}

bool SdlLibrary::mixerLoaded()
{
    return g_mixer.loaded.load();
}

const SdlLibrary &sdl()
{
    return g_library;
}
