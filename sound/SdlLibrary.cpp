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

#define QUORVEL_SDL_LOOKUP(name)                                                                                       \
    g_library.name = reinterpret_cast<decltype(g_library.name)>(dlsym(library, #name));                               \
    if (!g_library.name)                                                                                               \
        return "The sound library has no " #name;

std::string lookUpSdl(void *library)
{
    QUORVEL_SDL_FUNCTIONS(QUORVEL_SDL_LOOKUP)
    return std::string();
}

std::string lookUpVorbisFile(void *library)
{
    QUORVEL_VORBIS_FUNCTIONS(QUORVEL_SDL_LOOKUP)
    return std::string();
}

std::string lookUpSdlMixer(void *library)
{
    QUORVEL_MIXER_FUNCTIONS(QUORVEL_SDL_LOOKUP)
    return std::string();
}

#undef QUORVEL_SDL_LOOKUP

// Opens the library by its run-time name, the one that the packages the
// program depends on install, and looks up its functions, once; it stays
// loaded to the end of the process.
std::string loadOnce(Loading &loading, const char *name, std::string (*lookUp)(void *library))
{
    std::call_once(loading.once, [&loading, name, lookUp] {
        if (void *library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
            loading.failure = lookUp(library);
        } else {
            const char *text = dlerror();
            loading.failure = std::string(name) + ": " + (text ? text : "cannot be loaded");
        }
        loading.loaded.store(loading.failure.empty());
    });
    return loading.failure;
}

} // namespace

std::string SdlLibrary::load()
{
    return loadOnce(g_sdl, "libSDL2-2.0.so.0", lookUpSdl);
}

bool SdlLibrary::loaded()
{
    return g_sdl.loaded.load();
}

std::string SdlLibrary::loadVorbis()
{
    return loadOnce(g_vorbis, "libvorbisfile.so.3", lookUpVorbisFile);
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
    return loadOnce(g_mixer, "libSDL2_mixer-2.0.so.0", lookUpSdlMixer);
}

bool SdlLibrary::mixerLoaded()
{
    return g_mixer.loaded.load();
}

const SdlLibrary &sdl()
{
    return g_library;
}
