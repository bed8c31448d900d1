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

std::string loaderText(const char *what)
{
    const char *text = dlerror();
    return std::string(what) + ": " + (text ? text : "cannot be loaded");
}

std::string loadLibraries()
{
    // By their run-time names, the ones the packages that the program
    // depends on install. They stay loaded to the end of the process.
    void *sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!sdl)
        return loaderText("libSDL2-2.0.so.0");
    void *mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!mixer)
        return loaderText("libSDL2_mixer-2.0.so.0");
    SdlLibrary table;
    bool complete = true;
    std::string missing;
#define QUORVEL_SDL_LOOKUP(name)                                                                                       \
    table.name = reinterpret_cast<decltype(table.name)>(dlsym(#name[0] == 'M' ? mixer : sdl, #name));                  \
    if (!table.name && complete) {                                                                                     \
        complete = false;                                                                                              \
        missing = #name;                                                                                               \
    }
    QUORVEL_SDL_FUNCTIONS(QUORVEL_SDL_LOOKUP)
#undef QUORVEL_SDL_LOOKUP
    if (!complete)
        return "The sound library has no " + missing;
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
