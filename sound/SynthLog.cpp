// SPDX-License-Identifier: GPL-3.0-or-later
#include "SynthLog.h"

#include <fluidsynth.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

// Bytes claimed so far; a message is written only when all of it fits.
std::atomic<size_t> g_claimed{0};
std::atomic<size_t> g_written{0};
std::atomic<bool> g_cutNoted{false};

const char *levelName(int level)
{
    switch (level) {
    case FLUID_PANIC:
        return "panic";
    case FLUID_ERR:
        return "error";
    case FLUID_WARN:
        return "warning";
    case FLUID_INFO:
        return "info";
    default:
        return "debug";
    }
}

void writeAll(const char *text, size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, length);
        if (n <= 0)
            return;
        text += n;
        length -= size_t(n);
    }
}

} // namespace

namespace SynthLog {

bool install()
{
    // The synthesiser's library is loaded by then, with the mixer or by it;
    // this only finds it.
    void *library = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return false;
    using SetLogFunction = fluid_log_function_t (*)(int, fluid_log_function_t, void *);
    const auto setLog = reinterpret_cast<SetLogFunction>(dlsym(library, "fluid_set_log_function"));
    if (setLog) {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            setLog(level, &SynthLog::write, nullptr);
    }
    // the mixer holds the library as long as the process runs
    dlclose(library);
    return setLog != nullptr;
}

size_t written()
{
    return g_written.load();
}

void write(int level, const char *message, void *)
{
    // Debugging messages come only from a synthesiser built for debugging.
    if (level == FLUID_DBG || !message)
        return;
    char line[320];
    const int length = std::snprintf(line, sizeof line, "fluidsynth: %s: %s\n", levelName(level), message);
    if (length <= 0)
        return;
    size_t size = std::min(size_t(length), sizeof line - 1);
    line[size - 1] = '\n';
    static const char cut[] = "fluidsynth: further messages are left out\n";
    constexpr size_t room = Budget - (sizeof cut - 1);
    if (g_claimed.fetch_add(size) + size <= room) {
        writeAll(line, size);
        g_written += size;
    } else if (!g_cutNoted.exchange(true)) {
        writeAll(cut, sizeof cut - 1);
        g_written += sizeof cut - 1;
    }
}

} // namespace SynthLog
