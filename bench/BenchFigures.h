// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The clock, medians and verdicts that every benchmark prints with; no Qt,
// so that the benchmark that watches the X server alone can use it too.

#include <algorithm>
#include <ctime>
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
