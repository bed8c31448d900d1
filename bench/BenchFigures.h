// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The clock, medians and verdicts that every benchmark prints with, and
// where the benchmark's own program lies (to start copies of it); no Qt,
// so that the benchmark that watches the X server alone can use it too.

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

inline long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline const char *verdict(bool met)
{
    return met ? "met" : "NOT met";
}

// The path of the running program, or an empty one when it cannot be read.
inline std::string selfPath()
{
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    buffer[n] = '\0';
    return buffer;
}
