#include "Random.h"

#include <cassert>
#include <chrono>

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
    // Rejection sampling keeps every value equally likely without the
    // allocation-free guarantee of std::uniform_int_distribution in doubt.
    const uint64_t range = static_cast<uint64_t>(n);
    const uint64_t limit = m_engine.max() - (m_engine.max() % range + 1) % range;
    uint64_t draw;
    do {
        draw = m_engine();
    } while (draw > limit);
    return static_cast<int32_t>(draw % range);
}
