// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded before the C library (LD_PRELOAD) into a copy of the program that
// a test starts, to make the disk fail where a real one rarely does, on the
// new files that a write makes beside the file it replaces (".new-" in
// their names) and nowhere else:
//   QUORVEL_WRITE_FAULT=fsync   the flush to the disk fails with EIO
//   QUORVEL_WRITE_FAULT=short   each write puts one byte less on the disk
//                               than it reports, so the file comes out short
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool faultIs(const char *fault)
{
    const char *wanted = std::getenv("QUORVEL_WRITE_FAULT");
    return wanted && std::strcmp(wanted, fault) == 0;
}

bool newFile(int fd)
{
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    return std::strstr(path, ".new-") != nullptr;
}

template <typename F>
F next(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    if (faultIs("fsync") && newFile(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

extern "C" ssize_t write(int fd, const void *data, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    if (faultIs("short") && size > 1 && newFile(fd)) {
        const ssize_t written = real(fd, data, size - 1);
        return written < 0 ? written : static_cast<ssize_t>(size);
    }
    return real(fd, data, size);
}
