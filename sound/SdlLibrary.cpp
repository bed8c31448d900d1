// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace {

SdlLibrary g_library;
std::atomic<bool> g_loaded{false};
std::once_flag g_once;
std::string g_failure;

std::string loadLibraries()
{
    // By its run-time name, the one the package that the program depends on
    // installs; SDL comes with it, and the look-ups below find SDL's own
    // functions through it. It stays loaded to the end of the process.
    void *mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!mixer) {
        const char *text = dlerror();
        return std::string("libSDL2_mixer-2.0.so.0: ") + (text ? text : "cannot be loaded");
    }
    SdlLibrary table;
#define QUORVEL_SDL_LOOKUP(name)                                                                                       \
    table.name = reinterpret_cast<decltype(table.name)>(dlsym(mixer, #name));                                         \
    if (!table.name)                                                                                                   \
        return "The sound library has no " #name;
    QUORVEL_SDL_FUNCTIONS(QUORVEL_SDL_LOOKUP)
#undef QUORVEL_SDL_LOOKUP
    g_library = table;
    return std::string();
}

} // namespace

std::string SdlLibrary::load()
{
    std::call_once(g_once, [] {
        g_failure = loadLibraries();
        g_loaded.store(g_failure.empty());
    });
    return g_failure;
}

bool SdlLibrary::loaded()
{
    return g_loaded.load();
}

const SdlLibrary &sdl()
{
    return g_library;
}
