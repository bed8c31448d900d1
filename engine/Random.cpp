// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <cassert>
#include <chrono>

// The steady clock's count is moved up 17 bits before the XOR, so the lowest 17 bits of the seed
// come from the wall clock alone.
uint64_t SystemSeedClock::seed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto tick = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())
        ^ (static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(tick).count()) << 17);
}

void MersenneGenerator::reseed(uint64_t seed)
{
    m_engine.seed(seed);
}

int32_t MersenneGenerator::below(int32_t n)
{
    assert(n >= 1);
    // Both bounds belong to the range, hence n - 1.
    return std::uniform_int_distribution<int32_t>(0, n - 1)(m_engine);
}
